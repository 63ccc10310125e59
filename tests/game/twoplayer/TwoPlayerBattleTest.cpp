// SPDX-License-Identifier: MIT
// A two-player match frame by frame, with one finger per player: the two clocks, the shared
// differences, the misses, the empty clock, the pairs, the pause, the end and its results.
#include "twoplayer/TwoPlayerBattle.h"

#include <gtest/gtest.h>

#include "dialogs/BattlePause.h"
#include "game/challenge/EndlessModeFixture.h"
#include "twoplayer/BattleTwoPlayer.h"
#include "ui/ScreenUtil.h"

namespace {

// A fixed point, not worked out from a node, so it fits only the 1334 x 750 view; the test that
// taps it leaves the view at that size.
const eng::Vec2 kPauseButton(1270, 699);
// Two different touch ids let both players have a finger down at the same time without one touch
// being taken for the other.
constexpr int kFinger1 = 11, kFinger2 = 12;

bool showsPicture(eng::Sprite* sprite, const std::string& file) {
    // One branch of the conditional is a temporary, so the result is a string of its own whose
    // life the reference extends; it does not point into the texture.
    const std::string& path = sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
    return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
}

// Children of a picture showing that file: the finder's marks.
int marksOn(eng::Sprite* picture, const std::string& file) {
    int n = 0;
    // The bool adds 0 or 1. Children that are not sprites become null in the cast and count as 0.
    for (eng::Node* child : picture->getChildren()) n += showsPicture(dynamic_cast<eng::Sprite*>(child), file);
    return n;
}

// Drives a whole match through touches and counted frames. startMatch() brings a new match to its
// running countdown, find() and emptySpot() supply hits and misses for either side, and
// stepUntil() waits for what follows. The helpers go through battle on each call, because every
// start replaces it; bars or labels kept from an earlier match must not be used after that. Many
// tests set the clocks by hand to avoid playing out 240 seconds, and count on a countdown tick
// taking 0.25 seconds off a clock every 8 frames.
class TwoPlayerBattleTest : public EndlessModeTest {
protected:
    // Null when the current battle is of another kind. bar2() uses the result unchecked, so a test
    // has to assert that the match started first.
    TwoPlayerBattle* match() { return dynamic_cast<TwoPlayerBattle*>(battle); }
    TimerBar* bar1() const { return battle->getTimerBar(); }
    TimerBar* bar2() { return match()->getPlayer2Bar(); }
    TwoPlayerBattle* startMatch() {
        // A failed start gives null and skips the run to the countdown, leaving the caller's
        // ASSERT to report it.
        auto* m = start<TwoPlayerBattle>(SCENE_TWO_PLAYER);
        if (m) runToCountdown();
        return m;
    }
    // Player 1 taps the left picture, player 2 the right one.
    void find(int player) { findOne(player == 2, player == 2 ? kFinger2 : kFinger1); }
    // A place of the picture with no difference (the fixture's differences lie on its diagonal).
    eng::Vec2 emptySpot(bool right) const {
        eng::Sprite* picture = right ? battle->getRightImg() : battle->getLeftImg();
        // The spot is given in the picture's own coordinates and then converted, so it stays on
        // the picture wherever the layout puts it.
        return picture->convertToWorldSpace(eng::Vec2(520, 60));
    }
    // Waits for a countdown tick, so that the next 17 ticks of rings hold exactly two.
    void afterCountdownTick() {
        // Player 2's clock is the one watched, so it must be running and not empty. Counted from a
        // tick, the next ones fall on frames 8 and 16 and the third only on 24; from any other
        // moment 17 frames could hold three.
        const float before = bar2()->getCurTime();
        ASSERT_GE(stepUntil([&] { return bar2()->getCurTime() != before; }), 0);
    }
    BattleTwoPlayer* result() const {
        // Null until the match has ended, which makes it usable as a condition for stepUntil().
        return dynamic_cast<BattleTwoPlayer*>(battle->getChildByTag(TwoPlayerBattle::kTagResultDialog));
    }
    eng::Label* tipShown() const {
        // Only direct children of the running scene are looked at, so the score labels, which sit
        // deeper in the battle, are not mistaken for a tip.
        for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* label = dynamic_cast<eng::Label*>(child)) return label;
        }
        return nullptr;
    }
};

