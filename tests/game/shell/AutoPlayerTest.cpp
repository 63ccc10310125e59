// SPDX-License-Identifier: MIT
#include "shell/AutoPlayer.h"

#include <gtest/gtest.h>

#include "dialogs/BattleFaied.h"
#include "game/battle/BattleTestSupport.h"
#include "kit/MainControl.h"
#include "state/DataManager.h"

namespace {

// Lets the bot play real battles and checks when it taps, what it taps and how it answers the win
// and fail dialogs. Each pass of play() gives the bot its look and then runs one engine frame, so
// a tap takes effect in the frame that follows it. Stepping through battle_fixture directly leaves
// the bot out, which lets a test bring the battle to a chosen state before the bot may react.
class AutoPlayerTest : public BattleTest {
protected:
    // The bot looks before each frame, as the desktop program's hook does.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            bot.update(1.0f / 32);
            battle_fixture::step(1);
        }
    }
    BattleFaied* failDialogOf() const {
        for (eng::Node* child : battle->getChildren()) {
            if (auto* d = dynamic_cast<BattleFaied*>(child)) return d;
        }
        return nullptr;
    }
    AutoPlayer bot;
};

TEST_F(AutoPlayerTest, WaitsForTheCountdownThenWinsAndPressesNextLevel) {
    startBattle(0);
    while (!battle->isBattleRunning()) {
        play(1);
        ASSERT_EQ(bot.getTapCount(), 0);  // nothing to tap during the opening
    }
    int frames = 0;
    while (!battle->getChildByTag(BattleLayer::kTagWinDialog) && frames < 32 * 8) {
        play(1);
        ++frames;
    }
    ASSERT_NE(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    EXPECT_EQ(bot.getTapCount(), 5);  // one tap a second, each a find
    // Five taps a second apart span 4 * 32 = 128 frames; the other 17 are the wait before the
    // first tap and the delay from the last find to the dialog.
    EXPECT_NEAR(frames, 4 * 32 + 17, 2);
    // The clock drops 0.25 every 8 frames, and the integer division counts whole drops only: 145
    // frames give 18 drops, so 175.5 is left.
    EXPECT_FLOAT_EQ(timeLeft(), 180 - 0.25f * (frames / 8));  // nothing lost to misses
    while (battle->getChildByTag(BattleLayer::kTagWinDialog) && frames < 32 * 12) {
        play(1);
        ++frames;
    }
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    EXPECT_EQ(battle->getIndex(), 1);
    // The sixth tap is the press on the dialog's button.
    EXPECT_EQ(bot.getTapCount(), 6);
}

// A level with nothing to find is passed by itself: the bot answers its win and plays on.
TEST_F(AutoPlayerTest, GetsPastALevelWithNothingToFind) {
    battle_fixture::setPoints(0, "");
    startBattle(0);
    int frames = 0;
    while (battle->getIndex() == 0 && frames < 32 * 10) {
        play(1);
        ++frames;
    }
    battle_fixture::setPoints(0, battle_fixture::kFivePoints);
    EXPECT_EQ(battle->getIndex(), 1) << "still at the first level after " << frames << " frames";
    EXPECT_EQ(failDialogOf(), nullptr);
}

TEST_F(AutoPlayerTest, AnswersTheFailDialogWithReplay) {
    startBattle(1);
    runToCountdown();
    battle->getTimerBar()->setTime(0.25f, false);
    // Eight frames use up the last 0.25 on the clock and 20 more bring up the dialog. The bot is
    // not updated here, so it cannot answer before the check.
    battle_fixture::step(8 + 20);
    ASSERT_NE(failDialogOf(), nullptr);
    const int variant = battle->getVariant();
    play(48);
    EXPECT_EQ(failDialogOf(), nullptr);
    EXPECT_EQ(battle->getIndex(), 1);
    runToCountdown();
    // A replay shows the other of the two variants, 1 or 2.
    EXPECT_EQ(battle->getVariant(), variant == 1 ? 2 : 1);
}

TEST_F(AutoPlayerTest, TapsTheCentreOfTheFirstDifferenceOnAlternatePictures) {
    startBattle(0);
    runToCountdown();
    eng::Vec2 first, second;
    // No frame runs between the two calls, so nothing is found and both aim at the same first
    // point, once on each picture.
    ASSERT_TRUE(bot.nextTap(battle, first));
    ASSERT_TRUE(bot.nextTap(battle, second));
    const DifPointData& p = battle->getPoints().front();
    EXPECT_EQ(first, centreOf(p, false));
    EXPECT_EQ(second, centreOf(p, true));
}

}  // namespace
