// SPDX-License-Identifier: MIT
// Zooming both pictures in the single-player battle: wheel, pinch, drag, double tap; finds
// and misses by the picture's own pixels at any zoom; clipping; a new level at 1x.
#include <gtest/gtest.h>

#include "game/battle/BattleTestSupport.h"
#include "support/TestEnv.h"

namespace {

constexpr int kTapWait = 9;  // frames: a zoomed tap waits 0.25 s for a second one

class BattleZoomTest : public BattleTest {
protected:
    void startRunning() {
        ASSERT_NE(startBattle(), nullptr);
        runToCountdown();
        ASSERT_TRUE(battle->isBattleRunning());
    }
    void wheel(const eng::Vec2& at, float notches) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchMouseScroll(at, notches);
    }
    void drag(int id, const eng::Vec2& from, const eng::Vec2& to, int steps = 4) {
        auto* d = eng::Director::getInstance()->getEventDispatcher();
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            d->dispatchTouchMoved(id, eng::Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        }
    }
    eng::Vec2 pictureUnder(const eng::Vec2& at, bool right = false) const {
        return (right ? battle->getRightImg() : battle->getLeftImg())->convertToNodeSpace(at);
    }
};

TEST_F(BattleZoomTest, WheelZoomsBothPicturesAroundThePointUnderTheCursor) {
    startRunning();
    const eng::Vec2 cursor = onPicture(battle->getLeftImg(), 150, 400);
    const eng::Vec2 before = pictureUnder(cursor);
    wheel(cursor, 2);
    EXPECT_NEAR(battle->getZoom().scale(), 1.5625f, 1e-4);  // 1.25 per notch
    EXPECT_NEAR(pictureUnder(cursor).x, before.x, 0.01);
    EXPECT_NEAR(pictureUnder(cursor).y, before.y, 0.01);
    // The right picture shows the same picture point at the same place in its frame.
    EXPECT_FLOAT_EQ(battle->getRightImg()->getScale(), battle->getLeftImg()->getScale());
    EXPECT_EQ(battle->getRightImg()->getPosition(), battle->getLeftImg()->getPosition());

    wheel(cursor, 20);
    EXPECT_FLOAT_EQ(battle->getZoom().scale(), 3);  // never beyond 3x
    wheel(cursor, -40);
    EXPECT_FLOAT_EQ(battle->getZoom().scale(), 1);
    EXPECT_NEAR(pictureUnder(cursor).x, before.x, 0.01);

    // Over the gap between the pictures the wheel does nothing.
    wheel(eng::Vec2(667, 330), 3);
    EXPECT_FLOAT_EQ(battle->getZoom().scale(), 1);
}

TEST_F(BattleZoomTest, AtTwoXATapOnADifferenceFindsItAndATapBesideItMisses) {
    startRunning();
    const DifPointData first = battle->getPoints().front();  // (100, 440), 40 x 30
    battle->zoomAround(centreOf(first), 2);
    ASSERT_FLOAT_EQ(battle->getZoom().scale(), 2);

    // 19 picture pixels right of the centre is inside (half width 20), on the right picture.
    battle_fixture::tap(onPicture(battle->getRightImg(), float(first.x + 19), float(first.y)));
    EXPECT_EQ(battle->getFindNum(), 0);  // waits for a possible double tap
    battle_fixture::step(kTapWait);
    EXPECT_EQ(battle->getFindNum(), 1);
    EXPECT_EQ(battle->getPoints().size(), 4u);

    const float before = timeLeft();
    // 21 picture pixels away is 42 design points at 2x: well beside the difference.
    const eng::Vec2 beside(float(battle->getPoints().front().x + 21), float(battle->getPoints().front().y));
    const size_t children = battle->getLeftImg()->getChildrenCount();
    battle_fixture::tap(onPicture(battle->getLeftImg(), beside.x, beside.y));
    battle_fixture::step(kTapWait);
    EXPECT_EQ(battle->getFindNum(), 1);
    EXPECT_NEAR(timeLeft(), before - 36, 0.6);
    // The cross sits at the tapped picture point (shaking by 5) and zooms with its picture.
    ASSERT_EQ(battle->getLeftImg()->getChildrenCount(), children + 1);
    const eng::Vec2 cross = battle->getLeftImg()->getChildren().back()->getPosition();
    EXPECT_NEAR(cross.x, beside.x, 5.01);
    EXPECT_NEAR(cross.y, beside.y, 0.01);
}