TEST_F(TwoPlayerBattleTest, BothClocksFillTo240BesideTheCentreBehindTheirOwnCurtains) {
    // Uses start() and not startMatch(), since the clocks must be seen at 0 before they fill.
    ASSERT_NE(start<TwoPlayerBattle>(SCENE_TWO_PLAYER), nullptr);
    EXPECT_TRUE(showsPicture(battle->getLeftMaster(), "res/battle/two_player_1p.jpg"));
    EXPECT_TRUE(showsPicture(battle->getRightMaster(), "res/battle/two_player_2p.jpg"));
    EXPECT_EQ(match()->getPlayer1Label()->getString(), "0");
    EXPECT_EQ(match()->getPlayer2Label()->getString(), "0");
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagTimeProps), nullptr);  // no props in this mode
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagMagnifier), nullptr);
    EXPECT_EQ(bar1()->getCurTime(), 0);
    EXPECT_EQ(bar2()->getCurTime(), 0);
    ASSERT_GE(stepUntil([this] { return battle->isScheduled("openbar"); }), 0);
    // 25 s a tick: ten ticks (the last one cut at 240), then one to notice.
    const int ticks = stepUntil([this] { return battle->isBattleRunning(); });
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(bar1()->getCurTime(), 240);
    EXPECT_EQ(bar2()->getCurTime(), 240);
    EXPECT_EQ(bar1()->getAllTime(), 240);
    // The bars stand 10 to each side of the centre: 1334 / 2 = 667, giving 657 and 677.
    EXPECT_FLOAT_EQ(bar1()->getPositionX(), 657);
    EXPECT_FLOAT_EQ(bar2()->getPositionX(), 677);
    battle_fixture::step(8);
    EXPECT_EQ(bar1()->getCurTime(), 239.75f);  // both clocks run down together
    EXPECT_EQ(bar2()->getCurTime(), 239.75f);
}

TEST_F(TwoPlayerBattleTest, TwoFingersAtOnceBothScoreAndAHeldFingerBlocksNeitherSide) {
    ASSERT_NE(startMatch(), nullptr);
    // A reference to the live list: found differences drop out of it, so its size and indexes
    // change with each find.
    const std::vector<DifPointData>& points = battle->getPoints();
    // Both places are worked out before the first find, because afterwards index 1 would mean
    // another difference.
    const eng::Vec2 left = centreOf(points[0], false), right = centreOf(points[1], true);
    // Both fingers are down before either lifts, so neither touch may shut out the other.
    battle_fixture::press(left, kFinger1);
    battle_fixture::press(right, kFinger2);
    battle_fixture::release(left, kFinger1);
    battle_fixture::release(right, kFinger2);
    EXPECT_EQ(match()->getPlayer1Score(), 1);
    EXPECT_EQ(match()->getPlayer2Score(), 1);
    // The pair starts with five differences and two are gone.
    EXPECT_EQ(points.size(), 3u);

    // Player 1 rests a finger on the picture; player 2 goes on finding meanwhile.
    const eng::Vec2 resting = centreOf(points[0], false);
    battle_fixture::press(resting, kFinger1);
    // Player 2 takes index 1 both times, so index 0 stays under player 1's resting finger. With
    // three left, the two taps leave exactly that one.
    battle_fixture::tap(centreOf(points[1], true), kFinger2);
    battle_fixture::step(3);
    battle_fixture::tap(centreOf(points[1], true), kFinger2);
    EXPECT_EQ(match()->getPlayer2Score(), 3);
    // The long hold still counts as a tap once the finger lifts, bringing the finds to 2 and 3,
    // all five of the pair.
    battle_fixture::release(resting, kFinger1);
    EXPECT_EQ(match()->getPlayer1Score(), 2);
    EXPECT_EQ(match()->getPlayer1Label()->getString(), "2");
    EXPECT_EQ(match()->getPlayer2Label()->getString(), "3");
}

