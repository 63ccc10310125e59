// SPDX-License-Identifier: MIT
// The single-player battle's relaxed mode, the seconds beside the bar, the "+10 s" of a clock
// prop, the first-play hint and what a win keeps (best stars, a progress never lowered).
#include <gtest/gtest.h>

#include <cstdio>

#include "data/Chapter.h"
#include "dialogs/BattleWin.h"
#include "game/battle/BattleTestSupport.h"
#include "progress/BestStars.h"
#include "progress/PlayerOptions.h"
#include "state/SaveFile.h"

namespace {

// Plays single-player battles and checks what the options change in them and what a win leaves
// behind in the save file and the best-stars store. reachLevel() puts a known record in place,
// winLevel() plays a level up to its win dialog, and savedIndex() reads the record back from disk.
// The options live in a singleton shared by the tests, so SetUp and TearDown put the hint and the
// relaxed mode into a known state around each one.
const eng::Vec2 kClockButton(1030, 697);

class BattleKeepTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        PlayerOptions::getInstance()->setHintShown(true);  // only the hint's own test waits for it
    }
    void TearDown() override {
        // Left on, the relaxed mode would take the clock away from the battles of later tests.
        PlayerOptions::getInstance()->setRelaxed(false);
        BattleTest::TearDown();
    }
    // The set's record in history.dat: the level it starts at.
    int savedIndex() const {
        // A record is three 4-byte integers: set id, version, level index. The index therefore
        // starts at byte 8 and needs 12 bytes to be there; a shorter file gives -1, which no
        // expected level equals. Only the first record is read.
        std::vector<uint8_t> bytes;
        save_file::readAll(battle_fixture::install().dataDir + "/history.dat", bytes);
        return bytes.size() >= 12 ? save_file::getInt32(&bytes[8]) : -1;
    }
    void reachLevel(int index) {
        const std::string history = battle_fixture::install().dataDir + "/history.dat";
        // Opening with "wb" empties the file. The manager is then loaded from the empty file
        // before the new record is written, so the file holds this one record only.
        std::fclose(std::fopen(history.c_str(), "wb"));
        DataManager::getInstance()->laodSaveFile(XmlCache::instance()->sunModelMap);
        DataManager::getInstance()->wirteSaveFile({battle_fixture::kSetId, set()->getVersion(), index});
    }
    void winLevel(int level) {
        startBattle(level);
        runToCountdown();
        findAll();
        // A found difference's rings take 17 ticks to close, and the win dialog comes when the
        // last pair has closed. A failed ASSERT here leaves this helper only; the calling test
        // goes on.
        battle_fixture::step(17);
        ASSERT_NE(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    }
};

TEST_F(BattleKeepTest, RelaxedHasNoClockAndAMissCostsNothingButShowsItsMark) {
    PlayerOptions::getInstance()->relaxForThisRun();
    ASSERT_NE(startBattle(), nullptr);
    EXPECT_TRUE(battle->isRelaxed());
    EXPECT_FALSE(battle->getTimerBar()->isVisible());
    EXPECT_NE(battle->getChildByTag(BattleLayer::kTagRelaxedBadge), nullptr);
    EXPECT_FALSE(battle->getChildByTag(BattleLayer::kTagTimeProps)->isVisible());
    runToCountdown();
    ASSERT_TRUE(battle->isBattleRunning());
    EXPECT_FALSE(battle->isScheduled("battle_down_time"));

    battle_fixture::step(32 * 20);
    // onPicture() counts Y from the bottom, so 520 of 540 is 20 below the top edge. The nearest
    // difference has its centre at x = 100, which is 80 points away.
    battle_fixture::tap(onPicture(battle->getLeftImg(), 20, 520));  // no difference there
    battle_fixture::tap(onPicture(battle->getLeftImg(), 30, 510));
    // With a clock, 20 s and two misses at 36 s each would have left 180 - 20 - 72 = 88.
    EXPECT_FLOAT_EQ(timeLeft(), 180);
    EXPECT_TRUE(battle->getLeftErrorBack()->isVisible());
    battle_fixture::step(32 * 20);
    EXPECT_TRUE(battle->isBattleRunning());
}

TEST_F(BattleKeepTest, ARelaxedWinAdvancesTheSetAndShowsTheWinDialogWithoutStars) {
    PlayerOptions::getInstance()->relaxForThisRun();
    reachLevel(0);
    winLevel(0);
    auto* win = dynamic_cast<BattleWin*>(battle->getChildByTag(BattleLayer::kTagWinDialog));
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(win->getStar(i), nullptr);
        EXPECT_FALSE(win->getStar(i)->isVisible());
    }
    EXPECT_EQ(savedIndex(), 1);
    const auto best = BestStars::getInstance()->find(battle->getChapter()->getId());
    ASSERT_TRUE(best);
    // The level gets an entry although it was played without a clock; kNoTime marks that there is
    // no time to compare.
    EXPECT_EQ(best->tenths, BestStars::kNoTime);
}

