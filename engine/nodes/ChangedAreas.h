// SPDX-License-Identifier: MIT
// Where a frame's pixels may differ from the last frame's, so that a back end whose target
// keeps its pixels can draw that much again instead of the whole frame.
#pragma once

#include <vector>

#include "engine/nodes/DrawList.h"

namespace eng {

// Rectangles of `screen` (they may overlap) outside which `now` shows what `last` showed:
// each draw of either frame that the other does not have at the same depth, with what it
// touches. Each rectangle is widened until every draw of `now` reaching into it lies inside
// it or draws the same in part, so that drawing the whole of `now` clipped to each rectangle
// in turn leaves the pixels a whole frame would. Empty when nothing changed; just `screen`
// when so much changed that drawing it all is no dearer.
std::vector<PixelBox> changedAreas(const DrawList& last, const DrawList& now, const PixelBox& screen);

}  // namespace eng
