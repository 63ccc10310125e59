// SPDX-License-Identifier: MIT
// What the audio engine asks of a back end. Ids are chosen by the engine; a back end only
// plays (or pretends to play) and reports which sounds ended by themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng::audio {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a sound; false when it cannot be played. `duration` comes in as the length read
    // from the file (or -1) and may be corrected by the back end.
    virtual bool play(int id, const std::string& path, const std::vector<uint8_t>& bytes, bool loop, float volume,
                      float& duration) = 0;
    virtual void stop(int id) = 0;  // no end report for a stopped sound
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    virtual void setVolume(int id, float volume) = 0;
    // Advances by one frame; returns the ids of the sounds that ended since the last call.
    virtual std::vector<int> update(float dt) = 0;
};

}  // namespace eng::audio