TEST_F(TwoPlayerBattleTest, FingersSlidingBeforeTheyLiftAreStillTapsForTheSideTheyLiftOn) {
    ASSERT_NE(startMatch(), nullptr);
    const std::vector<DifPointData>& points = battle->getPoints();
    const eng::Vec2 left = centreOf(points[0], false), right = centreOf(points[1], true);
    auto* d = eng::Director::getInstance()->getEventDispatcher();
    // Both fingers slide towards each other at once, as a pinch would.
    battle_fixture::press(left - eng::Vec2(80, 0), kFinger1);
    battle_fixture::press(right + eng::Vec2(80, 0), kFinger2);
    for (int i = 1; i <= 4; ++i) {
        // Each finger starts 80 outside its target and moves 20 a step, through 60, 40 and 20 to
        // 0, so it lifts exactly on the difference.
        d->dispatchTouchMoved(kFinger1, left - eng::Vec2(80 - 20 * i, 0));
        d->dispatchTouchMoved(kFinger2, right + eng::Vec2(80 - 20 * i, 0));
    }
    battle_fixture::release(left, kFinger1);
    battle_fixture::release(right, kFinger2);
    EXPECT_EQ(match()->getPlayer1Score(), 1);
    EXPECT_EQ(match()->getPlayer2Score(), 1);
    // The two fingers closing in must not have zoomed the picture.
    EXPECT_FLOAT_EQ(battle->getLeftImg()->getScale(), 1);

    // A finger put down on player 1's picture and lifted on player 2's is player 2's tap.
    const eng::Vec2 next = centreOf(points[0], true);
    // The press lands where there is no difference. Only the place of the lift decides whose tap
    // it is and whether it hits.
    battle_fixture::press(emptySpot(false), kFinger1);
    d->dispatchTouchMoved(kFinger1, next);
    battle_fixture::release(next, kFinger1);
    EXPECT_EQ(match()->getPlayer1Score(), 1);
    EXPECT_EQ(match()->getPlayer2Score(), 2);
}

TEST_F(TwoPlayerBattleTest, EachFindIsMarkedOnBothPicturesInTheFindersLookAndIsGoneForTheOther) {
    ASSERT_NE(startMatch(), nullptr);
    // Copied, not referenced: the find on the next line takes this entry out of the list.
    const DifPointData first = battle->getPoints().front();
    find(1);
    // Player 2 taps the same difference on the right picture: it is gone, so a miss.
    const float before2 = bar2()->getCurTime(), before1 = bar1()->getCurTime();
    battle_fixture::tap(centreOf(first, true), kFinger2);
    EXPECT_EQ(match()->getPlayer2Score(), 0);
    // A miss costs 36 seconds, taken from the tapper's clock alone.
    EXPECT_FLOAT_EQ(bar2()->getCurTime(), before2 - 36);
    EXPECT_FLOAT_EQ(bar1()->getCurTime(), before1);
    // With the find above, these four make 3 for player 1 and 2 for player 2, which uses up the
    // pair.
    find(1);
    find(2);
    find(1);
    find(2);
    EXPECT_EQ(match()->getPlayer1Label()->getString(), "3");
    EXPECT_EQ(match()->getPlayer2Label()->getString(), "2");
    for (eng::Sprite* picture : {battle->getLeftImg(), battle->getRightImg()}) {
        // Each picture carries the marks of both players, not just those of the player who taps on
        // it.
        EXPECT_EQ(marksOn(picture, "res/twoplayer/tow_battle_1p_text.png"), 3);
        EXPECT_EQ(marksOn(picture, "res/twoplayer/tow_battle_2p_text.png"), 2);
    }
    EXPECT_EQ(battle->getSuccMarkCount(), 10u);  // a ring on each picture per find
    battle_fixture::step(6);
    battle_fixture::screenshot("two_player_match_1334x750");
}

