// SPDX-License-Identifier: MIT
// A challenge run frame by frame: the panels, the score and the record, the refill after a
// pair, the random pairs, the end in the result dialog and the dialog's answers.
#include "challenge/ChallegeBattle.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "challenge/ChallegeResult.h"
#include "dialogs/BattlePause.h"
#include "engine/base/Clock.h"
#include "game/challenge/EndlessModeFixture.h"
#include "ui/UiText.h"

namespace {

// Plays challenge runs with taps and stepped frames, then reads the outcome from the battle layer,
// its timer bar, the result dialog and the record on disk. A test starts a run and waits for the
// countdown before its first find, because the clock stands at 0 until the bar has filled. The
// helpers finish pairs or shorten the clock, so that a test need not sit through 300 seconds. They
// all work on the fixture's battle pointer, which has to be set again when a replay brings a new
// layer.
const eng::Vec2 kPauseButton(1270, 699);

class ChallegeBattleTest : public EndlessModeTest {
protected:
    // Gives null when the current layer is not a challenge.
    ChallegeBattle* run() { return dynamic_cast<ChallegeBattle*>(battle); }
    float timeLeft() const { return battle->getTimerBar()->getCurTime(); }
    // Reads from the thousands down to the units, so a score of 12 comes out as "0012" with its
    // leading zeros.
    std::string digits() const {
        auto* c = dynamic_cast<ChallegeBattle*>(battle);
        std::string s;
        for (int place = 3; place >= 0; --place) s += c->getDigitLabel(place)->getString();
        return s;
    }
    // Finds every difference of the pair shown and waits for the next pair's countdown.
    void finishPair() {
        while (!battle->getPoints().empty()) findOne();
        // A failed ASSERT inside these void helpers returns from the helper alone, so the calling
        // test goes on with the failure recorded.
        waitForNextPair();
    }
    // The old pair still counts as running while its last rings close. The first wait lets it
    // stop, so that the second one looks for the new pair's countdown and not the old one's.
    void waitForNextPair() {
        ASSERT_GE(stepUntil([this] { return !battle->isBattleRunning(); }), 0);
        ASSERT_GE(runToCountdown(), 0);
    }
    // The pair's last difference found so that its rings close with exactly `left` on the
    // clock: the countdown takes two quarter seconds during the 17 ticks of the rings when
    // the tap comes just after one of its ticks.
    void finishPairWith(float left) {
        while (battle->getPoints().size() > 1) findOne();
        // Lines the tap up with the countdown, which ticks every 8 frames. Just after a tick, the
        // next two come 8 and 16 frames later, both within the 17 of the rings. Just before a
        // tick, they would fall at 1, 9 and 17, and a third quarter second would be lost.
        const float before = timeLeft();
        ASSERT_GE(stepUntil([&] { return timeLeft() != before; }), 0);
        // For a left of 100 the clock is set to 100.5, and the two ticks during the rings bring it
        // to 100.
        battle->getTimerBar()->setTime(left + 0.5f, false);
        findOne();
        // Stops here without waiting for the next countdown, so the caller can still look at the
        // refill before it has run.
        ASSERT_GE(stepUntil([this] { return !battle->isBattleRunning(); }), 0);
        ASSERT_FLOAT_EQ(timeLeft(), left);
    }
    // Null until the dialog is up, which is what the waits below test for.
    ChallegeResult* result() const {
        return dynamic_cast<ChallegeResult*>(battle->getChildByTag(ChallegeBattle::kTagResultDialog));
    }
    // Empties the clock and waits for the dialog.
    ChallegeResult* runOut() {
        // A quarter second is one countdown tick, so the clock empties by its normal path within 8
        // frames, well inside the 20 allowed below.
        battle->getTimerBar()->setTime(0.25f, false);
        stepUntil([this] { return result() != nullptr; }, 20);
        battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past the result's tap guard
        return result();
    }
};

TEST_F(ChallegeBattleTest, ANewRunShowsTheStoredRecordAndAZeroCounterAndFillsTo300) {
    writeRecord(20);
    ASSERT_NE(start<ChallegeBattle>(SCENE_CHALLEGE), nullptr);
    EXPECT_EQ(run()->getRecordLabel()->getString(), "20");
    EXPECT_EQ(digits(), "0000");
    EXPECT_EQ(timeLeft(), 0);
    ASSERT_NE(battle->getChapter(), nullptr);
    EXPECT_EQ(battle->getSunModel(), nullptr);  // a chapter of its own, no chapter set
    ASSERT_GE(runToCountdown(), 0);
    EXPECT_EQ(timeLeft(), 300);
    EXPECT_EQ(battle->getTimerBar()->getAllTime(), 300);
    // Other tests build on five differences a pair: two finished pairs make a score of 10, eight
    // make 40.
    EXPECT_EQ(battle->getPoints().size(), 5u);
    // The digits stand at 32, 87, 142 and 197 of the score panel, thousands first.
    for (int place = 0; place < 4; ++place) {
        EXPECT_FLOAT_EQ(run()->getDigitLabel(place)->getPositionX(), float((3 - place) * 55 + 32));
    }
    battle_fixture::screenshot("challenge_run_1334x750");
}

TEST_F(ChallegeBattleTest, OnA2To1ScreenThePanelsFollowTheWiderDesignArea) {
    battle_fixture::setUpView(2160, 1080);  // design area 1500 x 750
    battle_fixture::install();
    ASSERT_NE(start<ChallegeBattle>(SCENE_CHALLEGE), nullptr);
    ASSERT_GE(runToCountdown(), 0);
    // 1500 / 1334 is about 1.1244, which moves the score panel from 720 to about 809.6 and the
    // record panel from 910 to about 1023.2. The bar stays on the middle, at 750.
    const float scaleX = 1500.0f / 1334;
    eng::Node* score = run()->getDigitLabel(0)->getParent();
    eng::Node* record = run()->getRecordLabel()->getParent();
    EXPECT_NEAR(score->getPositionX(), 720 * scaleX, 0.01f);
    EXPECT_NEAR(record->getPositionX(), 910 * scaleX, 0.01f);
    EXPECT_NEAR(battle->getTimerBar()->getPositionX(), 750, 0.01f);
    findOne(true);
    EXPECT_EQ(digits(), "0001");
    battle_fixture::step(20);
    battle_fixture::screenshot("challenge_run_2160x1080");
    // The other tests tap and measure in 1334 x 750, the pause button's position among them.
    battle_fixture::setUpView(1334, 750);
}

TEST_F(ChallegeBattleTest, TheTwelfthFindShows0012AndWritesTheRecordAtOnceWhileTheLabelKeepsTheOld) {
    writeRecord(11);
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    finishPair();
    finishPair();
    EXPECT_EQ(run()->getScore(), 10);
    // The eleventh find only equals the stored 11, so the twelfth is the first that can raise the
    // record.
    findOne();
    EXPECT_EQ(digits(), "0011");
    EXPECT_EQ(recordOnDisk(), 11);
    findOne();
    EXPECT_EQ(digits(), "0012");
    EXPECT_EQ(DataManager::getInstance()->getRecord(), 12);
    EXPECT_EQ(recordOnDisk(), 12);  // at the find itself, not at the end of the run
    // The label keeps the record the run began with, although the stored one has moved on.
    EXPECT_EQ(run()->getRecordLabel()->getString(), "11");
}

TEST_F(ChallegeBattleTest, AFinishedPairRefillsBy4Point7SecondsUpTo300) {
    // 100 + 4.7 gives 104.7, while 298 + 4.7 would be 302.7 and is cut to the total of 300.
    const struct { float left, refilled; } cases[] = {{100, 104.7f}, {298, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        start<ChallegeBattle>(SCENE_CHALLEGE);
        ASSERT_GE(runToCountdown(), 0);
        const int firstPick = run()->getLastPick();
        finishPairWith(c.left);
        // The target is already known when the pair stops, before the bar has moved towards it.
        EXPECT_FLOAT_EQ(battle->getTargetTime(), c.refilled);
        // Curtains close, the next pair comes, the bar refills while the clock stands.
        EXPECT_TRUE(battle->isScheduled("closeAction"));
        ASSERT_GE(runToCountdown(), 0);
        EXPECT_FLOAT_EQ(timeLeft(), c.refilled);
        EXPECT_NE(run()->getLastPick(), firstPick);
        EXPECT_EQ(battle->getPoints().size(), 5u);
        EXPECT_EQ(run()->getScore(), 5);
        EXPECT_EQ(result(), nullptr);
    }
}

TEST_F(ChallegeBattleTest, ConsecutivePairsNeverShareAChapter) {
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    std::vector<Chapter*> played{battle->getChapter()};
    for (int pair = 0; pair < 8; ++pair) {
        finishPair();
        played.push_back(battle->getChapter());
    }
    // Only neighbours are compared, since a chapter may come back later in the run.
    for (size_t i = 1; i < played.size(); ++i) {
        ASSERT_NE(played[i], nullptr);
        EXPECT_NE(played[i], played[i - 1]) << "pair " << i;
    }
    EXPECT_EQ(run()->getScore(), 40);
}

// The next pair is drawn in the second its last find closes: the copy must not come from a
// generator seeded again in that second, or with an even count of chapters each chapter
// would always show the same one of its two copies.
TEST_F(ChallegeBattleTest, EveryChapterOfARunShowsBothItsCopies) {
    const std::vector<Chapter*> levels = XmlCache::instance()->allChapters;
    // Four entries make the count even, and the first chapter stands in the list twice, at 0 and
    // 3. The copies are therefore gathered by index and not by chapter pointer.
    chapters.set({levels[0], levels[1], levels[2], levels[0]});
    // With the clock held on one second, a generator seeded from the time would restart with the
    // same numbers for each pair.
    eng::sys::pinClock(1700000000);
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    std::map<int, std::set<int>> copies;  // chapter index -> the copies it showed
    for (int pair = 0; pair < 24; ++pair) {
        // Noted before the pair is finished, because finishPair leaves the next chapter and copy
        // in place. The 24 pairs average six for each index, leaving room for both copies to turn
        // up.
        copies[run()->getLastPick()].insert(battle->getVariant());
        finishPair();
    }
    eng::sys::unpinClock();
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(copies[index], (std::set<int>{1, 2})) << "chapter " << index;
    }
}

TEST_F(ChallegeBattleTest, RetryFromThePauseStartsANewRunAtZero) {
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    findOne();
    findOne();
    ASSERT_EQ(run()->getScore(), 2);
    battle_fixture::tap(kPauseButton);
    eng::Node* pause = battle->getChildByTag(BattleLayer::kTagPauseDialog);
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(battle->isBattleRunning());
    // Kept for its address alone, to tell the new layer from the old one, which the replay has
    // replaced.
    BattleLayer* old = battle;
    battle_fixture::tap(centre(findByTag(pause, DIALOG_REPLAY)));
    battle_fixture::step(1);
    auto* fresh = dynamic_cast<ChallegeBattle*>(MainControl::getInstance()->getCurScene()->getLayer());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), MainControl::getInstance()->getCurScene());
    // digits() and runToCountdown() work through this pointer, so it must name the new layer
    // before either is called.
    battle = fresh;
    EXPECT_EQ(fresh->getScore(), 0);
    EXPECT_EQ(digits(), "0000");
    ASSERT_GE(runToCountdown(), 0);
    EXPECT_EQ(timeLeft(), 300);
}

