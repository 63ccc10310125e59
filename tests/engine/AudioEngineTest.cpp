// SPDX-License-Identifier: MIT
// The audio engine on its silent back end: ids, loops, durations read from the file and
// finish callbacks as frames of game time pass.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioEngine.h"
#include "support/TestEnv.h"

using eng::AudioEngine;

namespace {

// Checks the sound length readers on byte vectors built in memory, then plays generated files
// through the audio engine. The builders feed writeFile, which puts the bytes in the scratch
// directory, and the engine is given the path. On the silent back end time moves only with
// stepFrames, so a finish can be pinned to one frame; on the mixer back end sounds run in real
// time and the tests call update() until a report arrives. The engine is static state shared by
// the tests, so each fixture ends it and returns to AUTO when it tears down.
void put32(std::vector<uint8_t>& b, uint32_t v) {
    // Least significant byte first, as RIFF wants it whatever the machine's own order: 16 becomes
    // 10 00 00 00 in hex.
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

// A mono 16-bit PCM WAV of the given length, with an extra chunk before the data.
std::vector<uint8_t> wavBytes(float seconds, int rate = 8000) {
    // The sample count is truncated before it is doubled, so the size stays a whole number of
    // 2-byte samples. 0.5 s at 8000 Hz gives 4000 samples and 8000 bytes.
    uint32_t dataSize = uint32_t(seconds * rate) * 2;
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    // Everything after this field: 4 for WAVE, 24 for the fmt chunk, 12 for LIST with its padding,
    // 8 for the data header, then the samples. For 8000 data bytes that is 8048. A chunk added
    // below must be added here too.
    put32(b, 4 + 24 + 12 + 8 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, uint32_t(rate));
    // Bytes per second, one channel of 2 bytes a sample; the next two fields are the bytes per
    // sample frame and the bits per sample.
    put32(b, uint32_t(rate * 2));
    put16(b, 2);
    put16(b, 16);
    // The reader has to walk the chunks to find the data, and to step over the padding byte that
    // the declared size of 3 leaves out.
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    put32(b, 3);  // odd size: padded to 4
    b.insert(b.end(), {'a', 'b', 'c', 0});
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataSize);
    // Zero is silence in signed 16-bit samples.
    b.resize(b.size() + dataSize, 0);
    return b;
}

// MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz (417 bytes, 1152 samples each).
std::vector<uint8_t> mp3Bytes(int frames, bool id3) {
    std::vector<uint8_t> b;
    if (id3) {
        // The last four bytes of this ten-byte tag header give the size of what follows, 20,
        // without the header itself. The first audio frame therefore starts at byte 30.
        b = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
        b.resize(b.size() + 20, 0);
    }
    for (int i = 0; i < frames; ++i) {
        size_t at = b.size();
        // Zero-fills the whole frame, so only its four header bytes need setting. 144 * 128000 /
        // 44100 is 417.96, cut to 417 for a frame without a padding byte.
        b.resize(at + 417, 0);
        b[at] = 0xFF;
        b[at + 1] = 0xFB;
        b[at + 2] = 0x90;
        b[at + 3] = 0x00;
    }
    return b;
}

// Replaces a file of the same name. The path is returned even if the file could not be opened, so
// such a failure shows up later, when a test tries to play it. An empty vector still creates a
// file, which the test of empty files relies on.
std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = qbtest::scratchDir() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

class AudioEngineTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AudioEngine::setBackend(AudioEngine::Backend::SILENT);
        // Half a second is exactly 16 frames of 1/32 s, a sum that floats hold without error. The
        // frame counts in the tests below build on it.
        m_half = writeFile("half.wav", wavBytes(0.5f));
    }
    void TearDown() override {
        // The finish callbacks capture locals of the test body, which are gone by now, so sounds
        // still playing must be ended before anything steps the engine again.
        AudioEngine::end();
        AudioEngine::setBackend(AudioEngine::Backend::AUTO);
        SceneTest::TearDown();
    }
    std::string m_half;
};

}  // namespace

