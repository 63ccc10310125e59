// SPDX-License-Identifier: MIT
// One step of the curtains over the two pictures. A curtain is a sprite whose texture
// rectangle and x position change together, so that its outer edge stays where it is and
// its inner edge moves; the left curtain mirrors the right one.
#pragma once

#include "engine/base/Types.h"

enum class CurtainSide { LEFT, RIGHT };

struct CurtainState {
    eng::Rect rect;  // the part of the curtain's picture it shows
    float x = 0;     // its position (anchor at the centre)
};

// Opens by `step`: the inner edge moves `step` outwards. The width stops at 0; the position
// takes the whole step, so the last step of an opening may overshoot.
CurtainState openCurtain(CurtainSide side, CurtainState c, float step);
// Closes by `step`, cut where the curtain reaches `fullWidth`, so no step overshoots.
CurtainState closeCurtain(CurtainSide side, CurtainState c, float step, float fullWidth);
