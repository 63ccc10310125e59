// SPDX-License-Identifier: MIT
#include "state/MusicManager.h"

#include <cstdlib>  // Required for: lrand48()

#include "engine/audio/AudioEngine.h"
#include "kit/SceneId.h"
#include "state/SaveFile.h"

namespace {

constexpr const char* kSwitchFile = "test.dat";
constexpr const char* kMenuTrack = "music/welcom_bg.mp3";
constexpr const char* kBattleTracks[] = {"music/battle_bg_1.mp3", "music/battle_bg_2.mp3", "music/battle_bg_3.mp3",
                                         "music/battle_bg_4.mp3"};

}  // namespace

MusicManager* MusicManager::m_instance = nullptr;

MusicManager* MusicManager::getInstance() {
    if (!m_instance) m_instance = new MusicManager();
    return m_instance;
}

MusicManager::MusicManager() {
    const std::string path = save_file::pathOf(kSwitchFile);
    std::vector<uint8_t> bytes;
    save_file::Damage damage;
    if (save_file::readFixed(path, 4, bytes, damage) != save_file::ReadResult::Read) return;  // sound on
    // Starting from the default fills in for a short file: a single byte 0 replaces the low byte
    // of 1 and gives 0, sound off.
    int32_t value = isPlay;
    save_file::overlayInt32s(&value, 1, bytes);
    isPlay = value;
    if (value != 0 && value != 1) damage.note("a switch of neither 0 nor 1, taken as on");
    damage.log(path);
}

void MusicManager::playBackGround(const char* path) {
    if (!isPlay) return;
    // The old track loops, and its id is about to be overwritten; unless stopped here it would
    // play on with nothing left to stop it by.
    if (bgAudioId >= 0) eng::AudioEngine::stop(bgAudioId);
    bgAudioId = eng::AudioEngine::play2d(path, true, 0.7f);
}

void MusicManager::playEffect(const char* path) {
    if (!isPlay || !effectsOn) return;
    eng::AudioEngine::play2d(path, false, 0.6f);
}

void MusicManager::playEffectPausBg(const char* path) {
    if (!isPlay || !effectsOn) return;
    if (bgAudioId >= 0) eng::AudioEngine::pause(bgAudioId);
    int id = eng::AudioEngine::play2d(path, false, 0.8f);
    eng::AudioEngine::setFinishCallback(id,
                                        [this](int audioId, const std::string& file) { finishPlay(audioId, file); });
}

void MusicManager::finishPlay(int /*audioId*/, const std::string& /*path*/) {
    // Checked when the effect ends, not when it began: sound may have been switched off meanwhile,
    // and a track that replaced the paused one is the one resumed.
    if (isPlay && bgAudioId >= 0) eng::AudioEngine::resume(bgAudioId);
}

void MusicManager::setIsPlay(bool on) {
    isPlay = on ? 1 : 0;
    setMusicState(on);
}

const char* MusicManager::trackForScene(int sceneId) {
    if (sceneId == SCENE_BATTLE || sceneId == SCENE_CHALLEGE || sceneId == SCENE_TWO_PLAYER) {
        // The 4 must match the length of kBattleTracks. The draw shares its random sequence with
        // DataManager::drawGrant, which reseeds it.
        return kBattleTracks[lrand48() % 4];
    }
    return kMenuTrack;
}

void MusicManager::setMusicState(bool on) {
    // Set before the track is started, because playBackGround returns at once while isPlay is 0.
    isPlay = on ? 1 : 0;
    if (on) {
        // Switching on while already on restarts the music, and in a battle may draw a different
        // track.
        playBackGround(trackForScene(m_sceneId));
    } else {
        // Effects too: switching off cuts whatever is playing.
        eng::AudioEngine::stopAll();
        // The old id no longer names a playing track; -1 keeps later calls from stopping, pausing
        // or resuming it.
        bgAudioId = -1;
    }
    writeFile();
}

void MusicManager::writeFile() {
    std::vector<uint8_t> bytes;
    save_file::putInt32(bytes, isPlay);
    // The result is not used: a failed save leaves the switch in force for this run, and the next
    // start reads whatever the file then holds.
    save_file::replaceWith(save_file::pathOf(kSwitchFile), bytes);
}