TEST(AudioDecoderTest, ReadsLengthsOfWavAndMp3AndRejectsOtherBytes) {
    EXPECT_NEAR(eng::audio::durationOfWav(wavBytes(0.5f)), 0.5f, 1e-4);
    EXPECT_NEAR(eng::audio::durationOfSound(wavBytes(2.0f, 22050)), 2.0f, 1e-4);
    EXPECT_NEAR(eng::audio::durationOfMp3(mp3Bytes(100, false)), 100 * 1152 / 44100.0f, 1e-4);
    // The tag's 30 bytes must not count towards the length: ten frames are 11520 samples, about
    // 0.261 s.
    EXPECT_NEAR(eng::audio::durationOfSound(mp3Bytes(10, true)), 10 * 1152 / 44100.0f, 1e-4);
    std::vector<uint8_t> withInfo = mp3Bytes(10, false);
    // Offset 36 is the 4-byte header plus the 32 bytes of side information of a stereo MPEG-1
    // frame. A frame marked this way carries no sound, so nine of the ten count.
    std::copy_n("Info", 4, withInfo.begin() + 36);  // the first frame is the encoder's header
    EXPECT_NEAR(eng::audio::durationOfMp3(withInfo), 9 * 1152 / 44100.0f, 1e-4);

    std::vector<uint8_t> truncatedWav = wavBytes(1.0f);
    // The whole file is 56 bytes of headers and 16000 of samples. Half of it keeps 7972 sample
    // bytes, about 0.498 s, while the header still promises a full second, so the length must come
    // from the bytes present.
    truncatedWav.resize(truncatedWav.size() / 2);
    EXPECT_GT(eng::audio::durationOfWav(truncatedWav), 0.4f);
    EXPECT_LT(eng::audio::durationOfWav(truncatedWav), 0.6f);

    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'R', 'I', 'F', 'F'},
        std::vector<uint8_t>(5000, 0x41),
        {0xFF, 0xFB, 0x90, 0x00, 1, 2, 3},  // a lone sync word is not a stream
    };
    for (const auto& bytes : bad) EXPECT_EQ(eng::audio::durationOfSound(bytes), -1.0f);
}

TEST_F(AudioEngineTest, HeadlessAutoPicksTheSilentBackend) {
    // SetUp has already chosen the silent back end, so the engine is ended and set to AUTO for the
    // choice to be made afresh.
    AudioEngine::end();
    AudioEngine::setBackend(AudioEngine::Backend::AUTO);
    EXPECT_EQ(AudioEngine::getActiveBackend(), AudioEngine::Backend::SILENT);
}

TEST_F(AudioEngineTest, KeepsIdFileLoopAndDurationOfAPlayingSound) {
    int a = AudioEngine::play2d(m_half, false, 0.5f);
    int b = AudioEngine::play2d(m_half, true, 3.0f);
    ASSERT_NE(a, AudioEngine::INVALID_AUDIO_ID);
    ASSERT_NE(b, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(a, b);
    EXPECT_EQ(AudioEngine::getFile(a), m_half);
    EXPECT_FALSE(AudioEngine::isLoop(a));
    EXPECT_TRUE(AudioEngine::isLoop(b));
    EXPECT_NEAR(AudioEngine::getDuration(a), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(a), 0.5f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(b), 1.0f);  // clamped
    EXPECT_EQ(AudioEngine::getState(a), AudioEngine::AudioState::PLAYING);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 2);
}

