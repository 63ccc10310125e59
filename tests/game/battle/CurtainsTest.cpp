// SPDX-License-Identifier: MIT
// The curtain steps on their own: each side's outer edge stays put, the widths stop at 0
// and at the full width.
#include "battle/Curtains.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFull = 100;

CurtainState state(float originX, float width, float x) { return {eng::Rect(originX, 0, width, 50), x}; }

void expectState(const CurtainState& actual, const CurtainState& expected) {
    // Steps that do not divide the width leave float rounding behind.
    EXPECT_NEAR(actual.rect.origin.x, expected.rect.origin.x, 1e-4);
    EXPECT_NEAR(actual.rect.size.width, expected.rect.size.width, 1e-4);
    EXPECT_FLOAT_EQ(actual.rect.size.height, 50);
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
}

TEST(Curtains, OneStepOpensOrClosesEachSideAsItsMirror) {
    // Closed, the left curtain spans 0..100 (x 50) and the right one 100..200 (x 150).
    const struct {
        const char* name;
        bool open;
        CurtainSide side;
        CurtainState from;
        float step;
        CurtainState to;
    } cases[] = {
        {"open left", true, CurtainSide::LEFT, state(0, 100, 50), 30, state(30, 70, 35)},
        {"open right", true, CurtainSide::RIGHT, state(0, 100, 150), 30, state(0, 70, 165)},
        {"open left past 0", true, CurtainSide::LEFT, state(80, 20, 10), 30, state(110, 0, -5)},
        {"open right past 0", true, CurtainSide::RIGHT, state(0, 20, 190), 30, state(0, 0, 205)},
        {"close left", false, CurtainSide::LEFT, state(100, 0, 0), 30, state(70, 30, 15)},
        {"close right", false, CurtainSide::RIGHT, state(0, 0, 200), 30, state(0, 30, 185)},
        {"close left, cut at full", false, CurtainSide::LEFT, state(10, 90, 45), 30, state(0, 100, 50)},
        {"close right, cut at full", false, CurtainSide::RIGHT, state(0, 90, 155), 30, state(0, 100, 150)},
        {"close left when shut", false, CurtainSide::LEFT, state(0, 100, 50), 30, state(0, 100, 50)},
        // An overshooting opening leaves the origin beyond the picture: closing starts from there.
        {"close left after overshoot", false, CurtainSide::LEFT, state(110, 0, -5), 30, state(80, 30, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectState(c.open ? openCurtain(c.side, c.from, c.step) : closeCurtain(c.side, c.from, c.step, kFull), c.to);
    }
}

TEST(Curtains, AFullOpeningAndClosingKeepTheOuterEdgesAndEndShut) {
    CurtainState left = state(0, kFull, 50);
    CurtainState right = state(0, kFull, 150);
    const float openStep = kFull / 16;
    for (int i = 0; i < 16; ++i) {
        left = openCurtain(CurtainSide::LEFT, left, openStep);
        right = openCurtain(CurtainSide::RIGHT, right, openStep);
        EXPECT_FLOAT_EQ(left.x - left.rect.size.width / 2, 0);
        EXPECT_FLOAT_EQ(right.x + right.rect.size.width / 2, 200);
    }
    EXPECT_FLOAT_EQ(left.rect.size.width, 0);
    EXPECT_FLOAT_EQ(right.rect.size.width, 0);
    const float closeStep = kFull / 32 / 0.3f;  // does not divide the width: the last step is cut
    for (int i = 0; i < 10; ++i) {
        left = closeCurtain(CurtainSide::LEFT, left, closeStep, kFull);
        right = closeCurtain(CurtainSide::RIGHT, right, closeStep, kFull);
        EXPECT_NEAR(left.x - left.rect.size.width / 2, 0, 1e-4);
        EXPECT_NEAR(right.x + right.rect.size.width / 2, 200, 1e-4);
    }
    expectState(left, state(0, kFull, 50));
    expectState(right, state(0, kFull, 150));
}

}  // namespace
