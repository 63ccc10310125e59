// SPDX-License-Identifier: MIT
#include "Picture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#include <stb/stb_image.h>  // Required for: stbi_load_from_memory(), stbi_info_from_memory()

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace check {

// Both pictures are indexed with this picture's width, so `other` must have the same size and (x,
// y) must lie inside it. The result is the largest single step, not a sum: (10, 20, 30) against
// (12, 5, 30) gives 15.
int Picture::difference(const Picture& other, int x, int y) const {
    size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
    int d = 0;
    for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(int(rgb[i + c]) - int(other.rgb[i + c])));
    return d;
}

// An empty file still counts as read and returns true with empty `bytes`, which is why
// readPictureBytes tests for that case itself. When the file can't be opened, `bytes` keeps its
// old content.
bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

namespace {

bool readPictureBytes(const std::string& path, std::string& bytes, std::string& error) {
    if (!readFile(path, bytes)) {
        error = "missing";
        return false;
    }
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    return true;
}

}  // namespace

bool loadPicture(const std::string& path, Picture& out, std::string& error) {
    std::string bytes;
    if (!readPictureBytes(path, bytes, error)) return false;
    int w = 0, h = 0, channels = 0;
    // The final 3 makes stb_image deliver RGB whatever the file holds, so grey or alpha pictures
    // also fill three bytes a pixel; `channels` receives the file's own count and plays no part in
    // the size below.
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()),
                                                &w, &h, &channels, 3);
    if (!data) {
        error = std::string("does not decode as a picture (") + stbi_failure_reason() + ")";
        return false;
    }
    out.width = w;
    out.height = h;
    // The pixels are copied before stbi_image_free releases the decoder's buffer.
    out.rgb.assign(data, data + size_t(w) * size_t(h) * 3);
    stbi_image_free(data);
    return true;
}

bool pictureSize(const std::string& path, int& width, int& height, std::string& error) {
    std::string bytes;
    if (!readPictureBytes(path, bytes, error)) return false;
    int channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), &width, &height,
                               &channels)) {
        error = "is not a PNG or JPEG picture";
        return false;
    }
    return true;
}

}  // namespace check
