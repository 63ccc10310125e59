// SPDX-License-Identifier: MIT
#include "battle/HitTest.h"

#include <cmath>

// Sorts out a touch off the picture, then takes it for a miss until a rectangle in the list holds
// it. The list stays unchanged, so removing a find is left to the caller.
DifferenceHit hitDifference(const std::vector<DifPointData>& remaining, const eng::Vec2& p, const eng::Size& picture) {
    DifferenceHit hit;
    if (p.x < 0 || p.x > picture.width || p.y < 0 || p.y > picture.height) return hit;
    hit.kind = DifferenceHit::MISS;
    for (size_t i = 0; i < remaining.size(); ++i) {
        const DifPointData& d = remaining[i];
        // With halfWidth 10, a distance of 9.9 becomes 9 and hits, while 10.0 misses; a half size
        // of 0 is never hit.
        const int dx = static_cast<int>(std::abs(p.x - static_cast<float>(d.x)));
        const int dy = static_cast<int>(std::abs(p.y - static_cast<float>(d.y)));
        if (dx >= d.halfWidth || dy >= d.halfHeight) continue;
        hit.kind = DifferenceHit::FOUND;
        hit.index = i;
        return hit;
    }
    return hit;
}
