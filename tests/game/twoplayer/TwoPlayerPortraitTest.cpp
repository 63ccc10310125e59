// SPDX-License-Identifier: MIT
// The two-player match in an upright frame: each player's half faces their own edge,
// player 1's turned half round, with its own clock and score, and each player's taps
// count on their own picture.
#include <gtest/gtest.h>

#include <cmath>

#include "game/challenge/EndlessModeFixture.h"
#include "kit/Arrangement.h"
#include "twoplayer/TwoPlayerBattle.h"

namespace {

constexpr int kFinger1 = 11, kFinger2 = 12;

class TwoPlayerPortraitTest : public EndlessModeTest {
protected:
    void SetUp() override {
        EndlessModeTest::SetUp();
        battle_fixture::setUpView(600, 1000);
        battle_fixture::install();
    }
    void TearDown() override {
        EndlessModeTest::TearDown();
        battle_fixture::setUpView(1334, 750);
    }
    TwoPlayerBattle* match() { return dynamic_cast<TwoPlayerBattle*>(battle); }
    static float worldY(eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2)).y;
    }
    // Which way the node's own up points on screen: +1 up, -1 down.
    static float upOnScreen(eng::Node* node) {
        return node->convertToWorldSpace(eng::Vec2(0, 1)).y - node->convertToWorldSpace(eng::Vec2(0, 0)).y;
    }
};

TEST_F(TwoPlayerPortraitTest, EachPlayerHasTheHalfAtTheirEdgeWithTheirOwnClockAndScore) {
    ASSERT_TRUE(Arrangement::isPortrait());
    ASSERT_NE(start<TwoPlayerBattle>(SCENE_TWO_PLAYER), nullptr);
    ASSERT_GE(runToCountdown(), 0);
    eng::Sprite* upper = battle->getLeftImg();
    eng::Sprite* lower = battle->getRightImg();
    EXPECT_GT(worldY(upper), worldY(lower));
    EXPECT_LT(upOnScreen(upper), 0);  // player 1 reads theirs from across the table
    EXPECT_GT(upOnScreen(lower), 0);

    // Each clock beside its own picture, each score at its player's edge, turned as the half.
    TimerBar* bar1 = match()->getTimerBar();
    TimerBar* bar2 = match()->getPlayer2Bar();
    EXPECT_GT(worldY(bar1), worldY(bar2));
    EXPECT_LT(worldY(bar1), worldY(upper));
    EXPECT_GT(worldY(bar2), worldY(lower));
    eng::Node* score1 = match()->getPlayer1Label()->getParent();
    eng::Node* score2 = match()->getPlayer2Label()->getParent();
    EXPECT_GT(worldY(score1), worldY(upper));
    EXPECT_LT(worldY(score2), worldY(lower));
    EXPECT_LT(upOnScreen(score1), 0);
    EXPECT_GT(upOnScreen(score2), 0);

    // Two fingers at once, each on their own picture, each scoring; a miss costs its tapper.
    const std::vector<DifPointData>& points = battle->getPoints();
    const eng::Vec2 a = centreOf(points[0], false), b = centreOf(points[1], true);
    battle_fixture::press(a, kFinger1);
    battle_fixture::press(b, kFinger2);
    battle_fixture::release(a, kFinger1);
    battle_fixture::release(b, kFinger2);
    EXPECT_EQ(match()->getPlayer1Score(), 1);
    EXPECT_EQ(match()->getPlayer2Score(), 1);
    const float before1 = bar1->getCurTime(), before2 = bar2->getCurTime();
    battle_fixture::tap(upper->convertToWorldSpace(eng::Vec2(520, 60)), kFinger1);
    EXPECT_NEAR(bar1->getCurTime(), before1 - 36, 0.01f);
    EXPECT_NEAR(bar2->getCurTime(), before2, 0.01f);
}

}  // namespace
