// SPDX-License-Identifier: MIT
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace eng::audio {

namespace {
// Loops longer than this (file size) stream as music rather than being decoded whole.
constexpr size_t kStreamLoopsAbove = 256 * 1024;
}  // namespace

// Static because SDL_mixer's finished hook receives a channel number and no user pointer, so
// onChannelFinished() has to find its object through s_active. That ties the process to one open
// back end at a time.
std::mutex MixerAudioBackend::s_mutex;
MixerAudioBackend* MixerAudioBackend::s_active = nullptr;

// Brings audio up in steps, and a step that fails undoes the ones before it, so a null return
// leaves no device or subsystem reference held.
std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        eng::warn("audio: no audio subsystem (%s)", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        eng::warn("audio: no audio device (%s)", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    // Computed from what the mixer reports it opened, not from the requested values: 44100 Hz, 2
    // channels and 16 bits give 44100 * 2 * 2 = 176400 bytes per second. play() divides by this to
    // get durations.
    backend->m_bytesPerSecond = freq * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    backend->m_owner.assign(size_t(Mix_AllocateChannels(16)), -1);
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_active = backend.get();
    }
    // The hook goes in last, when s_active and m_owner are ready for it to read.
    Mix_ChannelFinished(&MixerAudioBackend::onChannelFinished);
    return backend;
}

// The order matters: owners are cleared, then playback stops, and only then are the chunks and the
// device released. Freeing a chunk earlier would take its samples from under a channel still
// playing it.
MixerAudioBackend::~MixerAudioBackend() {
    // Halting reports through the hook; drop those reports with the hook itself.
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        std::fill(m_owner.begin(), m_owner.end(), -1);
    }
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    stopMusic();
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_active = nullptr;
    }
    for (auto& entry : m_chunks) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Turns a channel number into the sound id that owned it. A natural end frees the channel and
// queues the id, while a channel whose owner was already cleared by stop() or the destructor
// reports nothing.
void MixerAudioBackend::onChannelFinished(int channel) {
    std::lock_guard<std::mutex> lock(s_mutex);
    MixerAudioBackend* self = s_active;
    if (!self || channel < 0 || size_t(channel) >= self->m_owner.size()) return;
    int id = self->m_owner[size_t(channel)];
    if (id < 0) return;  // stopped on purpose
    self->m_owner[size_t(channel)] = -1;
    self->m_ended.push_back(id);
}

// Decodes a file on its first play and returns the cached chunk afterwards, ignoring bytes on a
// hit. A failed decode is not cached, so the next play tries again.
Mix_Chunk* MixerAudioBackend::chunkFor(const std::string& path, const std::vector<uint8_t>& bytes) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes the mixer close rw itself, whether or not decoding succeeds.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        eng::warn("audio: cannot decode %s (%s)", path.c_str(), Mix_GetError());
        return nullptr;
    }
    m_chunks[path] = chunk;
    return chunk;
}

// NOTE: never call into SDL_mixer while holding s_mutex: the mixer calls the finished hook
// with its own lock held, and the hook takes s_mutex.
int MixerAudioBackend::freeChannel() {
    // The search runs on a copy because Mix_Playing() calls into the mixer and so cannot run under
    // s_mutex.
    std::vector<int> owners;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        owners = m_owner;
    }
    for (size_t ch = 0; ch < owners.size(); ++ch)
        if (owners[ch] < 0 && !Mix_Playing(int(ch))) return int(ch);
    // All busy: twice as many channels.
    size_t old = owners.size();
    // With 16 busy channels this asks for 32, and the first new one, index 16, is returned. If the
    // mixer gives no more than before, the result is -1 and play() fails.
    size_t now = size_t(Mix_AllocateChannels(int(old * 2)));
    std::lock_guard<std::mutex> lock(s_mutex);
    m_owner.resize(now, -1);
    return now > old ? int(old) : -1;
}

