// SPDX-License-Identifier: MIT
// "Show me what I missed": after time up the differences still to find are ringed on both
// pictures between the curtains, then the fail dialog is back and works as before.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/BattleFaied.h"
#include "game/battle/BattleTestSupport.h"
#include "support/TestEnv.h"
#include "ui/MButton.h"

namespace {

constexpr int kOpenTicks = 16;                            // the curtains open
constexpr int kHoldTicks = 96;                            // 3 s
constexpr int kCloseTicks = 11;                           // the curtains close and the last check
const eng::Color4B kMissedRingColour(255, 210, 60, 255);  // the fixture's ring picture

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class BattleRevealTest : public BattleTest {
protected:
    // Two of the five differences found, then the time runs out and the curtains shut.
    BattleFaied* failAfterFindingTwo() {
        startBattle();
        runToCountdown();
        battle_fixture::tap(centreOf(battle->getPoints()[1]));
        battle_fixture::tap(centreOf(battle->getPoints()[2]));
        battle_fixture::step(18);  // the rings close
        return runOutOfTime();
    }
    BattleFaied* runOutOfTime() {
        battle->getTimerBar()->setTime(0.25f, false);
        battle_fixture::step(2 + 20 + 14);  // the last tick, 0.6 s, the curtains
        return dynamic_cast<BattleFaied*>(battle->getChildByTag(BattleLayer::kTagFailDialog));
    }
    int ringsOn(eng::Sprite* picture) const {
        int n = 0;
        for (eng::Node* c : picture->getChildren()) n += c->getTag() == BattleLayer::kTagMissedRing;
        return n;
    }
    std::string saves() const {
        const std::string dir = battle_fixture::install().dataDir + "/";
        return fileBytes(dir + "history.dat") + "|" + fileBytes(dir + "props.dat");
    }
};

TEST_F(BattleRevealTest, MissedDifferencesAreRingedWhileTapsAndTheClockStandStillThenTheDialogIsBack) {
    DataManager::getInstance()->setTimeProps(0);
    BattleFaied* fail = failAfterFindingTwo();
    ASSERT_NE(fail, nullptr);
    ASSERT_NE(fail->getShowMissedButton(), nullptr);
    ASSERT_FALSE(battle->getChildByTag(BattleLayer::kTagTouchBlocker)->isVisible());
    const std::vector<DifPointData> missed = battle->getPoints();
    ASSERT_EQ(missed.size(), 3u);
    const int variant = battle->getVariant();
    const std::string savedBefore = saves();

    battle_fixture::tap(buttonCentre(fail->getShowMissedButton()));
    EXPECT_FALSE(fail->isVisible());
    EXPECT_EQ(fail->getParent(), battle);  // hidden, not closed
    battle_fixture::step(kOpenTicks + 2);
    EXPECT_FALSE(battle->getLeftMaster()->isVisible());
    EXPECT_EQ(ringsOn(battle->getLeftImg()), 3);
    EXPECT_EQ(ringsOn(battle->getRightImg()), 3);
    for (const DifPointData& p : missed) {
        EXPECT_EQ(qbtest::pixelAt(centreOf(p)), kMissedRingColour);
        EXPECT_EQ(qbtest::pixelAt(centreOf(p, true)), kMissedRingColour);
    }
    battle_fixture::screenshot("battle_reveal_1334x750");

    // Taps change nothing: no find, no pause, no prop; the clock stays at zero.
    battle_fixture::tap(centreOf(missed.front()));
    battle_fixture::tap(eng::Vec2(1270, 699));
    battle_fixture::step(30);
    EXPECT_EQ(battle->getPoints().size(), 3u);
    EXPECT_EQ(battle->getFindNum(), 2);
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagPauseDialog), nullptr);
    EXPECT_EQ(timeLeft(), 0);
    EXPECT_FALSE(battle->isBattleRunning());
    EXPECT_TRUE(fail->getParent() && !fail->isVisible());  // still about three seconds

    battle_fixture::step(kHoldTicks - 30 + kCloseTicks);
    EXPECT_TRUE(fail->isVisible());
    EXPECT_EQ(ringsOn(battle->getLeftImg()), 0);
    EXPECT_EQ(ringsOn(battle->getRightImg()), 0);
    EXPECT_TRUE(battle->getLeftMaster()->isVisible());
    EXPECT_FALSE(battle->getChildByTag(BattleLayer::kTagTouchBlocker)->isVisible());
    EXPECT_EQ(timeLeft(), 0);
    EXPECT_EQ(battle->getVariant(), variant);
    EXPECT_EQ(saves(), savedBefore);

    // The dialog works as before: replay shows the other copy of the level.
    battle_fixture::tap(buttonCentre(fail->getLayoutRoot()->getChildByName("Button_2")));
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagFailDialog), nullptr);
    runToCountdown();
    EXPECT_EQ(battle->getVariant(), variant == 1 ? 2 : 1);
    EXPECT_EQ(battle->getPoints().size(), 5u);
}

