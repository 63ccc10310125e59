// SPDX-License-Identifier: MIT
// The bot in the endless modes: it misses now and then so their clocks run out, answers the
// challenge result with "play again", and plays both sides of a match with two fingers.
#include <gtest/gtest.h>

#include <set>

#include "challenge/ChallegeBattle.h"
#include "challenge/ChallegeResult.h"
#include "game/challenge/EndlessModeFixture.h"
#include "shell/AutoPlayer.h"
#include "twoplayer/BattleTwoPlayer.h"
#include "twoplayer/TwoPlayerBattle.h"

namespace {

class AutoPlayerModesTest : public EndlessModeTest {
protected:
    // The bot looks before each frame, as the desktop program's hook does; the fingers it
    // used are collected from the taps it plans.
    bool playUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            const int before = bot.getTapCount();
            bot.update(1.0f / 32);
            if (bot.getTapCount() != before) fingers.insert(bot.getTouchId());
            battle_fixture::step(1);
        }
        return done();
    }
    BattleLayer* current() const {
        return dynamic_cast<BattleLayer*>(MainControl::getInstance()->getCurScene()->getLayer());
    }

    AutoPlayer bot;
    std::set<int> fingers;
};

TEST_F(AutoPlayerModesTest, PlaysAChallengeRunToItsEndAndStartsTheNext) {
    auto* run = start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(playUntil([&] { return run->getChildByTag(ChallegeBattle::kTagResultDialog) != nullptr; }, 32 * 120));
    EXPECT_GT(run->getScore(), 5);  // more than one pair
    EXPECT_EQ(DataManager::getInstance()->getRecord(), run->getScore());
    EXPECT_EQ(recordOnDisk(), run->getScore());
    ASSERT_TRUE(playUntil([&] { return current() != run; }, 32 * 3));
    auto* next = dynamic_cast<ChallegeBattle*>(current());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getScore(), 0);
    EXPECT_EQ(fingers, std::set<int>{AutoPlayer::kTouchId});
}

TEST_F(AutoPlayerModesTest, PlaysBothSidesOfAMatchWithTwoFingersUntilTheResult) {
    auto* match = start<TwoPlayerBattle>(SCENE_TWO_PLAYER);
    ASSERT_NE(match, nullptr);
    auto result = [&] { return match->getChildByTag(TwoPlayerBattle::kTagResultDialog) != nullptr; };
    ASSERT_TRUE(playUntil(result, 32 * 120));
    EXPECT_GT(match->getPlayer1Score(), 0);
    EXPECT_GT(match->getPlayer2Score(), 0);
    EXPECT_EQ(match->getTimerBar()->getCurTime(), 0);
    EXPECT_EQ(match->getPlayer2Bar()->getCurTime(), 0);
    EXPECT_EQ(fingers, (std::set<int>{AutoPlayer::kTouchId, AutoPlayer::kTouchId + 1}));
    // The players choose what comes next.
    const int taps = bot.getTapCount();
    playUntil([] { return false; }, 32 * 3);
    EXPECT_EQ(bot.getTapCount(), taps);
    EXPECT_EQ(current(), match);
}

}  // namespace
