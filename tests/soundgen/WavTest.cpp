// SPDX-License-Identifier: MIT
#include "Wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "Synth.h"

namespace {

// Writes samples through writeWav, reads the file back as raw bytes and checks header fields at
// their fixed offsets, the first sample, and the refusal of a path in a missing folder. The helper
// here joins four little-endian bytes without a bounds check; the top byte is widened to unsigned
// first, so that 0x80 or more is not shifted into an int's sign bit.
uint32_t le32(const std::vector<unsigned char>& d, size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | uint32_t(d[at + 3]) << 24;
}

std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WavTest, HeaderDescribesMonoPcmAtTheChosenRate) {
    const std::vector<float> samples(snd::kRate / 2, 0.25f);  // half a second
    struct Case {
        int rate;
        // Half a second of 16-bit mono takes 44100 / 2 * 2 = 44100 bytes, and 22050 at the lower
        // rate.
        uint32_t dataBytes;
    } cases[] = {{44100, 44100}, {22050, 22050}};
    for (const Case& c : cases) {
        const std::string path = std::string(QB_BINARY_DIR) + "/soundgen_test_" + std::to_string(c.rate) + ".wav";
        ASSERT_TRUE(snd::writeWav(path, samples, c.rate));
        const std::vector<unsigned char> d = readAll(path);
        // An ASSERT, because the reads at fixed offsets below would run past a shorter file.
        ASSERT_EQ(d.size(), 44 + c.dataBytes);
        EXPECT_EQ(std::string(d.begin(), d.begin() + 4), "RIFF");
        EXPECT_EQ(le32(d, 4), 36 + c.dataBytes);
        EXPECT_EQ(d[22], 1);  // channels
        EXPECT_EQ(le32(d, 24), uint32_t(c.rate));
        EXPECT_EQ(le32(d, 40), c.dataBytes);
        const int16_t first = int16_t(d[44] | d[45] << 8);
        EXPECT_EQ(first, int16_t(8192));  // 0.25 of full scale
    }
}

TEST(WavTest, UnwritablePathFails) {
    EXPECT_FALSE(snd::writeWav("/nonexistent-folder/x.wav", std::vector<float>(10, 0.0f), 44100));
}

}  // namespace
