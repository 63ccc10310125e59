// SPDX-License-Identifier: MIT
// Reads the playing length of a sound from its bytes, without decoding the samples:
// the header of a WAV file, or the frame headers of an MP3 stream.
#pragma once

#include <cstdint>
#include <vector>

namespace eng::audio {

// Seconds, or -1 when the bytes are neither a readable WAV nor an MP3 stream.
float durationOfWav(const std::vector<uint8_t>& bytes);
float durationOfMp3(const std::vector<uint8_t>& bytes);
// Tries WAV, then MP3.
float durationOfSound(const std::vector<uint8_t>& bytes);

}  // namespace eng::audio
