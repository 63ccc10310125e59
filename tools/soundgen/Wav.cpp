// SPDX-License-Identifier: MIT
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "Synth.h"

namespace snd {

namespace {

// Shifting out the low byte first gives the little-endian order RIFF needs, whatever the host's
// byte order.
void put32(std::FILE* f, uint32_t v) {
    const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

void put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
        return false;
    }
    // Source samples advanced per output sample: at rate 22050 it is 2.0, so 44100 samples become
    // 22050 frames and 44100 data bytes.
    const double step = static_cast<double>(kRate) / rate;
    const size_t count = static_cast<size_t>(samples.size() / step);
    const uint32_t bytes = static_cast<uint32_t>(count * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, static_cast<uint32_t>(rate));
    put32(f, static_cast<uint32_t>(rate * 2));
    put16(f, 2);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    for (size_t i = 0; i < count; ++i) {
        const double pos = i * step;
        const size_t a = static_cast<size_t>(pos);
        // When upsampling, the last positions fall beyond the final sample, so it is repeated: 4
        // samples at step 0.5 end at pos 3.5, where a and b are both 3.
        const size_t b = std::min(a + 1, samples.size() - 1);
        const double frac = pos - a;
        const double v = samples[a] * (1 - frac) + samples[b] * frac;
        // Clamping first keeps a loud sample from wrapping to the opposite sign in 16 bits.
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767);
        put16(f, static_cast<uint16_t>(static_cast<int16_t>(s)));
    }
    // Closing flushes what stdio still buffers, so a write can fail as late as this.
    const bool ok = std::fclose(f) == 0;
    if (!ok) std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace snd
