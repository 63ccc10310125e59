// SPDX-License-Identifier: MIT
#include "engine/audio/AudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace eng {

namespace {

// Keeps a record of each playing or paused sound and drives one back end, which does the actual
// playing. play2d() reads the file, hands its bytes and an id to the back end and stores a Sound
// under that id; later calls look the id up and do nothing, or return a default, when it is
// unknown. The back end is chosen at first need and stays until end(). update() advances the
// times, collects the sounds that ended and then runs their callbacks. All state sits in one
// static object, without locking.
struct Sound {
    std::string file;
    bool loop = false;
    float volume = 1;
    float duration = -1;
    float time = 0;
    bool paused = false;
    std::function<void(int, const std::string&)> onFinish;
};

struct EngineState {
    AudioEngine::Backend wanted = AudioEngine::Backend::AUTO;
    AudioEngine::Backend active = AudioEngine::Backend::AUTO;  // AUTO: not chosen yet
    std::unique_ptr<audio::AudioBackend> backend;
    std::map<int, Sound> sounds;
    int nextId = 0;
};

EngineState& state() {
    static EngineState s;
    return s;
}

bool isDummyDriver(const char* name) {
    return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0);
}

// Headless runs (dummy or offscreen video, or the dummy audio driver) stay silent.
bool isHeadless() {
    if (isDummyDriver(std::getenv("SDL_AUDIODRIVER"))) return true;
    // Once video is up, the driver in use decides; before that the environment variable is the
    // best hint.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return isDummyDriver(SDL_GetCurrentVideoDriver());
    return isDummyDriver(std::getenv("SDL_VIDEODRIVER"));
}

// AUTO tries the mixer unless the run is headless, and an explicit MIXER tries it regardless. When
// the mixer does not open, the silent back end takes over.
audio::AudioBackend* backend() {
    EngineState& s = state();
    if (s.backend) return s.backend.get();
    if (s.wanted != AudioEngine::Backend::SILENT && (s.wanted == AudioEngine::Backend::MIXER || !isHeadless())) {
        s.backend = audio::MixerAudioBackend::open();
        if (s.backend) s.active = AudioEngine::Backend::MIXER;
    }
    if (!s.backend) {
        s.backend = std::make_unique<audio::SilentAudioBackend>();
        s.active = AudioEngine::Backend::SILENT;
    }
    return s.backend.get();
}

Sound* find(int id) {
    auto it = state().sounds.find(id);
    return it == state().sounds.end() ? nullptr : &it->second;
}

float clampVolume(float v) { return std::max(0.0f, std::min(1.0f, v)); }

}  // namespace

void AudioEngine::setBackend(Backend b) {
    EngineState& s = state();
    // A change drops the current sounds without their finish callbacks; the new back end is opened
    // at its first use.
    if (s.backend && b != s.wanted) end();
    s.wanted = b;
}

AudioEngine::Backend AudioEngine::getActiveBackend() {
    // Forces the choice, so the answer is not AUTO.
    backend();
    return state().active;
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    std::vector<uint8_t> bytes =
        path.empty() ? std::vector<uint8_t>() : FileUtils::getInstance()->getDataFromFile(path, file_limit::kSound);
    if (bytes.empty()) {
        eng::warn("AudioEngine: missing or empty sound file %s", file.c_str());
        return INVALID_AUDIO_ID;
    }
    float duration = audio::durationOfSound(bytes);
    EngineState& s = state();
    int id = s.nextId;
    volume = clampVolume(volume);
    // The back end may correct the duration, so it is stored after this call. On failure nextId
    // has not moved, and the same id serves the next try.
    if (!backend()->play(id, path, bytes, loop, volume, duration)) {
        eng::log("AudioEngine: cannot play %s", file.c_str());
        return INVALID_AUDIO_ID;
    }
    // Wraps to 0 instead of overflowing a signed int.
    s.nextId = s.nextId == 0x7fffffff ? 0 : s.nextId + 1;
    Sound& sound = s.sounds[id];
    sound.file = file;
    sound.loop = loop;
    sound.volume = volume;
    sound.duration = duration;
    return id;
}

// A sound stopped here gets no finish callback.
void AudioEngine::stop(int id) {
    if (!find(id)) return;
    backend()->stop(id);
    state().sounds.erase(id);
}

void AudioEngine::stopAll() {
    std::vector<int> ids;
    // stop() erases from the map, so the ids are copied first. pauseAll() can walk the map
    // directly because pause() leaves the entries in place.
    for (auto& entry : state().sounds) ids.push_back(entry.first);
    for (int id : ids) stop(id);
}

void AudioEngine::pause(int id) {
    if (Sound* s = find(id)) {
        s->paused = true;
        backend()->pause(id);
    }
}

void AudioEngine::pauseAll() {
    for (auto& entry : state().sounds) pause(entry.first);
}

void AudioEngine::resume(int id) {
    if (Sound* s = find(id)) {
        s->paused = false;
        backend()->resume(id);
    }
}

void AudioEngine::resumeAll() {
    for (auto& entry : state().sounds) resume(entry.first);
}

void AudioEngine::setVolume(int id, float volume) {
    if (Sound* s = find(id)) {
        s->volume = clampVolume(volume);
        backend()->setVolume(id, s->volume);
    }
}

float AudioEngine::getVolume(int id) {
    Sound* s = find(id);
    return s ? s->volume : 0.0f;
}

bool AudioEngine::isLoop(int id) {
    Sound* s = find(id);
    return s && s->loop;
}

float AudioEngine::getDuration(int id) {
    Sound* s = find(id);
    return s ? s->duration : -1.0f;
}

float AudioEngine::getCurrentTime(int id) {
    Sound* s = find(id);
    return s ? s->time : 0.0f;
}

AudioEngine::AudioState AudioEngine::getState(int id) {
    Sound* s = find(id);
    if (!s) return AudioState::ERROR;
    return s->paused ? AudioState::PAUSED : AudioState::PLAYING;
}

std::string AudioEngine::getFile(int id) {
    Sound* s = find(id);
    return s ? s->file : std::string();
}

int AudioEngine::getPlayingAudioCount() { return int(state().sounds.size()); }

void AudioEngine::setFinishCallback(int id, const std::function<void(int, const std::string&)>& callback) {
    if (Sound* s = find(id)) s->onFinish = callback;
}

void AudioEngine::update(float dt) {
    EngineState& st = state();
    if (!st.backend) return;  // nothing has played yet
    for (auto& entry : st.sounds) {
        Sound& s = entry.second;
        if (s.paused) continue;
        s.time += dt;
        // A 10 s loop at 9.9 s plus 0.2 s shows 0.1 s; a one-shot stays at its length, and one of
        // unknown length (-1) counts on.
        if (s.loop && s.duration > 0)
            s.time = std::fmod(s.time, s.duration);
        else if (s.duration >= 0)
            s.time = std::min(s.time, s.duration);
    }
    // Callbacks may play or stop sounds: take the finished ones out first.
    std::vector<std::pair<int, Sound>> finished;
    for (int id : st.backend->update(dt)) {
        auto it = st.sounds.find(id);
        if (it == st.sounds.end()) continue;
        finished.emplace_back(id, std::move(it->second));
        st.sounds.erase(it);
    }
    // During the callback the id is already gone, so getState() on it gives ERROR.
    for (auto& f : finished)
        if (f.second.onFinish) f.second.onFinish(f.first, f.second.file);
}

void AudioEngine::end() {
    EngineState& s = state();
    // nextId is kept, so an old id does not at once name a new sound.
    s.sounds.clear();
    s.backend.reset();
    s.active = Backend::AUTO;
}

}  // namespace eng