TEST_F(AudioEngineTest, FinishCallbackRunsOnTheFrameTheSoundEnds) {
    int id = AudioEngine::play2d(m_half);
    std::vector<int> finished;
    std::string finishedFile;
    AudioEngine::setFinishCallback(id, [&](int fid, const std::string& file) {
        finished.push_back(fid);
        finishedFile = file;
    });
    qbtest::stepFrames(15);  // 15/32 s < 0.5 s
    EXPECT_TRUE(finished.empty());
    EXPECT_NEAR(AudioEngine::getCurrentTime(id), 15 / 32.0f, 1e-4);
    qbtest::stepFrames(1);  // exactly 0.5 s
    ASSERT_EQ(finished, std::vector<int>{id});
    EXPECT_EQ(finishedFile, m_half);
    // Once finished, the id is forgotten: its state reads ERROR and its file name is empty.
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioEngine::getFile(id), "");
    // Another 1.25 s, more than twice the sound's length, would bring out a repeated report.
    qbtest::stepFrames(40);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AudioEngineTest, LoopsNeverFinishAndStoppedSoundsReportNothing) {
    int loop = AudioEngine::play2d(m_half, true);
    int stopped = AudioEngine::play2d(m_half);
    int calls = 0;
    AudioEngine::setFinishCallback(loop, [&](int, const std::string&) { ++calls; });
    AudioEngine::setFinishCallback(stopped, [&](int, const std::string&) { ++calls; });
    AudioEngine::stop(stopped);
    // 100 frames are 3.125 s, so the loop passes its end six times, and the stopped sound would
    // have ended long before.
    qbtest::stepFrames(100);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AudioEngine::getState(loop), AudioEngine::AudioState::PLAYING);
    // The time wraps at each pass and does not add up: 3.125 s leaves 0.125 s into the seventh.
    EXPECT_LT(AudioEngine::getCurrentTime(loop), 0.5f);
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

TEST_F(AudioEngineTest, PausedSoundHoldsItsTimeUntilResumed) {
    int id = AudioEngine::play2d(m_half);
    bool done = false;
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { done = true; });
    qbtest::stepFrames(8);
    AudioEngine::pause(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
    // Two seconds of frames, four times the sound's length, must not move its time from the 0.25 s
    // reached before the pause.
    qbtest::stepFrames(64);
    EXPECT_FALSE(done);
    EXPECT_NEAR(AudioEngine::getCurrentTime(id), 0.25f, 1e-4);
    AudioEngine::resumeAll();
    // The other 8 frames complete the 0.5 s, so the callback is due on the last of them.
    qbtest::stepFrames(8);
    EXPECT_TRUE(done);
}

TEST_F(AudioEngineTest, CallbackMayPlayTheNextSound) {
    int second = AudioEngine::INVALID_AUDIO_ID;
    int id = AudioEngine::play2d(m_half);
    // The engine is in the middle of reporting a finished sound when this calls play2d, so its own
    // records must stand being added to at that point.
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { second = AudioEngine::play2d(m_half); });
    qbtest::stepFrames(16);
    ASSERT_NE(second, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getState(second), AudioEngine::AudioState::PLAYING);
}

TEST_F(AudioEngineTest, MissingEmptyOrUndecodableFilesGiveNoIdAndALogLine) {
    std::string empty = writeFile("empty.wav", {});
    std::string junk = writeFile("junk.mp3", std::vector<uint8_t>(3000, 0x20));
    for (const std::string& file : {std::string("no/such/sound.mp3"), empty, junk}) {
        // A new capture for each file, so that a line logged for one cannot count for the next.
        qbtest::LogCapture log;
        EXPECT_EQ(AudioEngine::play2d(file), AudioEngine::INVALID_AUDIO_ID) << file;
        EXPECT_FALSE(log.lines().empty()) << file;
    }
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    // Unknown ids are harmless.
    AudioEngine::stop(12345);
    AudioEngine::setFinishCallback(12345, [](int, const std::string&) {});
    EXPECT_EQ(AudioEngine::getDuration(12345), -1.0f);
}

