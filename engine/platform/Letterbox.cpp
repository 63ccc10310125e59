// SPDX-License-Identifier: MIT
#include "engine/platform/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox fitDesign(const Size& design, float outputWidth, float outputHeight) {
    Letterbox box;
    if (design.width <= 0 || design.height <= 0 || outputWidth <= 0 || outputHeight <= 0) return box;
    // Floats throughout: a design size such as 1334 x 750.375 then covers its frame exactly.
    box.scale = std::min(outputWidth / design.width, outputHeight / design.height);
    box.offsetX = (outputWidth - design.width * box.scale) / 2;
    box.offsetY = (outputHeight - design.height * box.scale) / 2;
    return box;
}

Vec2 outputToDesign(const Letterbox& box, const Size& design, float px, float py) {
    return Vec2((px - box.offsetX) / box.scale, design.height - (py - box.offsetY) / box.scale);
}

}  // namespace eng
