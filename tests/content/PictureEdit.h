// SPDX-License-Identifier: MIT
#pragma once
// Re-encodes a level picture after a test has painted on it, as the pipeline writes them.
#include "Picture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>  // Required for: stbi_write_jpg_to_func()

#include <string>

namespace check::test {

inline std::string encodeJpeg(const Picture& p, int quality = 85) {
    std::string out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
        },
        &out, p.width, p.height, 3, p.rgb.data(), quality);
    return out;
}

// Turns a square of the picture into its negative: a change nobody can miss.
inline void invertSquare(Picture& p, int x0, int y0, int side) {
    for (int y = y0; y < y0 + side && y < p.height; ++y)
        for (int x = x0; x < x0 + side && x < p.width; ++x)
            for (int c = 0; c < 3; ++c) {
                uint8_t& v = p.rgb[(size_t(y) * size_t(p.width) + size_t(x)) * 3 + size_t(c)];
                v = uint8_t(255 - v);
            }
}

}  // namespace check::test