TEST_F(TwoPlayerBattleTest, AWrongTapCostsOnlyTheTapperAndFlashesOnlyTheirPicture) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "player 2" : "player 1");
        // A new match for each side, so the second round starts with full clocks and no error
        // picture left from the first. The bars are fetched after it for the same reason.
        ASSERT_NE(startMatch(), nullptr);
        TimerBar* tapper = right ? bar2() : bar1();
        TimerBar* other = right ? bar1() : bar2();
        const float before = tapper->getCurTime(), otherBefore = other->getCurTime();
        battle_fixture::tap(emptySpot(right), right ? kFinger2 : kFinger1);
        EXPECT_FLOAT_EQ(tapper->getCurTime(), before - 36);
        EXPECT_FLOAT_EQ(other->getCurTime(), otherBefore);
        EXPECT_EQ(battle->getRightErrorBack()->isVisible(), right);
        EXPECT_EQ(battle->getLeftErrorBack()->isVisible(), !right);
        // A miss takes no difference away.
        EXPECT_EQ(battle->getPoints().size(), 5u);
    }
}

TEST_F(TwoPlayerBattleTest, AnEmptyClockGetsATipInsteadOfATurnWhileTheOtherPlaysOnToTheEnd) {
    ASSERT_NE(startMatch(), nullptr);
    // Empties only player 1's clock; player 2's keeps running, so the match is not over.
    bar1()->setTime(0, false);
    // This tap would be a hit if the clock had time left, so the missing point comes from the
    // empty clock alone.
    find(1);
    EXPECT_EQ(match()->getPlayer1Score(), 0);
    EXPECT_EQ(battle->getPoints().size(), 5u);
    eng::Label* tip = tipShown();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getString(), "1\u73a9\u5bb6\u7ed3\u675f");
    for (eng::Label* score : {match()->getPlayer1Label(), match()->getPlayer2Label()}) {
        // The label's parent is compared, so the tip has to keep clear of the whole score panel
        // and not just of its digits.
        EXPECT_FALSE(qbtest::worldBox(tip).intersectsRect(qbtest::worldBox(score->getParent())));
    }
    battle_fixture::tap(emptySpot(false), kFinger1);  // nor does a miss cost anything
    EXPECT_EQ(bar1()->getCurTime(), 0);

    find(2);
    EXPECT_EQ(match()->getPlayer2Score(), 1);
    // Two countdown ticks pass: the empty clock must stay at 0 without going negative, and must
    // not end the match.
    battle_fixture::step(16);
    EXPECT_EQ(bar1()->getCurTime(), 0);
    EXPECT_TRUE(battle->isBattleRunning());
    EXPECT_EQ(result(), nullptr);
    // Half a second is two ticks, 16 frames, so the result has to appear within the 20 allowed.
    bar2()->setTime(0.5f, false);
    ASSERT_GE(stepUntil([this] { return result() != nullptr; }, 20), 0);
    EXPECT_FALSE(battle->isBattleRunning());
    EXPECT_EQ(textOf(result()->getLayoutRoot()->getChildByName("2p_get")), "1");
}

TEST_F(TwoPlayerBattleTest, AFinishedPairResumesBothClocksWhereTheyStopped) {
    ASSERT_NE(startMatch(), nullptr);
    const int firstPick = match()->getLastPick();
    while (battle->getPoints().size() > 1) find(1);
    // Lines the frames up with the countdown before the last find, so that the time lost while its
    // rings play is known.
    afterCountdownTick();
    // The clocks get different values so that a mix-up would show. Two ticks pass before the
    // battle stops: 100.5 - 0.5 = 100 and 60.5 - 0.5 = 60.
    bar1()->setTime(100.5f, false);
    bar2()->setTime(60.5f, false);
    find(2);
    ASSERT_GE(stepUntil([this] { return !battle->isBattleRunning(); }), 0);
    EXPECT_FLOAT_EQ(bar1()->getCurTime(), 100);
    EXPECT_FLOAT_EQ(bar2()->getCurTime(), 60);
    ASSERT_GE(runToCountdown(), 0);
    // The opening of the next pair must neither refill the clocks to 240 nor take time from them.
    EXPECT_FLOAT_EQ(bar1()->getCurTime(), 100);
    EXPECT_FLOAT_EQ(bar2()->getCurTime(), 60);
    EXPECT_NE(match()->getLastPick(), firstPick);
    EXPECT_EQ(battle->getPoints().size(), 5u);
    // Scores carry over to the new pair: player 1 found four of the first five and player 2 the
    // last.
    EXPECT_EQ(match()->getPlayer1Score(), 4);
    EXPECT_EQ(match()->getPlayer2Score(), 1);
}

