// SPDX-License-Identifier: MIT
// The hit test on its own: picture bounds, rectangle edges, list order.
#include "battle/HitTest.h"

#include <gtest/gtest.h>

namespace {

TEST(HitTest, ClassifiesPointsAgainstThePictureAndTheRemainingRectangles) {
    const eng::Size picture(100, 80);
    // Two overlapping rectangles and one that can never be hit.
    const std::vector<DifPointData> remaining = {{50, 40, 10, 10}, {55, 40, 10, 10}, {10, 10, 0, 0}};
    const struct {
        eng::Vec2 p;
        DifferenceHit::Kind kind;
        size_t index;
    } cases[] = {
        {{-0.1f, 40}, DifferenceHit::OUTSIDE, 0},
        {{100.5f, 40}, DifferenceHit::OUTSIDE, 0},
        {{50, 80.1f}, DifferenceHit::OUTSIDE, 0},
        {{0, 0}, DifferenceHit::MISS, 0},  // the picture's edges are on it
        {{100, 80}, DifferenceHit::MISS, 0},
        {{50, 40}, DifferenceHit::FOUND, 0},
        {{55, 40}, DifferenceHit::FOUND, 0},     // in both: the first in the list
        {{40.5f, 40}, DifferenceHit::FOUND, 0},  // 9.5 away counts as 9
        {{59.9f, 40}, DifferenceHit::FOUND, 0},
        {{60, 40}, DifferenceHit::FOUND, 1},  // on the first one's edge: outside it
        {{50, 50}, DifferenceHit::MISS, 0},   // on the top edge of both
        {{10, 10}, DifferenceHit::MISS, 0},   // a zero-size rectangle holds nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.p.x << ", " << c.p.y << ")");
        const DifferenceHit hit = hitDifference(remaining, c.p, picture);
        EXPECT_EQ(hit.kind, c.kind);
        if (c.kind == DifferenceHit::FOUND) {
            EXPECT_EQ(hit.index, c.index);
        }
    }
    EXPECT_EQ(hitDifference({}, {50, 40}, picture).kind, DifferenceHit::MISS);
}

}  // namespace
