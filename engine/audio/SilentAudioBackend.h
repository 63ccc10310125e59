// SPDX-License-Identifier: MIT
// Plays nothing; a sound "ends" when as much game time has passed as the file lasts.
#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace eng::audio {

class SilentAudioBackend : public AudioBackend {
public:
    bool play(int id, const std::string& path, const std::vector<uint8_t>& bytes, bool loop, float volume,
              float& duration) override;
    void stop(int id) override { m_sounds.erase(id); }
    void pause(int id) override;
    void resume(int id) override;
    void setVolume(int, float) override {}
    std::vector<int> update(float dt) override;

private:
    struct Sound {
        float remaining;
        bool loop, paused;
    };
    std::map<int, Sound> m_sounds;
};

}  // namespace eng::audio
