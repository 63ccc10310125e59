// SPDX-License-Identifier: MIT
// The battle held upright: the stack's arithmetic, and a real battle in a 600 x 1000 frame
// played by taps: pictures stacked, finds and misses on either picture, props, pause, and
// a turn of the frame while it runs.
#include "battle/BattlePortrait.h"

#include <gtest/gtest.h>

#include "engine/platform/GLView.h"
#include "game/battle/BattleTestSupport.h"
#include "kit/Arrangement.h"
#include "shell/ScreenTurn.h"
#include "ui/ScreenUtil.h"

namespace {

TEST(BattlePortraitStackTest, StacksTwoEqualFramesInsideTheAreaAsLargeAsItAllows) {
    const struct {
        const char* name;
        eng::Rect area;
        bool widthBound;
    } cases[] = {
        {"600x1000", eng::Rect(0, -736.67f, 1334, 2223.33f), false},
        {"750x1334", eng::Rect(0, -811.36f, 1334, 2372.73f), false},
        {"barely upright 1000x1100", eng::Rect(0, -358.7f, 1334, 1467.4f), false},
        {"very tall 400x1600", eng::Rect(0, -2293, 1334, 5336), true},
    };
    const eng::Size frame(640, 580);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StackedPictures s = battle_portrait::stack(c.area, 750, frame, 37, 20, 110);
        const float w = frame.width * s.scale, h = frame.height * s.scale;
        const float areaTop = c.area.origin.y + c.area.size.height;
        EXPECT_GE(s.lower.y - h / 2, c.area.origin.y);                                     // inside at the bottom
        EXPECT_LE(s.upper.y + h / 2, areaTop - 110 + 0.01f);                               // under the band
        EXPECT_NEAR((s.upper.y - h / 2) - (s.lower.y + h / 2), 37 * s.scale + 20, 0.01f);  // the gap
        EXPECT_LE(w, c.area.size.width);
        EXPECT_NEAR(s.upper.x, c.area.size.width / 2, 0.01f);
        EXPECT_NEAR(s.middle.y, (s.upper.y + s.lower.y) / 2, 0.01f);
        EXPECT_NEAR(s.topShift, areaTop - 750, 0.01f);
        // As large as allowed: one side of the room is used up.
        if (c.widthBound) {
            EXPECT_NEAR(w, c.area.size.width - 2 * battle_portrait::kMargin, 0.01f);
        } else {
            EXPECT_NEAR(s.upper.y + h / 2 - (s.lower.y - h / 2), c.area.size.height - 110 - 40, 0.05f);
        }
    }
}

class BattlePortraitTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        openView(600, 1000);  // BattleTest's own set-up is landscape
    }
    // A fresh director points the files elsewhere: the content is installed again.
    void openView(int w, int h) {
        battle_fixture::setUpView(w, h);
        battle_fixture::install();
    }
    void TearDown() override {
        BattleTest::TearDown();
        battle_fixture::setUpView(1334, 750);
    }
    eng::Rect worldBox(eng::Node* node) const {
        const eng::Size s = node->getContentSize();
        const eng::Vec2 a = node->convertToWorldSpace(eng::Vec2(0, 0));
        const eng::Vec2 b = node->convertToWorldSpace(eng::Vec2(s.width, s.height));
        return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    void expectStacked() {
        const eng::Rect up = worldBox(battle->getLeftImg());
        const eng::Rect down = worldBox(battle->getRightImg());
        const eng::Size area = Arrangement::area();
        EXPECT_GT(down.getMaxY() + 1, 0);
        EXPECT_LT(down.getMaxY(), up.getMinY());  // the left picture above the right one
        EXPECT_NEAR(up.size.width, down.size.width, 0.01f);
        EXPECT_NEAR(up.size.height, down.size.height, 0.01f);
        EXPECT_NEAR(up.size.width / up.size.height, float(battle_fixture::kPicW) / battle_fixture::kPicH, 0.01f);
        EXPECT_GT(up.size.width, 0.75f * area.width);  // far above landscape's 45 %
        EXPECT_GE(down.getMinY(), 0);
        EXPECT_LE(up.getMaxY(), area.height);
    }
};