TEST_F(BattleKeepTest, TheChallengeAndTwoPlayerModesKeepTheirClockWhenRelaxedIsChosen) {
    PlayerOptions::getInstance()->relaxForThisRun();
    // The endless modes draw from allChapters, while the fixture registers its chapters in
    // chapterMap only. This lends them level 0's chapter, whose files exist.
    battle_fixture::DrawnChapters drawn({XmlCache::instance()->chapterMap.at(battle_fixture::kSetId * 100)});
    for (SceneId mode : {SCENE_CHALLEGE, SCENE_TWO_PLAYER}) {
        MainControl::getInstance()->changeScene(mode);
        ASSERT_EQ(MainControl::getInstance()->getCurSceneId(), mode);
        auto* endless = dynamic_cast<BattleLayer*>(MainControl::getInstance()->getCurScene()->getLayer());
        ASSERT_NE(endless, nullptr);
        EXPECT_FALSE(endless->isRelaxed());
        // A mode without a timer bar passes; only a hidden bar fails.
        EXPECT_TRUE(endless->getTimerBar() == nullptr || endless->getTimerBar()->isVisible());
    }
}

TEST_F(BattleKeepTest, WinningAnEarlierLevelAgainKeepsTheLevelReached) {
    // Winning level 0 would by itself save 1. The record must stay at 2, both in the file and in
    // the manager's memory.
    reachLevel(2);
    winLevel(0);
    EXPECT_EQ(savedIndex(), 2);
    EXPECT_EQ(DataManager::getInstance()->getSaveData(battle_fixture::kSetId).index, 2);
}

TEST_F(BattleKeepTest, AWinKeepsTheBestStarsAndTimeOfItsLevel) {
    winLevel(1);
    const auto best = BestStars::getInstance()->find(battle->getChapter()->getId());
    ASSERT_TRUE(best);
    EXPECT_EQ(best->stars, 5);  // found at once
    EXPECT_GE(best->tenths, 0);
    // 100 tenths are 10 s, the longest time that still earns five stars.
    EXPECT_LE(best->tenths, 100);
}

TEST_F(BattleKeepTest, TheSecondsLeftShowBesideTheBarAndAClockPropFloatsPlusTen) {
    startBattle();
    runToCountdown();
    ASSERT_NE(battle->getSecondsLabel(), nullptr);
    EXPECT_EQ(battle->getSecondsLabel()->getString(), "180");
    // The clock drops 0.25 s every 8 ticks, so 97 ticks contain twelve drops: 180 - 3 = 177
    // exactly. The label rounds up, so one drop fewer would fail.
    battle_fixture::step(32 * 3 + 1);  // 177 s and a quarter would still show 178
    EXPECT_EQ(battle->getSecondsLabel()->getString(), "177");

    battle_fixture::tap(kClockButton);
    auto* bonus = dynamic_cast<eng::Label*>(battle->getChildByTag(BattleLayer::kTagTimeBonus));
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->getString(), "+10秒");
    const float startY = bonus->getPositionY();
    battle_fixture::step(16);
    EXPECT_GT(bonus->getPositionY(), startY);
    battle_fixture::step(32);
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagTimeBonus), nullptr);
}

TEST_F(BattleKeepTest, TheFirstPlayHintPointsAtADifferenceAfterEightSecondsOnceAndAFindEndsIt) {
    PlayerOptions::getInstance()->setHintShown(false);
    startBattle();
    runToCountdown();
    // 254 ticks, two short of the 256 that make 8 s.
    battle_fixture::step(32 * 8 - 2);
    EXPECT_FALSE(battle->isHintShowing());
    battle_fixture::step(2);
    ASSERT_TRUE(battle->isHintShowing());
    // Taken as a copy, because the find below removes the point from the battle's list.
    const DifPointData first = battle->getPoints().front();
    eng::Node* hand = battle->getLeftImg()->getChildByTag(BattleLayer::kTagHint);
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->getPositionX(), first.x, 10);
    // Asks a newly made object instead of the singleton, so the answer has to come from what was
    // stored.
    EXPECT_TRUE(PlayerOptions().hintShown());  // remembered at once

    battle_fixture::tap(centreOf(first));
    battle_fixture::step(1);
    EXPECT_FALSE(battle->isHintShowing());
    EXPECT_EQ(battle->getLeftImg()->getChildByTag(BattleLayer::kTagHint), nullptr);

    startBattle(1);  // the next level waits as long without a hint
    runToCountdown();
    battle_fixture::step(32 * 10);
    EXPECT_FALSE(battle->isHintShowing());
}

TEST_F(BattleKeepTest, AFindInTheFirstEightSecondsMeansNoHintEver) {
    PlayerOptions::getInstance()->setHintShown(false);
    startBattle();
    runToCountdown();
    battle_fixture::tap(centreOf(battle->getPoints().front()));
    // Ten seconds go well past the eight-second mark at which the hint would have come.
    battle_fixture::step(32 * 10);
    EXPECT_FALSE(battle->isHintShowing());
    EXPECT_TRUE(PlayerOptions::getInstance()->hintShown());
}

}  // namespace