TEST_F(TwoPlayerBattleTest, PauseKeepsBothClocksAndContinueRunsBothAgain) {
    ASSERT_NE(startMatch(), nullptr);
    // Sets the clocks far apart, so that one being restored from the other would be noticed.
    bar2()->setTime(100, false);
    battle_fixture::tap(kPauseButton);
    eng::Node* pause = battle->getChildByTag(BattleLayer::kTagPauseDialog);
    ASSERT_NE(pause, nullptr);
    const float p1 = bar1()->getCurTime(), p2 = bar2()->getCurTime();
    // Forty frames would take five ticks, 1.25 seconds, from each clock if either were still
    // running.
    battle_fixture::step(40);
    EXPECT_EQ(bar1()->getCurTime(), p1);
    EXPECT_EQ(bar2()->getCurTime(), p2);
    battle_fixture::tap(centre(findByTag(pause, DIALOG_CONTINUE)));
    EXPECT_TRUE(battle->isBattleRunning());
    battle_fixture::step(8);
    // One tick for each after the resume: both run again, and neither makes up for the time spent
    // paused.
    EXPECT_FLOAT_EQ(bar1()->getCurTime(), p1 - 0.25f);
    EXPECT_FLOAT_EQ(bar2()->getCurTime(), p2 - 0.25f);

    // With both clocks below a quarter second there is no pause.
    bar1()->setTime(0.2f, false);
    bar2()->setTime(0.2f, false);
    battle_fixture::tap(kPauseButton);
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagPauseDialog), nullptr);
}

TEST_F(TwoPlayerBattleTest, BothClocksEmptyEndTheMatchWithTheRightResult) {
    const struct {
        // Finds for each player. The last case ends without a single find, which is a draw as
        // well, and has no screenshot of its own.
        int finds1, finds2;
        const char* banner;
        const char* shot;
    } cases[] = {{3, 2, "res/challenge/player_1_win_zh.png", "two_player_result_1p_1334x750"},
                 {1, 4, "res/challenge/player_2_win_zh.png", "two_player_result_2p_1334x750"},
                 {2, 2, "res/challenge/two_player_draw_zh.png", "two_player_result_draw_1334x750"},
                 {0, 0, "res/challenge/two_player_draw_zh.png", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.finds1) + ":" + std::to_string(c.finds2));
        ASSERT_NE(startMatch(), nullptr);
        for (int i = 0; i < c.finds1; ++i) find(1);
        for (int i = 0; i < c.finds2; ++i) find(2);
        // The cases 3:2 and 1:4 use up all five differences, so the battle stops and opens another
        // pair. The clocks are set only after that; 2:2 and 0:0 go straight on.
        if (battle->getPoints().empty()) {
            ASSERT_GE(stepUntil([this] { return !battle->isBattleRunning(); }), 0);
            ASSERT_GE(runToCountdown(), 0);
        }
        // Player 2 runs out after one tick and player 1 after two, so the first empty clock alone
        // must not end the match. Both are empty after 16 frames.
        bar1()->setTime(0.5f, false);
        bar2()->setTime(0.25f, false);
        ASSERT_GE(stepUntil([this] { return result() != nullptr; }, 20), 0);
        EXPECT_EQ(bar1()->getCurTime(), 0);
        // Player 2's clock was already empty during the last tick and must still read 0.
        EXPECT_EQ(bar2()->getCurTime(), 0);
        eng::Node* root = result()->getLayoutRoot();
        EXPECT_EQ(textOf(root->getChildByName("1p_get")), std::to_string(c.finds1));
        EXPECT_EQ(textOf(root->getChildByName("2p_get")), std::to_string(c.finds2));
        EXPECT_TRUE(showsPicture(dynamic_cast<eng::Sprite*>(root->getChildByName("player_1_win_5")), c.banner));
        if (c.shot) battle_fixture::screenshot(c.shot);
    }
}

