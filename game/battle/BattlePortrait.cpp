// SPDX-License-Identifier: MIT
#include "battle/BattlePortrait.h"

#include <algorithm>  // Required for: std::min()

#include "engine/nodes/Node.h"

namespace battle_portrait {

// Works out the upright layout from plain numbers: stack picks the largest scale that fits both
// width and height, then centres the two frames and their gap in the room under the band.
// LandscapePlace undoes such a move: of must run before the node is changed, and restore needs the
// node still alive.
StackedPictures stack(const eng::Rect& area, float boxTop, const eng::Size& frame, float gapPerScale, float gapFixed,
                      float topBand) {
    StackedPictures s;
    const float top = area.origin.y + area.size.height;
    const float bottom = area.origin.y;
    const float room = top - topBand - bottom - 2 * kMargin;
    const float byWidth = (area.size.width - 2 * kMargin) / frame.width;
    // Solves 2 * frame.height * scale + gapPerScale * scale + gapFixed = room: with room 860,
    // height 400 and gaps 40 and 20 the scale is 840 / 840 = 1.
    const float byHeight = (room - gapFixed) / (2 * frame.height + gapPerScale);
    s.scale = std::min(byWidth, byHeight);
    const float gap = gapPerScale * s.scale + gapFixed;
    const float h = frame.height * s.scale;
    // The stack stands in the middle of the room left under the band.
    const float middle = bottom + kMargin + room / 2;
    const float x = area.origin.x + area.size.width / 2;
    s.middle = eng::Vec2(x, middle);
    s.upper = eng::Vec2(x, middle + gap / 2 + h / 2);
    s.lower = eng::Vec2(x, middle - gap / 2 - h / 2);
    s.topShift = top - boxTop;
    return s;
}

}  // namespace battle_portrait

LandscapePlace LandscapePlace::of(eng::Node* node) {
    return {node, node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotation()};
}

void LandscapePlace::restore() const {
    node->setPosition(position);
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    node->setRotation(rotation);
}
