// SPDX-License-Identifier: MIT
// A sprite sheet being drawn: named frames packed into one texture and described by a
// property list (docs/formats.md). Frames are stored untrimmed and unrotated.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Output.h"

namespace art {

struct PackedFrame {
    std::string name;
    int x, y, w, h;
};

class Sheet {
public:
    // A blank frame to draw on; the sheet keeps it.
    Canvas& add(const std::string& name, int width, int height);
    // Shelf packing by falling height; the frames never overlap and keep 2 px apart.
    std::vector<PackedFrame> pack(int textureWidth, int* textureHeight) const;
    // Writes the texture (a PNG under any name) and the plist.
    void write(Output& out, const std::string& plist, const std::string& texture) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<Canvas>>> m_frames;
};

std::string sheetPlist(const std::vector<PackedFrame>& frames, const std::string& textureName, int textureWidth,
                       int textureHeight);

}  // namespace art