// Differences at the pictures' corners: their rings are cut at the picture's edge, so not one
// ring pixel lands on the frames, the gap between them or the screen around.
TEST_F(BattleRevealTest, RingsAtThePicturesCornersStayInsideThePictures) {
    const int w = battle_fixture::kPicW, h = battle_fixture::kPicH;
    battle_fixture::setPoints(0, "0,0,40,30\n" + std::to_string(w) + ",0,40,30\n0," + std::to_string(h) + ",40,30\n" +
                                     std::to_string(w) + "," + std::to_string(h) + ",40,30\n");
    startBattle();
    runToCountdown();
    battle_fixture::step(18);  // the opening's touch blocker goes
    BattleFaied* fail = runOutOfTime();
    ASSERT_NE(fail, nullptr);
    ASSERT_EQ(battle->getPoints().size(), 4u);
    battle_fixture::tap(buttonCentre(fail->getShowMissedButton()));
    battle_fixture::step(kOpenTicks + 2);
    ASSERT_EQ(ringsOn(battle->getLeftImg()), 4);

    const eng::Rect left = qbtest::worldBox(battle->getLeftImg());
    const eng::Rect right = qbtest::worldBox(battle->getRightImg());
    eng::Director::getInstance()->drawScene();
    std::vector<uint8_t> rgba;
    int fw = 0, fh = 0;
    ASSERT_TRUE(eng::Director::getInstance()->getOpenGLView()->readPixels(rgba, fw, fh));
    int inside = 0, outside = 0;
    for (int y = 0; y < fh; ++y) {
        for (int x = 0; x < fw; ++x) {
            const uint8_t* p = &rgba[(size_t(y) * size_t(fw) + size_t(x)) * 4];
            if (eng::Color4B(p[0], p[1], p[2], p[3]) != kMissedRingColour) continue;
            const eng::Vec2 at(float(x) + 0.5f, float(fh - y) - 0.5f);  // one design point per pixel, y up
            (left.containsPoint(at) || right.containsPoint(at) ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 0);  // the rings are there, a quarter of each
    EXPECT_EQ(outside, 0);
    battle_fixture::screenshot("battle_reveal_corners");
}

TEST_F(BattleRevealTest, AfterTheRevealAClockPropStillContinuesTheSameLevel) {
    DataManager::getInstance()->setTimeProps(2);
    BattleFaied* fail = failAfterFindingTwo();
    ASSERT_NE(fail, nullptr);
    battle_fixture::tap(buttonCentre(fail->getShowMissedButton()));
    battle_fixture::step(kOpenTicks + kHoldTicks + kCloseTicks + 2);
    ASSERT_TRUE(fail->isVisible());
    EXPECT_EQ(DataManager::getInstance()->getTimeProps(), 2);

    battle_fixture::tap(buttonCentre(fail->getContinueButton()));
    runToCountdown();
    EXPECT_EQ(timeLeft(), 10);
    EXPECT_EQ(DataManager::getInstance()->getTimeProps(), 1);
    EXPECT_EQ(battle->getPoints().size(), 3u);  // the same copy, the same differences left
    EXPECT_EQ(ringsOn(battle->getLeftImg()), 0);
}

}  // namespace