// Ids must not be negative, since -1 marks a free entry here.
int MixerAudioBackend::channelOf(int id) const {
    std::lock_guard<std::mutex> lock(s_mutex);
    auto it = std::find(m_owner.begin(), m_owner.end(), id);
    return it == m_owner.end() ? -1 : int(it - m_owner.begin());
}

bool MixerAudioBackend::playMusic(int id, const std::vector<uint8_t>& bytes, float volume, float& duration) {
    // A member copy, because the stream keeps reading these bytes after the call returns and the
    // caller's vector may be gone by then.
    m_musicBytes = bytes;
    SDL_RWops* rw = SDL_RWFromConstMem(m_musicBytes.data(), int(m_musicBytes.size()));
    m_music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!m_music) {
        m_musicBytes.clear();
        return false;
    }
    Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME));
    if (Mix_PlayMusic(m_music, -1) != 0) {
        stopMusic();
        return false;
    }
    double length = Mix_MusicDuration(m_music);
    // An unknown length leaves the caller's duration as it was.
    if (length > 0) duration = float(length);
    m_musicId = id;
    return true;
}

// Halts, frees the music, then drops the bytes it was reading, in that order. Does no harm when
// nothing streams, so the destructor calls it unconditionally.
void MixerAudioBackend::stopMusic() {
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
    }
    m_music = nullptr;
    m_musicBytes.clear();
    m_musicId = -1;
}

bool MixerAudioBackend::play(int id, const std::string& path, const std::vector<uint8_t>& bytes, bool loop,
                             float volume, float& duration) {
    // One long loop at a time streams; the rest play on channels.
    if (loop && bytes.size() > kStreamLoopsAbove && m_musicId < 0 && playMusic(id, bytes, volume, duration))
        return true;
    Mix_Chunk* chunk = chunkFor(path, bytes);
    if (!chunk) return false;
    // alen counts bytes already converted to the device format, so 352800 bytes at 176400 per
    // second last 2 seconds.
    if (m_bytesPerSecond > 0) duration = float(double(chunk->alen) / m_bytesPerSecond);
    int channel = freeChannel();
    if (channel < 0) return false;
    {
        // Owned before it plays, so even a very short sound reports its end.
        std::lock_guard<std::mutex> lock(s_mutex);
        m_owner[size_t(channel)] = id;
    }
    Mix_Volume(channel, int(volume * MIX_MAX_VOLUME));
    // A loop count of -1 repeats until halted; 0 plays the chunk once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        std::lock_guard<std::mutex> lock(s_mutex);
        m_owner[size_t(channel)] = -1;
        eng::log("audio: cannot play %s (%s)", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

// The owner is cleared before the halt, so the hook sees -1 and the stopped id is not reported as
// ended.
void MixerAudioBackend::stop(int id) {
    if (id == m_musicId) return stopMusic();
    int channel = channelOf(id);
    if (channel < 0) return;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        m_owner[size_t(channel)] = -1;
    }
    Mix_HaltChannel(channel);
}

void MixerAudioBackend::pause(int id) {
    if (id == m_musicId) return Mix_PauseMusic();
    int channel = channelOf(id);
    if (channel >= 0) Mix_Pause(channel);
}

void MixerAudioBackend::resume(int id) {
    if (id == m_musicId) return Mix_ResumeMusic();
    int channel = channelOf(id);
    if (channel >= 0) Mix_Resume(channel);
}

void MixerAudioBackend::setVolume(int id, float volume) {
    if (id == m_musicId) {
        // Maps 0..1 onto the mixer's 0..128 and cuts off the fraction: 0.5 becomes 64.
        Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME));
        return;
    }
    int channel = channelOf(id);
    if (channel >= 0) Mix_Volume(channel, int(volume * MIX_MAX_VOLUME));
}

// Swapping empties the queue under the lock, so an id is handed out once. The frame time is unused
// because the device keeps its own pace, and the streamed loop does not show up here as it repeats
// until stopped.
std::vector<int> MixerAudioBackend::update(float) {
    std::lock_guard<std::mutex> lock(s_mutex);
    std::vector<int> ended;
    ended.swap(m_ended);
    return ended;
}

}  // namespace eng::audio
