// SPDX-License-Identifier: MIT
#include "engine/audio/SilentAudioBackend.h"

namespace eng::audio {

// Keeps a countdown per sound id instead of making sound. play() stores the duration the caller
// passes in, pause() and resume() flip a flag, and update() counts down, then returns and forgets
// the ids that ran out.
bool SilentAudioBackend::play(int id, const std::string&, const std::vector<uint8_t>&, bool loop, float,
                              float& duration) {
    if (duration < 0) return false;  // nothing to time it by
    m_sounds[id] = Sound{duration, loop, false};
    return true;
}

void SilentAudioBackend::pause(int id) {
    auto it = m_sounds.find(id);
    if (it != m_sounds.end()) it->second.paused = true;
}

void SilentAudioBackend::resume(int id) {
    auto it = m_sounds.find(id);
    if (it != m_sounds.end()) it->second.paused = false;
}

std::vector<int> SilentAudioBackend::update(float dt) {
    std::vector<int> ended;
    for (auto it = m_sounds.begin(); it != m_sounds.end();) {
        Sound& s = it->second;
        if (!s.paused && !s.loop) s.remaining -= dt;
        // The small tolerance absorbs float rounding left by repeated subtraction, which could
        // otherwise delay an end by a frame.
        if (!s.loop && s.remaining <= 1e-6f) {
            ended.push_back(it->first);
            it = m_sounds.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

}  // namespace eng::audio
