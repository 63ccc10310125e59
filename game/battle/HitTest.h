// SPDX-License-Identifier: MIT
// Where a touch on a picture lands among the differences still to be found. Every battle's
// touch handler runs it on its own list of remaining differences.
#pragma once

#include <cstddef>
#include <vector>

#include "battle/DifPointData.h"
#include "engine/base/Types.h"

struct DifferenceHit {
    enum Kind {
        OUTSIDE,  // off the picture: neither a find nor a miss
        MISS,     // on the picture, in no remaining rectangle
        FOUND,    // in the rectangle at `index`
    };
    Kind kind = OUTSIDE;
    size_t index = 0;  // into the list searched; meaningful for FOUND only
};

// p is in the picture's own space (origin at its lower-left corner), edges included in the
// picture. A rectangle holds p when the whole-pixel distances from its centre (fractions
// dropped) are below its half sizes; the first such rectangle in list order is the find.
DifferenceHit hitDifference(const std::vector<DifPointData>& remaining, const eng::Vec2& p, const eng::Size& picture);