TEST_F(ChallegeBattleTest, PauseAndContinueKeepTheClockAndTheRun) {
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    findOne();
    battle_fixture::tap(kPauseButton);
    const float paused = timeLeft();
    // 64 frames would be eight countdown ticks, or two seconds, if the clock were still running.
    battle_fixture::step(64);
    EXPECT_EQ(timeLeft(), paused);
    battle_fixture::tap(centre(findByTag(battle->getChildByTag(BattleLayer::kTagPauseDialog), DIALOG_CONTINUE)));
    EXPECT_TRUE(battle->isBattleRunning());
    // Eight frames in a row hold exactly one countdown tick, so a quarter second goes wherever in
    // its period the clock was paused.
    battle_fixture::step(8);
    EXPECT_FLOAT_EQ(timeLeft(), paused - 0.25f);
    EXPECT_EQ(run()->getScore(), 1);
}

TEST_F(ChallegeBattleTest, AnEmptyClockOpensTheResultAtOnceWithItsTitle) {
    const struct {
        int stored, finds;
        const char* title;
        const char* record;
    } cases[] = {{20, 7, "\u7eaa\u5f55", "20"}, {3, 5, "\u65b0\u7eaa\u5f55", "5"}, {0, 0, "\u7eaa\u5f55", "0"}};
    // The title changes only when the finds beat the stored record: 5 against 3 does, 7 against 20
    // does not, and 0 against 0 is a tie and no new record.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finds);
        writeRecord(c.stored);
        start<ChallegeBattle>(SCENE_CHALLEGE);
        ASSERT_GE(runToCountdown(), 0);
        for (int i = 0; i < c.finds; ++i) {
            // Seven finds reach into a second pair, so the sixth has to wait for it. Checked
            // before a find and not after, this leaves the run of five on its first pair, with the
            // last rings still closing when the clock runs out.
            if (battle->getPoints().empty()) waitForNextPair();
            findOne();
        }
        ChallegeResult* dialog = runOut();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(timeLeft(), 0);
        eng::Node* root = dialog->getLayoutRoot();
        eng::Node* panel = root->getChildByTag(ChallegeResult::kTagRecordPanel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(textOf(panel->getChildByName("Text_1")), c.record);
        EXPECT_EQ(textOf(panel->getChildByName("new_record_back_3")->getChildByName("Text_2")), c.title);
        EXPECT_EQ(textOf(root->getChildByName("challege_cur_back_4")->getChildByName("Text_3")),
                  std::to_string(c.finds));
        if (c.finds == 5) battle_fixture::screenshot("challenge_result_1334x750");
    }
}

