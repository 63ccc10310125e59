// SPDX-License-Identifier: MIT
// 16-bit mono PCM WAV files.
#pragma once

#include <string>
#include <vector>

namespace snd {

// Resamples by linear interpolation when rate differs from the buffer's 44.1 kHz.
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace snd
