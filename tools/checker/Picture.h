// SPDX-License-Identifier: MIT
#pragma once
// Decoded pictures (JPEG or PNG, told apart by content, as the game's loader does).
#include <cstdint>
#include <string>
#include <vector>

namespace check {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3, rows from the top

    // Largest change of one channel at (x, y) between two pictures of one size.
    int difference(const Picture& other, int x, int y) const;
};

bool readFile(const std::string& path, std::string& bytes);
// Decodes the file; on failure `error` says why (missing, empty, not a picture).
bool loadPicture(const std::string& path, Picture& out, std::string& error);
// Reads only the size; cheaper than a decode for sheet textures.
bool pictureSize(const std::string& path, int& width, int& height, std::string& error);

}  // namespace check
