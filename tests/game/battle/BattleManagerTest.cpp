// SPDX-License-Identifier: MIT
#include "battle/BattleManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Clock.h"

namespace {

// Checks how the time used turns into stars and how stars turn into clock props. The second test
// replays the draw for 200 consecutive pinned seconds and compares each result with it.
TEST(BattleManager, StarsForTheTimeUsed) {
    // Upper bounds are inclusive: 10 still earns 5 stars and 10.25 earns 4, while anything past
    // 180 earns 0.
    const struct {
        float used;
        int stars;
    } cases[] = {{0, 5},  {10, 5}, {10.25f, 4}, {30, 4},  {30.01f, 3}, {50, 3},
                 {70, 3}, {71, 2}, {120, 2},    {121, 1}, {180, 1},    {180.5f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(BattleManager::getInstance()->getStarNum(c.used), c.stars) << c.used;
    }
}

// The draw is lrand48() % 100 after srand48(now): pinning the clock pins the draw.
long drawAt(time_t second) {
    srand48(static_cast<long>(second));
    return lrand48() % 100;
}

TEST(BattleManager, ClockPropsFollowTheDrawOfThisSecond) {
    BattleManager* rating = BattleManager::getInstance();
    bool sawFourWin = false, sawFourLoss = false, sawThreeWin = false, sawThreeLoss = false;
    for (time_t second = 1700000000; second < 1700000200; ++second) {
        const long r = drawAt(second);
        eng::sys::pinClock(second);
        const int four = rating->getClockPropsNum(4);
        // Pinned again so that this call is judged against the same r as the four-star one.
        eng::sys::pinClock(second);
        const int three = rating->getClockPropsNum(3);
        // With r = 45, four stars earn a prop and three do not.
        EXPECT_EQ(four, r <= 69 ? 1 : 0) << "r=" << r;
        EXPECT_EQ(three, r <= 29 ? 1 : 0) << "r=" << r;
        (four ? sawFourWin : sawFourLoss) = true;
        (three ? sawThreeWin : sawThreeLoss) = true;
        eng::sys::pinClock(second);
        EXPECT_EQ(rating->getClockPropsNum(5), 2);
        for (int stars : {-1, 0, 1, 2, 6}) EXPECT_EQ(rating->getClockPropsNum(stars), 0) << stars;
    }
    // EXPECT failures don't stop the test, so this runs even after a mismatch and later tests
    // don't inherit the pinned second.
    eng::sys::unpinClock();
    // Guards against a range of seconds whose draws never reach one side of a threshold.
    EXPECT_TRUE(sawFourWin && sawFourLoss && sawThreeWin && sawThreeLoss);
}

}  // namespace
