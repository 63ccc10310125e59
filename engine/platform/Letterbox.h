// SPDX-License-Identifier: MIT
// Where the design area lies in an output of pixels: scaled uniformly to fit, centred, with
// bars on the two sides that are too long. Plain arithmetic, so it is tested without a window.
#pragma once

#include "engine/base/Types.h"

namespace eng {

struct Letterbox {
    float scale = 1;                 // output pixels per design point
    float offsetX = 0, offsetY = 0;  // top-left corner of the design area, in output pixels
};

// A design size or an output of zero area gives the identity.
Letterbox fitDesign(const Size& design, float outputWidth, float outputHeight);

// An output pixel (origin top-left, y down) as a design point (origin bottom-left, y up).
// Points on the bars lie outside 0..design.
Vec2 outputToDesign(const Letterbox& box, const Size& design, float px, float py);

}  // namespace eng
