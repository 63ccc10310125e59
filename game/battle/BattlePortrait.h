// SPDX-License-Identifier: MIT
// Where a battle's pieces go when the frame is held upright: the two pictures stacked, the
// same size, as large as the area allows, with the bar between them and the top band of
// buttons and counters moved up to the area's top. Plain values, in the coordinates of the
// box the battle is built in (kit/Arrangement.h).
#pragma once

#include <vector>

#include "engine/base/Types.h"

namespace eng {
class Node;
}

struct StackedPictures {
    float scale = 1;  // of each frame, and of the bar along them
    eng::Vec2 upper;  // the frame centres
    eng::Vec2 lower;
    eng::Vec2 middle;    // the centre of the gap between them
    float topShift = 0;  // how far up the top band moves
};

namespace battle_portrait {

// Pieces of the landscape layout whose centre lies above this height belong to the top
// band (buttons, counters, the logo); the pictures stand below it.
constexpr float kTopBandFrom = 600;
constexpr float kTopBand = 110;  // the band's height over the area's top edge
constexpr float kMargin = 20;    // around the stack

// The frames (of size frame) stacked in area with a gap of gapPerScale * scale + gapFixed
// between them, below a band of topBand; boxTop is the top of the box the landscape
// layout was built in, from which the band moves to the area's top.
StackedPictures stack(const eng::Rect& area, float boxTop, const eng::Size& frame, float gapPerScale, float gapFixed,
                      float topBand);

}  // namespace battle_portrait

// A node's place in the landscape layout, kept so that turning back puts it there exactly.
struct LandscapePlace {
    eng::Node* node;  // observed; owned by the scene graph
    eng::Vec2 position;
    float scaleX, scaleY, rotation;

    static LandscapePlace of(eng::Node* node);
    void restore() const;
};