TEST_F(ChallegeBattleTest, TheClockRunningOutDuringTheLastRingStartsNoPairUnderTheResult) {
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    while (battle->getPoints().size() > 1) findOne();
    const float before = timeLeft();
    ASSERT_GE(stepUntil([&] { return timeLeft() != before; }), 0);
    // The tap comes just after a tick, so the clock empties 8 frames later, while the last find's
    // rings need 17. The dialog thus opens before the pair would normally end.
    battle->getTimerBar()->setTime(0.25f, false);
    findOne();
    ASSERT_GE(stepUntil([this] { return result() != nullptr; }, 10), 0);
    EXPECT_GT(battle->getSuccMarkCount(), 0u);  // the rings still close
    // Goes well past the end of the rings, the moment at which a finished pair would otherwise
    // close the curtains for the next one.
    battle_fixture::step(60);
    EXPECT_EQ(battle->getSuccMarkCount(), 0u);
    EXPECT_FALSE(battle->isScheduled("closeAction"));
    EXPECT_FALSE(battle->isBattleRunning());
    EXPECT_EQ(timeLeft(), 0);
    // result() hands back a single child, so a second dialog would go unnoticed without this
    // count.
    int dialogs = 0;
    for (eng::Node* child : battle->getChildren()) dialogs += dynamic_cast<ChallegeResult*>(child) != nullptr;
    EXPECT_EQ(dialogs, 1);
    // The fifth find counts although the clock ran out before its rings had closed.
    EXPECT_EQ(run()->getScore(), 5);
}

