// SPDX-License-Identifier: MIT
#include "menus/SkyPaths.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic behind the moving things in the sky, with plain numbers and no scene. A
// first lap takes the share of the full lap that is still ahead, random draws are folded into a
// band that scales with the screen, and flight time follows from distance. The tests call static
// functions and share no state.
TEST(SkyPathsTest, AFirstLapRunsFromWhereTheCloudStartsToTheRightEdge) {
    const float path = 1334 + 200;
    EXPECT_FLOAT_EQ(SkyPaths::firstLapTime(0, path, 50), 50);
    EXPECT_FLOAT_EQ(SkyPaths::firstLapTime(path / 2, path, 70), 35);
    // From 1333 there are 201 of 1534 points left, so 201 / 1534 * 50 is about 6.55 seconds.
    EXPECT_LT(SkyPaths::firstLapTime(1333, path, 50), 7);
}

TEST(SkyPathsTest, UfoTargetsStayInsideTheirBandOnEveryScreen) {
    const SkyPaths::Screen screens[] = {{1334, 1, 1}, {1500, 1.124438f, 1}, {1334, 1, 1.334f}};
    // Added to 420, a draw of 309 reaches the top at 729, while 310 would give 730 and has to be
    // folded back.
    const long draws[] = {0, 1, 309, 310, 983, 984, 2147483647L};
    for (const SkyPaths::Screen& s : screens) {
        for (long rx : draws) {
            for (long ry : draws) {
                const eng::Vec2 t = SkyPaths::ufoTarget(rx, ry, s);
                SCOPED_TRACE(std::to_string(s.width) + " " + std::to_string(rx) + " " + std::to_string(ry));
                EXPECT_GE(t.x, int(170 * s.scaleX));
                EXPECT_LE(t.x, s.width - 180 * s.scaleX);
                EXPECT_GE(t.y, int(420 * s.scaleY));
                EXPECT_LE(t.y, 729 * s.scaleY);
                EXPECT_EQ(t.x, float(int(t.x)));  // whole points
            }
        }
    }
    // The band's corners: the lowest draw gives its bottom left, the highest fits its top.
    EXPECT_EQ(SkyPaths::ufoTarget(0, 0, screens[0]), eng::Vec2(170, 420));
    EXPECT_EQ(SkyPaths::ufoTarget(983, 309, screens[0]), eng::Vec2(1153, 729));
}

TEST(SkyPathsTest, TheUfoFliesAHundredPointsASecond) {
    EXPECT_FLOAT_EQ(SkyPaths::ufoFlightTime(eng::Vec2(0, 0), eng::Vec2(300, 400)), 5);
    EXPECT_FLOAT_EQ(SkyPaths::ufoFlightTime(eng::Vec2(300, 400), eng::Vec2(0, 0)), 5);
    EXPECT_FLOAT_EQ(SkyPaths::ufoFlightTime(eng::Vec2(7, 7), eng::Vec2(7, 7)), 0);
}

}  // namespace
