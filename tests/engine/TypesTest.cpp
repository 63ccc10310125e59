// SPDX-License-Identifier: MIT
#include "engine/base/Types.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

namespace {

void expectNear(const Vec2& a, const Vec2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
}

TEST(TypesTest, ConcatAppliesTheRightHandSideFirst) {
    AffineTransform scale;
    scale.a = 2;
    scale.d = 3;
    AffineTransform move;
    move.tx = 10;
    move.ty = 20;
    // (1, 1) is scaled to (2, 3), then moved to (12, 23). The other order moves to (11, 21) first,
    // then scales to (22, 63).
    expectNear(move.concat(scale).apply(Vec2(1, 1)), Vec2(12, 23));
    expectNear(scale.concat(move).apply(Vec2(1, 1)), Vec2(22, 63));
}

TEST(TypesTest, InverseUndoesAGeneralTransform) {
    AffineTransform t{0.5f, -1.2f, 0.7f, 2.0f, 33, -4};
    const Vec2 p(12.5f, -7);
    expectNear(t.inverse().apply(t.apply(p)), p);
    expectNear(t.concat(t.inverse()).apply(p), p);
}

TEST(TypesTest, ACollapsedTransformHasAFiniteInverse) {
    // The determinant is 0, so a plain division by it would give infinity or NaN.
    AffineTransform flat{0, 0, 0, 0, 5, 5};
    const Vec2 q = flat.inverse().apply(Vec2(1, 2));
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

TEST(TypesTest, RectanglesCountTheirEdgesAsInside) {
    const Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint(Vec2(10, 20)));
    EXPECT_TRUE(r.containsPoint(Vec2(40, 60)));
    EXPECT_FALSE(r.containsPoint(Vec2(40.01f, 60)));
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(41, 20, 5, 5)));
    EXPECT_FLOAT_EQ(r.getMidX(), 25);
}

TEST(TypesTest, FloatColoursRoundToBytes) {
    // Values out of range end at 0 or 255 and the rest round: 0.5 * 255 = 127.5 becomes 128, and
    // 0.998 * 255 = 254.49 becomes 254.
    EXPECT_EQ(Color4F(1, 0.5f, 0, 2).toColor4B(), Color4B(255, 128, 0, 255));
    EXPECT_EQ(Color4F(-1, 0.002f, 0.998f, 0).toColor4B(), Color4B(0, 1, 254, 0));
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5);
}

}  // namespace