namespace {

// The SDL_mixer back end on SDL's dummy audio driver: the driver's thread consumes the
// sound in real time, so finish reports cross from that thread to the main one.
class AudioMixerThreadTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AudioEngine::end();
        // The dummy driver, whatever the machine has: silent, and always there.
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // Copied, because the setenv below may invalidate the pointer getenv returned. It is also
        // saved before the possible skip, as gtest runs TearDown after a skipped SetUp too.
        m_savedDriver = driver ? driver : "";
        // SDL reads this variable when it starts its audio, so it has to be set before the mixer
        // back end opens a device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioEngine::setBackend(AudioEngine::Backend::MIXER);
        if (AudioEngine::getActiveBackend() != AudioEngine::Backend::MIXER) GTEST_SKIP() << "no audio device";
        m_short = writeFile("short.wav", wavBytes(0.1f, 22050));
    }
    void TearDown() override {
        AudioEngine::end();
        AudioEngine::setBackend(AudioEngine::Backend::AUTO);
        if (m_savedDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", m_savedDriver.c_str(), 1);
        SceneTest::TearDown();
    }
    // Delivers reports until `done` or a few seconds of real time have passed.
    template <class F>
    static void pumpUntil(F done) {
        // At most 300 waits of 10 ms, so about 3 s. Running out of time is not reported, so each
        // caller checks its condition again afterwards.
        for (int i = 0; i < 300 && !done(); ++i) {
            SDL_Delay(10);
            AudioEngine::update(0.01f);
        }
    }
    std::string m_short, m_savedDriver;
};

}  // namespace

TEST_F(AudioMixerThreadTest, FinishReportArrivesOnTheMainThreadFromUpdate) {
    int id = AudioEngine::play2d(m_short);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NEAR(AudioEngine::getDuration(id), 0.1f, 0.01f);
    int calls = 0;
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ++calls; });
    pumpUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
}

TEST_F(AudioMixerThreadTest, ManySoundsAtOnceEachReportOnceAndStoppedOnesNever) {
    std::vector<int> ids;
    int finished = 0, stoppedCalls = 0;
    for (int i = 0; i < 40; ++i) {  // more than the first channels: the pool grows
        int id = AudioEngine::play2d(m_short);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        ids.push_back(id);
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        // Every fourth of the 40 sounds, indices 0 to 36, is stopped: 10 stopped and 30 left to
        // finish.
        if (i % 4 == 0) {
            // Set before the stop, so the test shows that stopping drops a callback that was
            // already in place.
            AudioEngine::setFinishCallback(ids[i], [&](int, const std::string&) { ++stoppedCalls; });
            AudioEngine::stop(ids[i]);
        } else {
            // A 0.1 s sound may have played out by now, but its report waits for update(), which
            // nothing has called yet, so the callback is not too late.
            AudioEngine::setFinishCallback(ids[i], [&](int, const std::string&) { ++finished; });
        }
    }
    pumpUntil([&] { return finished == 30; });
    EXPECT_EQ(finished, 30);
    EXPECT_EQ(stoppedCalls, 0);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

TEST_F(AudioMixerThreadTest, LongLoopStreamsUntilStopped) {
    std::string music = writeFile("music.wav", wavBytes(4.0f, 44100));  // 350 KB
    int id = AudioEngine::play2d(music, true, 0.5f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NEAR(AudioEngine::getDuration(id), 4.0f, 0.05f);
    int effect = AudioEngine::play2d(m_short);  // effects still play beside it
    bool effectDone = false;
    AudioEngine::setFinishCallback(effect, [&](int, const std::string&) { effectDone = true; });
    pumpUntil([&] { return effectDone; });
    EXPECT_TRUE(effectDone);
    AudioEngine::pause(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
    AudioEngine::resume(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
    AudioEngine::stop(id);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

TEST_F(AudioEngineTest, EveryPackagedSoundHasALength) {
    for (const char* file : {"music/button.mp3", "music/find.mp3", "music/nofind.wav", "music/fail.mp3",
                             "music/battle_win.mp3", "music/welcom_bg.mp3", "music/battle_bg_1.mp3"}) {
        // These sounds are left playing; TearDown ends them.
        int id = AudioEngine::play2d(file);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID) << file;
        // The lower bound also catches the -1 of an unknown length, the upper one a length misread
        // from the file.
        EXPECT_GT(AudioEngine::getDuration(id), 0.05f) << file;
        EXPECT_LT(AudioEngine::getDuration(id), 300.0f) << file;
    }
}