TEST_F(BattleZoomTest, ZoomedTheHiddenPartOfAPictureCannotBeTapped) {
    startRunning();
    const DifPointData first = battle->getPoints().front();
    battle->zoomAround(onPicture(battle->getLeftImg(), 580, 20), 3);  // lower right corner
    const eng::Vec2 hidden = centreOf(first);                         // now far outside the left frame
    ASSERT_FALSE(battle->getZoom().contains(battle->getLeftImg()->getParent()->convertToNodeSpace(hidden)));
    const float before = timeLeft();
    battle_fixture::tap(hidden);
    battle_fixture::step(kTapWait);
    EXPECT_EQ(battle->getPoints().size(), 5u);
    EXPECT_NEAR(timeLeft(), before, 0.6);  // neither a find nor a miss
}

TEST_F(BattleZoomTest, DoubleTapReturnsToOneXAndCountsAsNoTap) {
    startRunning();
    battle->zoomAround(onPicture(battle->getLeftImg(), 300, 270), 2.5f);
    const float before = timeLeft();
    const eng::Vec2 spot = onPicture(battle->getLeftImg(), 50, 50);  // no difference there
    battle_fixture::tap(spot);
    battle_fixture::step(3);
    battle_fixture::tap(spot + eng::Vec2(6, -4));
    battle_fixture::step(kTapWait);
    EXPECT_FLOAT_EQ(battle->getZoom().scale(), 1);
    const eng::Size frame = battle->getLeftImg()->getParent()->getParent()->getContentSize();
    EXPECT_EQ(battle->getLeftImg()->getPosition(), eng::Vec2(frame.width / 2, frame.height / 2));
    EXPECT_NEAR(timeLeft(), before, 0.6);  // no miss

    // At 1x two quick taps are two taps, as ever.
    const eng::Vec2 plain = onPicture(battle->getLeftImg(), 50, 50);
    battle_fixture::tap(plain);
    battle_fixture::tap(plain);
    EXPECT_NEAR(timeLeft(), before - 72, 0.6);
}

TEST_F(BattleZoomTest, DraggingPansBothPicturesAndIsNoTap) {
    startRunning();
    battle->zoomAround(onPicture(battle->getLeftImg(), 300, 270), 2);
    const eng::Vec2 grab = onPicture(battle->getLeftImg(), 300, 270);
    const eng::Vec2 point = pictureUnder(grab);
    const float before = timeLeft();
    battle_fixture::press(grab);
    drag(5, grab, grab + eng::Vec2(-80, 30));
    battle_fixture::release(grab + eng::Vec2(-80, 30));
    battle_fixture::step(kTapWait);
    EXPECT_NEAR(pictureUnder(grab + eng::Vec2(-80, 30)).x, point.x, 0.01);  // the picture followed
    EXPECT_NEAR(pictureUnder(grab + eng::Vec2(-80, 30)).y, point.y, 0.01);
    EXPECT_EQ(battle->getRightImg()->getPosition(), battle->getLeftImg()->getPosition());
    EXPECT_NEAR(timeLeft(), before, 0.6);
    EXPECT_EQ(battle->getPoints().size(), 5u);
}