TEST_F(ChallegeBattleTest, TheResultSharesInPlaceAndPlaysAgainAsANewRun) {
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    findOne();
    ChallegeResult* dialog = runOut();
    ASSERT_NE(dialog, nullptr);
    eng::Node* root = dialog->getLayoutRoot();
    battle_fixture::tap(centre(root->getChildByName("Button_1")));
    battle_fixture::step(1);
    // The same pointer shows that the dialog was neither closed nor replaced by another.
    EXPECT_EQ(result(), dialog);  // sharing leaves it open
    BattleLayer* old = battle;
    battle_fixture::tap(centre(root->getChildByName("Button_3")));
    battle_fixture::step(1);
    auto* fresh = dynamic_cast<ChallegeBattle*>(MainControl::getInstance()->getCurScene()->getLayer());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->getScore(), 0);
}

TEST_F(ChallegeBattleTest, TheResultsMainMenuAndTheBackButtonLeaveForTheMainMenu) {
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    ChallegeResult* dialog = runOut();
    ASSERT_NE(dialog, nullptr);
    battle_fixture::tap(centre(dialog->getLayoutRoot()->getChildByName("Button_2")));
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_WELCOM);
}

TEST_F(ChallegeBattleTest, TheResultShowsWhatThePairOnScreenStillHadThenComesBackWorking) {
    writeRecord(4);
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    findOne();
    findOne();
    battle_fixture::step(18);  // the rings close
    // Zoomed in on purpose, so that the scale of 1 checked during the reveal has to come from the
    // reveal itself.
    battle->zoomAround(centreOf(battle->getPoints().front()), 2);
    ChallegeResult* dialog = runOut();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getShowMissedButton(), nullptr);
    // A copy of the three differences left from five, which still holds whatever the battle does
    // with its own list.
    const std::vector<DifPointData> missed = battle->getPoints();
    ASSERT_EQ(missed.size(), 3u);
    // Read before the reveal, to show at the end that neither the reveal nor the tap during it
    // writes a record.
    const int record = recordOnDisk();
    Chapter* pair = battle->getChapter();
    auto ringsOn = [](eng::Sprite* picture) {
        int n = 0;
        for (eng::Node* c : picture->getChildren()) n += c->getTag() == BattleLayer::kTagMissedRing;
        return n;
    };

    battle_fixture::tap(centre(dialog->getShowMissedButton()));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(result(), dialog);  // hidden, not closed
    battle_fixture::step(2);
    EXPECT_FLOAT_EQ(battle->getZoom().scale(), 1);  // every difference in view
    EXPECT_EQ(ringsOn(battle->getLeftImg()), 3);
    EXPECT_EQ(ringsOn(battle->getRightImg()), 3);
    for (const DifPointData& p : missed) EXPECT_EQ(qbtest::pixelAt(centreOf(p, true)), eng::Color4B(255, 210, 60, 255));
    battle_fixture::screenshot("challenge_reveal_1334x750");
    findOne();  // ignored: the run is over
    // At 8 frames to a quarter second this is a little over three seconds, enough for the reveal
    // to end and the dialog to return.
    battle_fixture::step(96 + 12);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(ringsOn(battle->getLeftImg()), 0);
    EXPECT_EQ(battle->getPoints().size(), 3u);
    EXPECT_EQ(battle->getChapter(), pair);  // no next pair under the dialog
    EXPECT_EQ(run()->getScore(), 2);
    EXPECT_EQ(timeLeft(), 0);
    EXPECT_EQ(recordOnDisk(), record);

    // Its buttons work as before: play again starts a new run.
    battle_fixture::tap(centre(dialog->getLayoutRoot()->getChildByName("Button_3")));
    battle_fixture::step(1);
    auto* fresh = dynamic_cast<ChallegeBattle*>(MainControl::getInstance()->getCurScene()->getLayer());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, battle);
}