TEST_F(TwoPlayerBattleTest, PlayAgainStartsANewMatch) {
    ASSERT_NE(startMatch(), nullptr);
    find(1);
    bar1()->setTime(0.25f, false);
    bar2()->setTime(0.25f, false);
    ASSERT_GE(stepUntil([this] { return result() != nullptr; }, 20), 0);
    // Kept only to compare addresses; it must not be used once the scene has changed.
    BattleLayer* old = battle;
    battle_fixture::tap(centre(result()->getReplayButton()));
    battle_fixture::step(1);
    // The replay button starts the match without the fixture's start(), so battle is not updated
    // and the new layer is taken from the current scene.
    auto* fresh = dynamic_cast<TwoPlayerBattle*>(MainControl::getInstance()->getCurScene()->getLayer());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->getPlayer1Score(), 0);
}

TEST_F(TwoPlayerBattleTest, AtAnyAspectTheBarsStandInTheGapBetweenThePictures) {
    // Expected positions are the middle of the design area minus and plus 10. At 2160 x 1080 it is
    // 1500 wide, giving 740 and 760; at 2400 x 1080 it is 750 * 2400 / 1080 = 1666.67 wide, with
    // its middle at 833.33. The narrower 1024 x 768 keeps the width of 1334.
    const struct {
        int width, height;
        float bar1, bar2;
    } screens[] = {
        {1334, 750, 657, 677}, {2160, 1080, 740, 760}, {1024, 768, 657, 677}, {2400, 1080, 823.33f, 843.33f}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // The view must be set before the match starts, because the layout is checked as built for
        // that size.
        battle_fixture::setUpView(s.width, s.height);
        battle_fixture::install();
        ASSERT_NE(startMatch(), nullptr);
        // The tolerance covers the expected values rounded to two decimals.
        EXPECT_NEAR(bar1()->getPositionX(), s.bar1, 0.01f);
        EXPECT_NEAR(bar2()->getPositionX(), s.bar2, 0.01f);
        eng::Sprite* left = battle->getLeftImg();
        // The gap runs from the right edge of the left picture to the left edge of the right one,
        // both in world coordinates so that they can be compared with the bars.
        const float gapLeft = left->convertToWorldSpace(eng::Vec2(left->getContentSize().width, 0)).x;
        const float gapRight = battle->getRightImg()->convertToWorldSpace(eng::Vec2(0, 0)).x;
        for (TimerBar* bar : {bar1(), bar2()}) {
            const eng::Size size = bar->getContentSize();
            // Both edges of each bar are checked, since a bar with a correct position could still
            // be wide enough to overlap a picture.
            EXPECT_GE(bar->convertToWorldSpace(eng::Vec2(0, 0)).x, gapLeft);
            EXPECT_LE(bar->convertToWorldSpace(eng::Vec2(size.width, 0)).x, gapRight);
        }
    }
    battle_fixture::setUpView(1334, 750);
}

TEST_F(TwoPlayerBattleTest, OnA2To1ScreenAMatchIsDrawnWithBothFinds) {
    battle_fixture::setUpView(2160, 1080);  // design area 1500 x 750
    battle_fixture::install();
    ASSERT_NE(startMatch(), nullptr);
    find(1);
    find(2);
    // Lets the marks of both finds play for 20 frames before the picture is taken.
    battle_fixture::step(20);
    battle_fixture::screenshot("two_player_match_2160x1080");
    // Puts back the view size that the other tests' fixed coordinates rely on.
    battle_fixture::setUpView(1334, 750);
}

}  // namespace
