// SPDX-License-Identifier: MIT
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cstring>

namespace eng::audio {

namespace {

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Frame layout of one MPEG audio header; length 0 means "not a frame".
struct Mp3Frame {
    int length = 0;
    int samples = 0;
    int sampleRate = 0;
};

Mp3Frame readMp3Header(const uint8_t* h) {
    static const int kBitrates[2][3][16] = {// MPEG-1: layer I, II, III
                                            {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
                                             {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
                                             {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
                                            // MPEG-2 and 2.5
                                            {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
                                             {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
                                             {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}}};
    static const int kRates[3] = {44100, 48000, 32000};
    Mp3Frame f;
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return f;
    int version = (h[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
    int layer = (h[1] >> 1) & 3;    // 1: III, 2: II, 3: I
    int bitrateIndex = h[2] >> 4;
    int rateIndex = (h[2] >> 2) & 3;
    int padding = (h[2] >> 1) & 1;
    if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return f;
    bool mpeg1 = version == 3;
    int layerIdx = 3 - layer;  // 0: I, 1: II, 2: III
    int bitrate = kBitrates[mpeg1 ? 0 : 1][layerIdx][bitrateIndex] * 1000;
    int rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    if (layerIdx == 0) {
        f.samples = 384;
        f.length = (12 * bitrate / rate + padding) * 4;
    } else {
        f.samples = (layerIdx == 2 && !mpeg1) ? 576 : 1152;
        f.length = f.samples / 8 * bitrate / rate + padding;
    }
    f.sampleRate = rate;
    return f;
}

}  // namespace

float durationOfWav(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return -1;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        uint32_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= bytes.size()) {
            byteRate = le32(chunk + 8 + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) return -1;
            // A truncated file plays what it holds.
            size_t available = bytes.size() - (pos + 8);
            size_t dataSize = size < available ? size : available;
            return float(double(dataSize) / byteRate);
        }
        pos += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    return -1;
}

float durationOfMp3(const std::vector<uint8_t>& bytes) {
    size_t pos = 0;
    // An ID3v2 tag comes first; its size is a 28-bit "syncsafe" number.
    if (bytes.size() >= 10 && std::memcmp(bytes.data(), "ID3", 3) == 0) {
        pos = 10 + ((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 | (bytes[9] & 0x7F));
        if (bytes[5] & 0x10) pos += 10;  // footer
    }
    double seconds = 0;
    int frames = 0;
    while (pos + 4 <= bytes.size()) {
        Mp3Frame f = readMp3Header(bytes.data() + pos);
        if (f.length <= 0) {
            // Junk between frames is skipped, but a stream must start with real frames.
            if (frames == 0 && pos > 4096) return -1;
            ++pos;
            continue;
        }
        size_t next = pos + size_t(f.length);
        if (next > bytes.size() && frames > 0) break;  // cut-off last frame
        // A lone sync pattern in other data is not a stream: the first frame must be followed
        // by another one (or end the file).
        if (frames == 0 && next != bytes.size() &&
            (next + 4 > bytes.size() || readMp3Header(bytes.data() + next).length <= 0)) {
            ++pos;
            continue;
        }
        // An encoder's "Xing"/"Info" header frame carries no sound.
        bool infoFrame = false;
        if (frames == 0) {
            size_t end = std::min(next, pos + 64);
            for (size_t k = pos + 4; k + 4 <= end && !infoFrame; ++k)
                infoFrame = std::memcmp(&bytes[k], "Xing", 4) == 0 || std::memcmp(&bytes[k], "Info", 4) == 0;
        }
        if (!infoFrame) seconds += double(f.samples) / f.sampleRate;
        ++frames;
        pos = next;
    }
    return frames > 0 ? float(seconds) : -1;
}

float durationOfSound(const std::vector<uint8_t>& bytes) {
    float d = durationOfWav(bytes);
    return d >= 0 ? d : durationOfMp3(bytes);
}

}  // namespace eng::audio
