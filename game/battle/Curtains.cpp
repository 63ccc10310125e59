// SPDX-License-Identifier: MIT
#include "battle/Curtains.h"

#include <algorithm>  // Required for: std::max(), std::min()

CurtainState openCurtain(CurtainSide side, CurtainState c, float step) {
    // The left curtain shows ever less of its picture's left part, the right one of its right part.
    if (side == CurtainSide::LEFT) c.rect.origin.x += step;
    c.rect.size.width = std::max(0.0f, c.rect.size.width - step);
    c.x += side == CurtainSide::LEFT ? -step / 2 : step / 2;
    return c;
}

CurtainState closeCurtain(CurtainSide side, CurtainState c, float step, float fullWidth) {
    const float grow = std::min(fullWidth, c.rect.size.width + step) - c.rect.size.width;
    if (side == CurtainSide::LEFT) c.rect.origin.x = std::max(0.0f, c.rect.origin.x - grow);
    c.rect.size.width += grow;
    c.x += side == CurtainSide::LEFT ? grow / 2 : -grow / 2;
    return c;
}