TEST_F(BattlePortraitTest, APortraitFrameStacksThePicturesAndTapsFindAndMissOnEither) {
    ASSERT_TRUE(Arrangement::isPortrait());
    EXPECT_FLOAT_EQ(ScreenUtil::width, 1334);  // the screens' box keeps its landscape size
    EXPECT_FLOAT_EQ(ScreenUtil::height, 750);
    ASSERT_NE(startBattle(), nullptr);
    runToCountdown();
    ASSERT_TRUE(battle->isBattleRunning());
    expectStacked();

    // A find on the lower picture rings both; a miss on the upper one costs 36 s.
    const DifPointData first = battle->getPoints().front();
    battle_fixture::tap(centreOf(first, true));
    EXPECT_EQ(battle->getFindNum(), 1);
    EXPECT_EQ(battle->getSuccMarkCount(), 2u);
    const float before = timeLeft();
    battle_fixture::tap(onPicture(battle->getLeftImg(), 20, 20));
    EXPECT_NEAR(timeLeft(), before - 36, 0.01f);
    const DifPointData second = battle->getPoints().front();
    battle_fixture::tap(centreOf(second, false));
    EXPECT_EQ(battle->getFindNum(), 2);

    // The bar lies across the gap between the pictures.
    const eng::Rect bar = worldBox(battle->getTimerBar());
    EXPECT_GT(bar.size.width, bar.size.height);
    EXPECT_GT(bar.getMinY(), worldBox(battle->getRightImg()).getMaxY());
    EXPECT_LT(bar.getMaxY(), worldBox(battle->getLeftImg()).getMinY());

    // The props and the pause are pressed where they are drawn, above the pictures.
    eng::Node* magnifier = battle->getChildByTag(BattleLayer::kTagMagnifier);
    ASSERT_NE(magnifier, nullptr);
    EXPECT_GT(worldBox(magnifier).getMinY(), worldBox(battle->getLeftImg()).getMaxY());
    DataManager::getInstance()->setMaProps(3);
    battle_fixture::tap(buttonCentre(magnifier));
    EXPECT_NE(battle->getLeftImg()->getChildByTag(BattleLayer::kTagMagnifierRing), nullptr);
    battle_fixture::tap(buttonCentre(battle->getChildByTag(BattleLayer::kTagPause)));
    EXPECT_NE(battle->getChildByTag(BattleLayer::kTagPauseDialog), nullptr);
    EXPECT_FALSE(battle->isBattleRunning());
}

TEST_F(BattlePortraitTest, TurningTheFrameReLaysTheRunningBattleAndKeepsItsState) {
    openView(1334, 750);
    ASSERT_NE(startBattle(), nullptr);
    runToCountdown();
    battle_fixture::tap(centreOf(battle->getPoints().front()));
    battle_fixture::step(20);  // the rings close
    const eng::Vec2 leftAt = battle->getLeftImg()->getParent()->getParent()->getPosition();
    const float time = timeLeft();
    const size_t left = battle->getPoints().size();
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();

    screen_turn::frameChanged(view, eng::Size(600, 1000));
    ASSERT_TRUE(Arrangement::isPortrait());
    EXPECT_TRUE(battle->isBattleRunning());
    EXPECT_EQ(battle->getFindNum(), 1);
    EXPECT_EQ(battle->getPoints().size(), left);
    EXPECT_NEAR(timeLeft(), time, 0.01f);
    expectStacked();
    battle_fixture::tap(centreOf(battle->getPoints().front(), true));
    EXPECT_EQ(battle->getFindNum(), 2);

    screen_turn::frameChanged(view, eng::Size(1334, 750));
    EXPECT_FALSE(Arrangement::isPortrait());
    EXPECT_EQ(battle->getLeftImg()->getParent()->getParent()->getPosition(), leftAt);  // exactly back
    EXPECT_FLOAT_EQ(battle->getTimerBar()->getRotation(), 0);
    battle_fixture::tap(centreOf(battle->getPoints().front(), true));
    EXPECT_EQ(battle->getFindNum(), 3);
}

}  // namespace