TEST_F(BattleZoomTest, TwoFingerPinchZoomsAndItsFingersAreNoTaps) {
    startRunning();
    auto* d = eng::Director::getInstance()->getEventDispatcher();
    const eng::Vec2 a = onPicture(battle->getLeftImg(), 250, 270), b = onPicture(battle->getLeftImg(), 350, 270);
    const eng::Vec2 mid = onPicture(battle->getLeftImg(), 300, 270);
    const eng::Vec2 point = pictureUnder(mid);
    const float before = timeLeft();
    d->dispatchTouchBegan(1, a);
    d->dispatchTouchBegan(2, b);
    drag(1, a, a - eng::Vec2(50, 0));  // the fingers from 100 to 200 points apart
    drag(2, b, b + eng::Vec2(50, 0));
    d->dispatchTouchEnded(1, a - eng::Vec2(50, 0));
    d->dispatchTouchEnded(2, b + eng::Vec2(50, 0));
    battle_fixture::step(kTapWait);
    EXPECT_NEAR(battle->getZoom().scale(), 2, 0.01);
    EXPECT_NEAR(pictureUnder(mid).x, point.x, 0.5);
    EXPECT_NEAR(timeLeft(), before, 0.6);  // no miss for either finger
}

TEST_F(BattleZoomTest, ZoomedPicturesAreClippedToTheirFrames) {
    startRunning();
    eng::Node* frame = battle->getLeftImg()->getParent()->getParent();
    const eng::Vec2 border = frame->convertToWorldSpace(eng::Vec2(8, 290));  // the frame's own edge
    battle->zoomAround(onPicture(battle->getLeftImg(), 300, 270), 3);
    battle_fixture::step(1);
    EXPECT_EQ(qbtest::pixelAt(border), eng::Color4B(120, 80, 40, 255));
    battle_fixture::screenshot("battle_zoomed_3x");
}

TEST_F(BattleZoomTest, ANewLevelStartsAtOneX) {
    startRunning();
    battle->zoomAround(onPicture(battle->getLeftImg(), 300, 270), 2);
    battle->stopBattle();  // as the win dialog's "next" finds it
    battle->clickButtonBack(DIALOG_NEXT);
    runToCountdown();
    ASSERT_NE(battle->getLeftImg(), nullptr);
    EXPECT_FLOAT_EQ(battle->getZoom().scale(), 1);
    EXPECT_FLOAT_EQ(battle->getLeftImg()->getScale(), 1);
}

TEST_F(BattleZoomTest, ZoomIsOffInTheTwoPlayerBattle) {
    // The match opens only with a chapter to draw: the fixture's first level.
    const battle_fixture::DrawnChapters chapters({XmlCache::instance()->chapterMap.at(set()->chapterIds.front())});
    MainControl::getInstance()->changeScene(SCENE_TWO_PLAYER);
    battle = dynamic_cast<BattleLayer*>(MainControl::getInstance()->getCurScene()->getLayer());
    ASSERT_NE(battle, nullptr);
    battle->setSunData(set(), 0);
    runToCountdown();
    ASSERT_TRUE(battle->isBattleRunning());
    ASSERT_NE(battle->getLeftImg(), nullptr);
    auto* d = eng::Director::getInstance()->getEventDispatcher();
    const eng::Vec2 a = onPicture(battle->getLeftImg(), 250, 270), b = onPicture(battle->getRightImg(), 350, 270);
    wheel(a, 3);
    d->dispatchTouchBegan(1, a);  // one player on each picture, both sliding outwards
    d->dispatchTouchBegan(2, b);
    drag(1, a, a - eng::Vec2(60, 0));
    drag(2, b, b + eng::Vec2(60, 0));
    d->dispatchTouchEnded(1, a - eng::Vec2(60, 0));
    d->dispatchTouchEnded(2, b + eng::Vec2(60, 0));
    EXPECT_FLOAT_EQ(battle->getLeftImg()->getScale(), 1);
    EXPECT_FLOAT_EQ(battle->getRightImg()->getScale(), 1);
}

}  // namespace
