// SPDX-License-Identifier: MIT
#include "battle/TimerBar.h"

#include <gtest/gtest.h>

#include "game/battle/BattleFixture.h"

namespace {

// Measures the countdown bar by its clock value and by the texture heights of its main bar and of
// the red bar behind it. SetUp puts a fresh bar with a total of 180 into a running scene, because
// the red bar moves as frames are stepped. The tests set or subtract time, step a counted number
// of ticks and compare both heights with fractions of the full height.
class TimerBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle_fixture::setUpView(1334, 750);
        battle_fixture::install();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        bar = TimerBar::create(180, TIME_BAR_SINGLE);
        ASSERT_NE(bar, nullptr);
        scene->addChild(bar);
        ASSERT_NE(bar->getBar(), nullptr);
        full = bar->getFullRect().size.height;
        // With a full height of 0, checks such as full / 2 would compare 0 with 0 and pass on a
        // bar that draws nothing.
        ASSERT_GT(full, 0);
    }
    float barHeight() const { return bar->getBar()->getTextureRect().size.height; }
    float redHeight() const { return bar->getRedBar()->getTextureRect().size.height; }

    eng::Scene* scene = nullptr;
    TimerBar* bar = nullptr;
    float full = 0;
};

TEST_F(TimerBarTest, AFreshBarIsFullAndTheFramesSizeIsItsOwn) {
    EXPECT_EQ(bar->getCurTime(), bar->getAllTime());
    EXPECT_FLOAT_EQ(barHeight(), full);
    EXPECT_EQ(bar->getContentSize(), eng::Size(40, 520));
    EXPECT_STREQ(bar->getTimeBarRes(), "res/battle/battle_time_");
}

TEST_F(TimerBarTest, SetTimeCutsAtTheTotalAndTreatsTheEpsilonAsZero) {
    bar->setTime(200, false);
    EXPECT_EQ(bar->getCurTime(), 180);
    EXPECT_FLOAT_EQ(barHeight(), full);

    bar->setTime(90, false);
    EXPECT_FLOAT_EQ(barHeight(), full / 2);
    EXPECT_FLOAT_EQ(redHeight(), full / 2);  // hidden behind the main bar

    bar->setTime(0.0000001f, false);
    EXPECT_EQ(bar->getCurTime(), 0);
    EXPECT_FLOAT_EQ(barHeight(), 0);
    if (bar->getParticle()) {
        EXPECT_FALSE(bar->getParticle()->isVisible());
    }

    bar->setTime(-5, false);
    EXPECT_EQ(bar->getCurTime(), 0);
    bar->subTime(1, false);  // an empty bar stays empty
    bar->subOneSec();
    EXPECT_EQ(bar->getCurTime(), 0);
}

TEST_F(TimerBarTest, AMissAtFullTimeDropsTheBarAndShrinksTheRedBarIn16Ticks) {
    bar->setTime(180, false);
    bar->subTime(36, true);
    EXPECT_EQ(bar->getCurTime(), 144);
    EXPECT_FLOAT_EQ(barHeight(), full * 144 / 180);
    EXPECT_FLOAT_EQ(redHeight(), full);
    EXPECT_TRUE(bar->isRedMoving());

    battle_fixture::step(15);
    EXPECT_TRUE(bar->isRedMoving());
    EXPECT_GT(redHeight(), barHeight());
    // The miss took 36 of 180, a fifth of the height, so each of the 16 ticks removes full * 0.2 /
    // 16 and one such step is left here.
    EXPECT_NEAR(redHeight(), full - full * 0.2f * 15 / 16, 0.01f);

    battle_fixture::step(1);
    EXPECT_FALSE(bar->isRedMoving());
    EXPECT_FLOAT_EQ(redHeight(), barHeight());
}

TEST_F(TimerBarTest, ASecondMissKeepsTheFirstSpeedAndStopsAtTheNewLength) {
    bar->setTime(180, false);
    bar->subTime(36, true);
    const float speed = full * 0.2f / 16;
    battle_fixture::step(8);  // a quarter of a second later
    bar->subTime(36, true);
    EXPECT_EQ(bar->getCurTime(), 108);
    battle_fixture::step(1);
    // Eight ticks before the second miss and one after it, all at the speed set by the first.
    EXPECT_NEAR(redHeight(), full - 9 * speed, 0.01f);
    // From full to 108/180 at the first speed: 32 ticks in all.
    battle_fixture::step(22);
    // 8 + 1 + 22 makes 31 ticks, one short of the end.
    EXPECT_TRUE(bar->isRedMoving());
    battle_fixture::step(1);
    EXPECT_FALSE(bar->isRedMoving());
    EXPECT_FLOAT_EQ(redHeight(), full * 108 / 180);
}

TEST_F(TimerBarTest, SubtractingWithoutRedWhileTheRedBarMovesLeavesItMoving) {
    bar->setTime(180, false);
    bar->subTime(36, true);
    battle_fixture::step(2);
    const float before = redHeight();
    bar->subTime(0.25f, false);
    EXPECT_FLOAT_EQ(redHeight(), before);
    // The gap is now 36.25 of 180. At 36 per 16 ticks, or 2.25 a tick, that takes 17 ticks, and 2
    // + 20 covers it.
    battle_fixture::step(20);
    EXPECT_FALSE(bar->isRedMoving());
    EXPECT_FLOAT_EQ(redHeight(), barHeight());
}

}  // namespace