// Zoom as in the single-player battle; the next pair starts at 1x.
TEST_F(ChallegeBattleTest, TheWheelZoomsAPairAndTheNextStartsAtOneX) {
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    const eng::Vec2 at = centreOf(battle->getPoints().front());
    eng::Director::getInstance()->getEventDispatcher()->dispatchMouseScroll(at, 3);
    // Each of the three wheel steps multiplies the scale by 1.25, and 1.25 cubed is 1.953125,
    // still below the limit of 3.
    EXPECT_NEAR(battle->getZoom().scale(), 1.953125f, 1e-4);
    EXPECT_FLOAT_EQ(battle->getRightImg()->getScale(), battle->getLeftImg()->getScale());
    battle_fixture::tap(centreOf(battle->getPoints().front(), true));
    battle_fixture::step(9);  // a zoomed tap waits for a possible double tap
    EXPECT_EQ(run()->getScore(), 1);
    finishPair();
    // The test never zooms back out, so the scale of 1 comes with the new pair.
    EXPECT_FLOAT_EQ(battle->getZoom().scale(), 1);
    EXPECT_FLOAT_EQ(battle->getLeftImg()->getScale(), 1);
}

TEST_F(ChallegeBattleTest, WithOneChapterTheRunReplaysItAndWithNoneTheModeIsNotEntered) {
    XmlCache* cache = XmlCache::instance();
    // With a single entry the rule against repeating a chapter cannot hold, and the draw has to
    // settle for the same one again.
    cache->allChapters.resize(1);
    start<ChallegeBattle>(SCENE_CHALLEGE);
    ASSERT_GE(runToCountdown(), 0);
    Chapter* only = battle->getChapter();
    finishPair();
    EXPECT_EQ(battle->getChapter(), only);

    cache->allChapters.clear();
    // Leaves the challenge first. If it were still the current scene, a refused change could not
    // be told from a successful one.
    MainControl::getInstance()->changeScene(SCENE_WELCOM);
    battle_fixture::step(1);
    qbtest::LogCapture log;
    MainControl::getInstance()->changeScene(SCENE_CHALLEGE);
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_WELCOM);
    EXPECT_TRUE(log.contains("no chapter"));
}

}  // namespace
