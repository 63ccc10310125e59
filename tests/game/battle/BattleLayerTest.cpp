// SPDX-License-Identifier: MIT
// The battle's flow: opening, hit test, countdown, pause, win, time up, curtains and the
// dialogs' answers, frame by frame with touches through the real dispatcher.
#include "battle/BattleLayer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "dialogs/BattleFaied.h"
#include "dialogs/BattlePause.h"
#include "dialogs/BattleWin.h"
#include "engine/nodes/TextureCache.h"
#include "game/battle/BattleTestSupport.h"
#include "kit/MainControl.h"
#include "support/TestEnv.h"
#include "ui/MButton.h"
#include "ui/UiLanguage.h"

namespace {

// Plays battles tick by tick, from the opening to the dialogs' answers, and checks the state after
// each stage. A tick is 1/32 s, so the numbers given to step() are times: 8 ticks are one
// countdown step of 0.25 s. The usual path is startBattle(), runToCountdown(), then taps, with
// setTime() moving the bar to a late moment that would take thousands of ticks to reach. Answers
// come as taps on a dialog's buttons or directly through clickButtonBack(). Point files and
// history.dat are shared on disk, so tests that depend on their content write them first.
const eng::Vec2 kPauseButton(1270, 699);
const eng::Vec2 kClockButton(1030, 697);
const eng::Vec2 kMagnifierButton(1150, 697);

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

int32_t intAt(const std::vector<unsigned char>& bytes, size_t i) {
    // Reads four bytes, lowest first: 5, 16, 0, 0 give 5 + 16 * 256 = 4101, the set's id. The top
    // byte is made unsigned before its shift, since a value of 128 or more would not fit a signed
    // int. The caller checks that i + 3 is inside the data.
    return int32_t(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | uint32_t(bytes[i + 3]) << 24);
}

// Looks for the dialog by its type among the direct children, and gives null while none is
// showing, which tests use to prove that the level has not failed.
BattleFaied* failDialog(BattleLayer* battle) {
    for (eng::Node* child : battle->getChildren()) {
        if (auto* d = dynamic_cast<BattleFaied*>(child)) return d;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// opening

TEST_F(BattleTest, OpeningShowsPicturesAtPoint8GoAt1AndOpensTheCurtainsIn16Ticks) {
    ASSERT_NE(startBattle(), nullptr);
    EXPECT_EQ(timeLeft(), 0);  // the bar starts empty
    EXPECT_TRUE(battle->getLeftMaster()->isVisible());

    battle_fixture::step(25);  // 0.78 s
    EXPECT_EQ(battle->getLeftImg(), nullptr);
    battle_fixture::step(1);  // 0.8125 s
    ASSERT_NE(battle->getLeftImg(), nullptr);
    // A screen position in the middle of the 600 x 540 picture, kept for the two pixel checks
    // below: first the curtain's colour, later the picture's.
    const eng::Vec2 middle = onPicture(battle->getLeftImg(), 300, 270);
    ASSERT_NE(battle->getRightImg(), nullptr);
    EXPECT_EQ(battle->getPoints().size(), 5u);
    EXPECT_TRUE(battle->getVariant() == 1 || battle->getVariant() == 2);
    EXPECT_FALSE(battle->isScheduled("openaction"));

    // Starts at 26 because that many ticks have already run. The limit of 60 turns an opening that
    // never comes into a failed check instead of an endless loop.
    int frames = 26;
    while (!battle->isScheduled("openaction") && frames < 60) {
        battle_fixture::step(1);
        ++frames;
    }
    // "go" (0.2 s) starts in the frame after the pictures: it ends at 1.03 s.
    EXPECT_EQ(frames, 33);
    EXPECT_EQ(qbtest::pixelAt(middle), eng::Color4B(30, 120, 60, 255));  // still behind the curtain
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagTouchBlocker)->isVisible(), false);

    int curtainTicks = 0;
    while (battle->getLeftMaster()->isVisible() && curtainTicks < 40) {
        battle_fixture::step(1);
        ++curtainTicks;
    }
    EXPECT_EQ(curtainTicks, 16);
    EXPECT_FALSE(battle->getRightMaster()->isVisible());
    const eng::Color4B seen = qbtest::pixelAt(middle);
    // The altered copy is picked by chance, so the colour of any of the level's three pictures
    // counts as open.
    EXPECT_TRUE(seen == eng::Color4B(200, 200, 200, 255) || seen == eng::Color4B(180, 200, 220, 255) ||
                seen == eng::Color4B(220, 200, 180, 255))
        << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    battle_fixture::screenshot("battle_open_1334x750");

    // The bar fills by 18 s a tick: 10 ticks to 180, one more to notice.
    int fillTicks = 0;
    while (timeLeft() < 180 && fillTicks < 40) {
        battle_fixture::step(1);
        ++fillTicks;
    }
    EXPECT_EQ(fillTicks, 10);
    EXPECT_FALSE(battle->isBattleRunning());
    battle_fixture::step(1);
    // The tick after the full bar is the one that starts the battle. Taps before it are ignored,
    // which is why tests wait with runToCountdown().
    EXPECT_TRUE(battle->isBattleRunning());
    EXPECT_TRUE(battle->isScheduled("battle_down_time"));
}

// READY? and GO! have their words drawn in: Chinese pictures in Chinese, today's English ones
// in English. A battle of its own per language.
struct OpeningSigns {
    UiLanguage language;
    const char* ready;
    const char* go;
};

class OpeningSignsTest : public BattleTest, public ::testing::WithParamInterface<OpeningSigns> {
protected:
    void TearDown() override {
        BattleTest::TearDown();
        // The language is global, so it is reset for the tests that follow.
        resetUiLanguage();
    }
    // The sign on show: the opening's backdrop holds it under kTagSign.
    std::string signPath() const {
        // The sign is a grandchild of the battle, so the tag is looked up on each child in turn.
        // With no sign on show the result is empty and the comparison with a file name fails.
        for (eng::Node* child : battle->getChildren()) {
            auto* sign = dynamic_cast<eng::Sprite*>(child->getChildByTag(BattleLayer::kTagSign));
            if (sign && sign->getTexture()) return sign->getTexture()->getPath();
        }
        return "";
    }
    static bool endsWith(const std::string& path, const std::string& file) {
        // The size is compared first, because the unsigned subtraction would wrap round for a path
        // shorter than the file name.
        return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
    }
};

TEST_P(OpeningSignsTest, TheSignsAreThePicturesOfTheCaptionLanguage) {
    setUiLanguage(GetParam().language);
    ASSERT_NE(startBattle(), nullptr);
    battle_fixture::step(2);
    EXPECT_TRUE(endsWith(signPath(), GetParam().ready)) << signPath();
    battle_fixture::step(25);  // 0.84 s: the pictures are in and "go" shows
    EXPECT_TRUE(endsWith(signPath(), GetParam().go)) << signPath();
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, OpeningSignsTest,
    ::testing::Values(OpeningSigns{UiLanguage::CHINESE, "res/battle/open_ready_zh.png", "res/battle/open_go_zh.png"},
                      OpeningSigns{UiLanguage::ENGLISH, "res/battle/open_ready.png", "res/battle/open_go.png"}),
    [](const ::testing::TestParamInfo<OpeningSigns>& info) { return std::string(languageCode(info.param.language)); });

TEST_F(BattleTest, OnA2To1FrameThePicturesAndTheBarFollowTheWiderDesignArea) {
    battle_fixture::setUpView(2160, 1080);  // design area 1500 x 750
    battle_fixture::install();
    startBattle();
    runToCountdown();
    const eng::Vec2 left = onPicture(battle->getLeftImg(), 300, 270);
    const eng::Vec2 right = onPicture(battle->getRightImg(), 300, 270);
    // X follows the design width: 325 * 1500 / 1334 is about 365.4, and 1009 becomes about 1134.6.
    // Y does not move, as the design height is still 750.
    EXPECT_NEAR(left.x, 325 * 1500.0f / 1334, 0.01f);
    EXPECT_NEAR(right.x, 1009 * 1500.0f / 1334, 0.01f);
    EXPECT_NEAR(left.y, 330, 0.01f);
    EXPECT_NEAR(battle->getTimerBar()->getPositionX(), 750, 0.01f);
    battle_fixture::tap(centreOf(battle->getPoints().front(), true));
    EXPECT_EQ(battle->getFindNum(), 1);
    battle_fixture::screenshot("battle_found_2160x1080");
    // Back to the usual view, since other tests tap at fixed design points.
    battle_fixture::setUpView(1334, 750);
}

TEST_F(BattleTest, TapsBeforeTheCountdownAreIgnored) {
    startBattle();
    // Tick 30 lies between the pictures' arrival at tick 26 and the opening of the curtains at
    // tick 33, so there are points to hit but no running clock.
    battle_fixture::step(30);
    ASSERT_NE(battle->getLeftImg(), nullptr);
    battle_fixture::tap(centreOf(battle->getPoints().front()));
    EXPECT_EQ(battle->getPoints().size(), 5u);
    EXPECT_EQ(battle->getFindNum(), 0);
}

TEST_F(BattleTest, TheCountdownTakesAQuarterSecondEveryEightTicks) {
    startBattle();
    runToCountdown();
    battle_fixture::step(8);
    EXPECT_FLOAT_EQ(timeLeft(), 179.75f);
    battle_fixture::step(32);
    EXPECT_FLOAT_EQ(timeLeft(), 178.75f);
}

// ---------------------------------------------------------------------------------------
// hit test

TEST_F(BattleTest, HitTestEdgesMarginTruncationAndOrder) {
    // A: at the left edge; B and C overlap (B first); D for the truncation.
    battle_fixture::setPoints(0, "10,270,40,40\n300,100,40,40\n305,100,40,40\n450,400,40,30\n");
    startBattle();
    runToCountdown();
    eng::Sprite* left = battle->getLeftImg();
    // Point files count Y from the top and onPicture() from the bottom, so a file's Y is turned
    // into h - Y.
    const float h = float(battle_fixture::kPicH);
    const size_t total = battle->getPoints().size();
    ASSERT_EQ(total, 4u);

    // Each tap is either ignored or a hit: none may cost time.
    struct Tap {
        const char* what;
        eng::Vec2 where;
        size_t pointsLeft;
    };
    // The order matters: each hit removes a point, and pointsLeft is the count after that tap.
    const Tap taps[] = {
        {"just outside the left edge is ignored", onPicture(left, -0.5f, h - 270), 4},
        {"in the margin left of the middle is ignored", eng::Vec2(650, 375), 4},
        {"exactly on the left edge is tested and hits A", onPicture(left, 0, h - 270), 3},
        {"the overlap finds B, the earlier line", onPicture(left, 303, h - 100), 2},
        {"19.9 points off the centre is cut to 19: a hit", onPicture(left, 450 + 19.9f, h - 400), 1},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.what);
        const float before = timeLeft();
        battle_fixture::tap(t.where);
        EXPECT_EQ(battle->getPoints().size(), t.pointsLeft);
        EXPECT_FLOAT_EQ(timeLeft(), before);
    }
    EXPECT_EQ(battle->getFindNum(), 3);
    // C is still there: the overlap did not take it.
    ASSERT_EQ(battle->getPoints().size(), 1u);
    // B and C differ only in X, so 305 proves that C is the one left.
    EXPECT_EQ(battle->getPoints().front().x, 305);
}

TEST_F(BattleTest, TwentyPointsOffTheCentreAndAFoundDifferenceAreMisses) {
    battle_fixture::setPoints(0, "450,400,40,30\n100,100,40,30\n");
    startBattle();
    runToCountdown();
    const float h = float(battle_fixture::kPicH);
    const float before = timeLeft();
    // 470 - 450 is exactly half the width of 40, and the edge of the box does not count as inside.
    // The miss costs 36 s, a fifth of the full 180.
    battle_fixture::tap(onPicture(battle->getLeftImg(), 470, h - 400));
    EXPECT_EQ(battle->getPoints().size(), 2u);
    EXPECT_FLOAT_EQ(timeLeft(), before - 36);

    battle_fixture::tap(onPicture(battle->getRightImg(), 450, h - 400));  // found, on the right picture
    EXPECT_EQ(battle->getPoints().size(), 1u);
    // A found difference is gone from the list, so the same spot on the picture is now an ordinary
    // wrong tap and brings the cost to 2 * 36 = 72 s.
    battle_fixture::tap(onPicture(battle->getRightImg(), 450, h - 400));  // again: a miss
    EXPECT_EQ(battle->getPoints().size(), 1u);
    EXPECT_FLOAT_EQ(timeLeft(), before - 72);
}

TEST_F(BattleTest, AMissShowsACrossOnBothPicturesAndTheRedTint) {
    startBattle();
    runToCountdown();
    // The pictures may have children of their own, so the crosses are counted against this number
    // and not against zero.
    const size_t leftChildren = battle->getLeftImg()->getChildrenCount();
    battle_fixture::tap(onPicture(battle->getRightImg(), 50, 50));
    EXPECT_EQ(battle->getLeftImg()->getChildrenCount(), leftChildren + 1);
    EXPECT_EQ(battle->getRightImg()->getChildrenCount(), leftChildren + 1);
    for (eng::Sprite* tint : {battle->getLeftErrorBack(), battle->getRightErrorBack()}) {
        ASSERT_NE(tint, nullptr);
        EXPECT_TRUE(tint->isVisible());
    }
    battle_fixture::screenshot("battle_miss_1334x750");
    battle_fixture::step(23);  // 0.72 s: the crosses are gone, the tint fades
    EXPECT_EQ(battle->getLeftImg()->getChildrenCount(), leftChildren);
    EXPECT_TRUE(battle->getLeftErrorBack()->isVisible());
    EXPECT_LT(battle->getLeftErrorBack()->getOpacity(), 255);
    battle_fixture::tap(onPicture(battle->getLeftImg(), 60, 60));  // a new miss: full strength again
    EXPECT_EQ(battle->getLeftErrorBack()->getOpacity(), 255);
    battle_fixture::step(27);  // 0.84 s after it: hidden, ready for the next one
    EXPECT_FALSE(battle->getLeftErrorBack()->isVisible());
    EXPECT_FALSE(battle->getRightErrorBack()->isVisible());
    // Hiding must also undo the fade: a tint left at low opacity would be hard to see on the next
    // miss.
    EXPECT_EQ(battle->getLeftErrorBack()->getOpacity(), 255);
}

TEST_F(BattleTest, AMissWithLessThan36SecondsEmptiesTheBarAndTheNextTickEndsTheLevel) {
    startBattle();
    runToCountdown();
    // 20 - 36 would be negative; the bar stops at 0. The tap itself does not end the level, the
    // next countdown step does, at most 8 ticks later.
    battle->getTimerBar()->setTime(20, false);
    battle_fixture::tap(onPicture(battle->getLeftImg(), 50, 50));
    EXPECT_EQ(timeLeft(), 0);
    battle_fixture::step(8);
    EXPECT_FALSE(battle->isBattleRunning());
}

TEST_F(BattleTest, TwoFindsWithinHalfASecondShareOneRingScheduleAndTheLevelEndsOnce) {
    battle_fixture::setPoints(0, "100,100,40,30\n200,200,40,30\n");
    startBattle();
    runToCountdown();
    battle_fixture::tap(centreOf(battle->getPoints().front()));
    battle_fixture::step(5);
    battle_fixture::tap(centreOf(battle->getPoints().front(), true));
    // Two finds with a ring on each of the two pictures make four marks.
    EXPECT_EQ(battle->getSuccMarkCount(), 4u);
    // 5 + 11 = 16 ticks after the first find, one short of its closing.
    battle_fixture::step(11);  // the first pair closes after 17 ticks
    EXPECT_EQ(battle->getSuccMarkCount(), 4u);
    battle_fixture::step(1);
    EXPECT_EQ(battle->getSuccMarkCount(), 2u);
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    // 22 ticks after the first find are 17 after the second, so each pair keeps its own time
    // although one schedule serves both. The win has to wait for the later pair.
    battle_fixture::step(5);
    EXPECT_EQ(battle->getSuccMarkCount(), 0u);
    EXPECT_NE(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    EXPECT_FALSE(battle->isScheduled("battle_succ"));
}

// ---------------------------------------------------------------------------------------
// win

struct WinCase {
    // Seconds spent out of the 180 on the bar.
    float used;
    int stars;
};

class BattleWinFlow : public BattleTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(BattleWinFlow, WinRatesTheTimeUsedAgainst180AndSavesTheNextLevel) {
    const WinCase c = GetParam();
    const std::string history = battle_fixture::install().dataDir + "/history.dat";
    // Empties the file, so that the 12 bytes checked at the end can only come from this win.
    std::fclose(std::fopen(history.c_str(), "wb"));
    DataManager* data = DataManager::getInstance();
    data->setTimeProps(3);
    eng::sys::pinClock(1700000000);
    // Seeds the generator with the pinned time to learn in advance which number the award will
    // draw.
    srand48(1700000000);
    const long r = lrand48() % 100;
    // Five stars give two clock props for certain. Four stars give one when the draw is 0 to 69,
    // fewer stars when it is 0 to 29, otherwise none.
    const int expectedClocks = c.stars == 5 ? 2 : c.stars == 4 ? (r <= 69 ? 1 : 0) : (r <= 29 ? 1 : 0);

    startBattle(0);
    runToCountdown();
    findAll();
    // One more countdown step would turn 10 s into 10.25 s, and that is the border between five
    // and four stars.
    battle->unschedule("battle_down_time");  // the time used is set by hand below
    battle->getTimerBar()->setTime(180 - c.used, false);
    eng::sys::pinClock(1700000000);
    battle_fixture::step(17);
    eng::sys::unpinClock();

    auto* win = dynamic_cast<BattleWin*>(battle->getChildByTag(BattleLayer::kTagWinDialog));
    ASSERT_NE(win, nullptr);
    int filled = 0;
    for (int i = 0; i < 5; ++i) {
        // An earned star is told by its texture, star_02 in place of the layout's star_01.
        if (win->getStar(i) && win->getStar(i)->getTexture()->getPath().find("star_02") != std::string::npos) ++filled;
    }
    EXPECT_EQ(filled, c.stars);
    EXPECT_EQ(data->getTimeProps(), 3 + expectedClocks);
    ASSERT_NE(battle->getTimePropsLabel(), nullptr);
    EXPECT_EQ(battle->getTimePropsLabel()->getString(), std::to_string(3 + expectedClocks));
    EXPECT_FALSE(battle->isBattleRunning());

    const std::vector<unsigned char> bytes = readFile(history);
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(intAt(bytes, 0), battle_fixture::kSetId);
    EXPECT_EQ(intAt(bytes, 4), 3);
    // Level 0 was won, so the record points at level 1.
    EXPECT_EQ(intAt(bytes, 8), 1);
}

INSTANTIATE_TEST_SUITE_P(Used, BattleWinFlow, ::testing::Values(WinCase{10, 5}, WinCase{10.25f, 4}, WinCase{50, 3}),
                         [](const auto& info) { return "used" + std::to_string(int(info.param.used * 100)); });

TEST_F(BattleTest, WinningTheLastLevelSavesZeroAndRewritesTheSameTwelveBytes) {
    const std::string history = battle_fixture::install().dataDir + "/history.dat";
    std::fclose(std::fopen(history.c_str(), "wb"));
    startBattle(battle_fixture::kLevels - 1);
    runToCountdown();
    findAll();
    battle_fixture::step(17);
    ASSERT_NE(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    std::vector<unsigned char> bytes = readFile(history);
    ASSERT_EQ(bytes.size(), 12u);
    // There is no level after index 2, so the record goes back to the start of the set.
    EXPECT_EQ(intAt(bytes, 8), 0);

    battle_fixture::step(12);  // curtains closed, the dialog takes touches
    auto* win = dynamic_cast<BattleWin*>(battle->getChildByTag(BattleLayer::kTagWinDialog));
    battle_fixture::tap(buttonCentre(win->getLayoutRoot()->getChildByName("Button_3")));
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    EXPECT_EQ(battle->getIndex(), 0);  // next after the last is the first
    runToCountdown();
    findAll();
    battle_fixture::step(17);
    bytes = readFile(history);
    // Still 12 bytes and not 24: the second win overwrites the set's record and does not append
    // another.
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(intAt(bytes, 8), 1);
}

TEST_F(BattleTest, TheWinDialogIgnoresTouchesWhileTheCurtainsClose) {
    startBattle();
    runToCountdown();
    findAll();
    battle_fixture::step(17);
    auto* win = dynamic_cast<BattleWin*>(battle->getChildByTag(BattleLayer::kTagWinDialog));
    ASSERT_NE(win, nullptr);
    eng::Node* blocker = battle->getChildByTag(BattleLayer::kTagTouchBlocker);
    EXPECT_TRUE(blocker->isVisible());
    battle_fixture::screenshot("battle_win_closing_1334x750");
    // The button's position is taken once and tapped twice, so the only difference between the two
    // taps is whether the blocker is still up.
    const eng::Vec2 next = buttonCentre(win->getLayoutRoot()->getChildByName("Button_3"));
    battle_fixture::tap(next);
    EXPECT_NE(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    int ticks = 0;
    while (blocker->isVisible() && ticks < 30) {
        battle_fixture::step(1);
        ++ticks;
    }
    EXPECT_NEAR(ticks, 10, 1);  // about 0.31 s
    // 600 is the full picture width, so the right curtain is completely closed.
    EXPECT_EQ(battle->getRightMaster()->getTextureRect().size.width, 600);
    battle_fixture::screenshot("battle_win_1334x750");
    battle_fixture::tap(next);
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    EXPECT_EQ(battle->getIndex(), 1);
}

// ---------------------------------------------------------------------------------------
// pause

TEST_F(BattleTest, PauseStopsTheClockAndContinueKeepsTheTimeLeft) {
    startBattle();
    runToCountdown();
    battle_fixture::step(8);
    const float left = timeLeft();
    battle_fixture::tap(kPauseButton);
    auto* pause = dynamic_cast<BattlePause*>(battle->getChildByTag(BattleLayer::kTagPauseDialog));
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(battle->isBattleRunning());
    EXPECT_TRUE(battle->getLeftMaster()->isVisible());
    EXPECT_EQ(battle->getLeftMaster()->getTextureRect().size.width, 600);
    battle_fixture::screenshot("battle_pause_1334x750");
    battle_fixture::step(64);
    // Exact equality is right here: over these two seconds the value must not be touched at all.
    EXPECT_EQ(timeLeft(), left);
    // The blacked-out battle takes no taps.
    battle_fixture::tap(onPicture(battle->getLeftImg(), 50, 50));
    EXPECT_EQ(timeLeft(), left);

    // The buttons sit one level below the dialog's own children, so the tag is looked up on each
    // of those children.
    eng::Node* cont = nullptr;
    for (eng::Node* n : pause->getChildren()) {
        if (eng::Node* b = n->getChildByTag(DIALOG_CONTINUE)) cont = b;
    }
    ASSERT_NE(cont, nullptr);
    battle_fixture::tap(buttonCentre(cont));
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagPauseDialog), nullptr);
    EXPECT_TRUE(battle->isBattleRunning());
    // An open curtain may be either hidden or shrunk to zero width; both are accepted.
    EXPECT_FALSE(battle->getLeftMaster()->isVisible() && battle->getLeftMaster()->getTextureRect().size.width > 0);
    EXPECT_EQ(battle->getTargetTime(), left);
    battle_fixture::step(8);
    // The first quarter second goes 8 ticks after continuing, so the pause neither costs nor gives
    // time.
    EXPECT_FLOAT_EQ(timeLeft(), left - 0.25f);
}

TEST_F(BattleTest, NoPauseInTheLastQuarterSecond) {
    startBattle();
    runToCountdown();
    // 0.2 is less than one countdown step of 0.25, so the next step ends the level and a pause
    // would come too late.
    battle->getTimerBar()->setTime(0.2f, false);
    battle_fixture::tap(kPauseButton);
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagPauseDialog), nullptr);
    // 8 ticks let the last countdown step happen, and 20 more (0.625 s) outlast the 0.6 s wait
    // before the fail dialog.
    battle_fixture::step(8 + 20);
    EXPECT_NE(failDialog(battle), nullptr);
}

TEST_F(BattleTest, RetryWhileARingIsDrawingForgetsTheRingsAndShowsTheOtherCopy) {
    startBattle();
    runToCountdown();
    const int variant = battle->getVariant();
    battle_fixture::tap(centreOf(battle->getPoints().front()));
    EXPECT_EQ(battle->getSuccMarkCount(), 2u);
    battle_fixture::tap(kPauseButton);
    // Hands the answer straight to the battle, without a tap on the dialog's button.
    battle->clickButtonBack(DIALOG_REPLAY);
    // The rings belong to pictures that the retry takes away, so the marks and the schedule that
    // closes them have to go at the same time.
    EXPECT_EQ(battle->getSuccMarkCount(), 0u);
    EXPECT_FALSE(battle->isScheduled("battle_succ"));
    EXPECT_EQ(battle->getLeftImg(), nullptr);
    EXPECT_EQ(battle->getFindNum(), 0);
    runToCountdown();
    // A retry switches to the other copy instead of drawing by chance, so the player does not get
    // the same picture twice in a row.
    EXPECT_EQ(battle->getVariant(), variant == 1 ? 2 : 1);
    EXPECT_EQ(battle->getPoints().size(), 5u);
}

TEST_F(BattleTest, NextLevelDrawsTheCopyAgain) {
    startBattle(0);
    runToCountdown();
    battle_fixture::tap(kPauseButton);  // the answers come while the clock stands
    battle->clickButtonBack(DIALOG_NEXT);
    EXPECT_EQ(battle->getIndex(), 1);
    // 0 means that no copy has been picked; that happens only when the new level's pictures come
    // in.
    EXPECT_EQ(battle->getVariant(), 0);
    runToCountdown();
    EXPECT_TRUE(battle->getVariant() == 1 || battle->getVariant() == 2);
}

TEST_F(BattleTest, LevelsLeftKeepNoneOfTheirPicturesInTheTextureCache) {
    auto* cache = eng::TextureCache::getInstance();
    startBattle(0);
    runToCountdown();
    size_t cached = 0;
    // Six rounds over three levels pass through each level twice, so a picture left behind by the
    // first visit would show up.
    for (int round = 1; round <= 2 * battle_fixture::kLevels; ++round) {
        battle_fixture::tap(kPauseButton);
        battle->clickButtonBack(DIALOG_NEXT);
        runToCountdown();
        // All levels are checked, the one on display included: even its pictures are not held
        // under their file names.
        for (int level = 0; level < battle_fixture::kLevels; ++level) {
            for (int copy = 0; copy <= 2; ++copy) {
                char picture[64];
                std::snprintf(picture, sizeof picture, "res/chapterimg/lvl%d_%02d.jpg", level, copy);
                EXPECT_EQ(cache->getTextureForKey(picture), nullptr) << picture << " in round " << round;
            }
        }
        if (round == 1) cached = cache->size();  // the pause dialog's pictures come with the first pause
        // From the second round on the size must stay the same. A cache that grew by even one
        // texture per level would fail here.
        EXPECT_EQ(cache->size(), cached) << "round " << round;
    }
}

// ---------------------------------------------------------------------------------------
// props

TEST_F(BattleTest, MagnifierRingsTheFirstUnfoundDifferenceOnce) {
    DataManager* data = DataManager::getInstance();
    data->setMaProps(4);
    startBattle();
    runToCountdown();
    EXPECT_EQ(battle->getMaPropsLabel()->getString(), "4");
    battle_fixture::tap(kMagnifierButton);
    EXPECT_EQ(data->getMaProps(), 3);
    EXPECT_EQ(battle->getMaPropsLabel()->getString(), "3");
    eng::Node* ring = battle->getLeftImg()->getChildByTag(BattleLayer::kTagMagnifierRing);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(battle->getRightImg()->getChildByTag(BattleLayer::kTagMagnifierRing), nullptr);
    // A copy, because finding this difference later removes it from the list.
    const DifPointData first = battle->getPoints().front();
    // Points are stored in the picture's own coordinates, with Y already counted from the bottom,
    // so they serve directly as a child's position.
    EXPECT_EQ(ring->getPosition(), eng::Vec2(float(first.x), float(first.y)));

    battle_fixture::tap(kMagnifierButton);  // a ring is showing: nothing, the prop stays
    EXPECT_EQ(data->getMaProps(), 3);

    battle_fixture::tap(centreOf(battle->getPoints()[1]));  // another difference: the ring stays
    EXPECT_NE(battle->getLeftImg()->getChildByTag(BattleLayer::kTagMagnifierRing), nullptr);
    battle_fixture::tap(centreOf(first, true));  // the marked one: both rings go
    EXPECT_EQ(battle->getLeftImg()->getChildByTag(BattleLayer::kTagMagnifierRing), nullptr);
    EXPECT_EQ(battle->getRightImg()->getChildByTag(BattleLayer::kTagMagnifierRing), nullptr);

    battle_fixture::tap(kMagnifierButton);
    ring = battle->getLeftImg()->getChildByTag(BattleLayer::kTagMagnifierRing);
    ASSERT_NE(ring, nullptr);
    // The first two differences have been found by now, so the front of the list is the third line
    // of the point file.
    const DifPointData next = battle->getPoints().front();
    EXPECT_EQ(ring->getPosition(), eng::Vec2(float(next.x), float(next.y)));
    EXPECT_EQ(data->getMaProps(), 2);
}

TEST_F(BattleTest, ClockPropAt175FillsTo180) {
    DataManager* data = DataManager::getInstance();
    data->setTimeProps(5);
    startBattle();
    runToCountdown();
    battle->getTimerBar()->setTime(175, false);
    battle_fixture::tap(kClockButton);
    EXPECT_EQ(data->getTimeProps(), 4);
    EXPECT_EQ(battle->getTimePropsLabel()->getString(), "4");
    // 175 and ten more would pass the end of the bar, so the target is held at 180.
    EXPECT_EQ(battle->getTargetTime(), 180);
    EXPECT_FLOAT_EQ(timeLeft(), 175.25f);
    battle_fixture::step(2);
    EXPECT_EQ(timeLeft(), 180);
    EXPECT_FALSE(battle->isScheduled("openbar"));
}

TEST_F(BattleTest, ClockPropAt90Shows90Point25AtOnceAnd100Point25ATickLater) {
    DataManager* data = DataManager::getInstance();
    data->setTimeProps(5);
    startBattle();
    runToCountdown();
    battle->getTimerBar()->setTime(90, false);
    battle->unschedule("battle_down_time");  // no quarter second taken in between
    battle_fixture::tap(kClockButton);
    EXPECT_FLOAT_EQ(timeLeft(), 90.25f);
    // The target is 90 + 9.7. The bar shows 90.25 at once, and the next tick's step of 10 takes it
    // to 100.25, beyond the target, so the filling ends there. The tick after that must add
    // nothing.
    EXPECT_NEAR(battle->getTargetTime(), 99.7f, 1e-4);
    battle_fixture::step(1);
    EXPECT_FLOAT_EQ(timeLeft(), 100.25f);
    battle_fixture::step(1);
    EXPECT_FLOAT_EQ(timeLeft(), 100.25f);
    EXPECT_FALSE(battle->isScheduled("openbar"));
}

TEST_F(BattleTest, PauseWhileAClockPropFillsGivesItsTimeAndKeepsTheClockStopped) {
    DataManager::getInstance()->setTimeProps(5);
    startBattle();
    runToCountdown();
    battle->getTimerBar()->setTime(5, false);
    battle_fixture::tap(kClockButton);  // target 14.7, one second a tick
    battle_fixture::tap(kPauseButton);
    ASSERT_NE(battle->getChildByTag(BattleLayer::kTagPauseDialog), nullptr);
    // The pause does not freeze the filling half way: the bar jumps to the target, 5 + 9.7, so the
    // player keeps all of the prop's time.
    EXPECT_NEAR(timeLeft(), 14.7f, 1e-4);
    // Far more ticks than the filling would have needed. If it were still running, its end would
    // start the clock behind the dialog.
    battle_fixture::step(40);
    EXPECT_FALSE(battle->isBattleRunning());
    EXPECT_NEAR(timeLeft(), 14.7f, 1e-4);
}

TEST_F(BattleTest, TimeUpShowsTheFailDialogAfter0Point6AndAClockPropContinuesAt10) {
    DataManager* data = DataManager::getInstance();
    data->setTimeProps(2);
    startBattle();
    runToCountdown();
    // One countdown step is left, so the bar is empty within 8 ticks; the limit of 20 only keeps
    // the loop from hanging.
    battle->getTimerBar()->setTime(0.25f, false);
    int frames = 0;
    while (timeLeft() > 0 && frames < 20) {
        battle_fixture::step(1);
        ++frames;
    }
    EXPECT_FALSE(battle->isBattleRunning());
    battle_fixture::step(18);  // 0.56 s
    EXPECT_EQ(failDialog(battle), nullptr);
    // 18 + 2 = 20 ticks are 0.625 s, the first even count past the 0.6 s wait.
    battle_fixture::step(2);
    BattleFaied* fail = failDialog(battle);
    ASSERT_NE(fail, nullptr);
    EXPECT_TRUE(battle->getLeftMaster()->isVisible());  // the curtains close
    battle_fixture::step(12);
    battle_fixture::screenshot("battle_fail_1334x750");

    battle_fixture::tap(buttonCentre(fail->getContinueButton()));
    EXPECT_EQ(failDialog(battle), nullptr);
    EXPECT_EQ(data->getTimeProps(), 1);
    EXPECT_EQ(battle->getTimePropsLabel()->getString(), "1");
    runToCountdown();
    // Continuing refills the bar to the prop's 10 s and not to 180, and the clock starts from
    // there.
    EXPECT_EQ(timeLeft(), 10);
    EXPECT_FALSE(battle->getLeftMaster()->isVisible());
}

TEST_F(BattleTest, AClockPropFillingWhenTheLastRingClosesStopsWithTheWin) {
    DataManager::getInstance()->setTimeProps(5);
    battle_fixture::setPoints(0, "100,100,40,30\n");
    startBattle();
    runToCountdown();
    battle->getTimerBar()->setTime(5, false);
    battle_fixture::tap(centreOf(battle->getPoints().front()));
    // 12 ticks here and 6 after the prop make 18, so the ring closes (17 ticks) while a filling of
    // about ten ticks is still on its way.
    battle_fixture::step(12);
    battle_fixture::tap(kClockButton);  // one second a tick: still filling when the ring closes
    battle_fixture::step(6);
    ASSERT_NE(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    EXPECT_FALSE(battle->isScheduled("openbar"));
    battle_fixture::step(16);  // long enough for the filling to have ended and restarted the clock
    EXPECT_FALSE(battle->isBattleRunning());
    // The end of a filling normally starts the countdown again. After a win that would let a
    // finished level run out of time.
    EXPECT_FALSE(battle->isScheduled("battle_down_time"));
}

TEST_F(BattleTest, NoPauseWhileTheLastRingCloses) {
    battle_fixture::setPoints(0, "100,100,40,30\n");
    startBattle();
    runToCountdown();
    battle_fixture::tap(centreOf(battle->getPoints().front()));
    // Everything is found and only the ring's closing separates the player from the win, so the
    // button is ignored.
    battle_fixture::tap(kPauseButton);
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagPauseDialog), nullptr);
    battle_fixture::step(17);
    EXPECT_NE(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
}

TEST_F(BattleTest, TimeRunningOutWhileTheLastRingClosesStillWins) {
    battle_fixture::setPoints(0, "100,100,40,30\n");
    startBattle();
    runToCountdown();
    battle->getTimerBar()->setTime(0.25f, false);
    battle_fixture::tap(centreOf(battle->getPoints().front()));
    // The bar empties within 8 ticks, long before the ring closes at 17. 40 ticks also cover the
    // 0.6 s after which a fail dialog would have appeared.
    battle_fixture::step(40);
    EXPECT_NE(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    EXPECT_EQ(failDialog(battle), nullptr);
}

// ---------------------------------------------------------------------------------------
// level data failures

TEST_F(BattleTest, AMissingAlteredCopyLeavesNoPicturesAndNoPoints) {
    const std::string root = battle_fixture::install().root;
    const std::string copy1 = root + "/res/chapterimg/lvl2_01.jpg", copy2 = root + "/res/chapterimg/lvl2_02.jpg";
    // Both copies are moved away because the battle picks one by chance.
    std::rename(copy1.c_str(), (copy1 + ".off").c_str());
    std::rename(copy2.c_str(), (copy2 + ".off").c_str());
    startBattle(2);
    battle_fixture::step(40);
    // The files go back before the first check, so a failing ASSERT cannot leave the shared tree
    // without them.
    std::rename((copy1 + ".off").c_str(), copy1.c_str());
    std::rename((copy2 + ".off").c_str(), copy2.c_str());
    EXPECT_EQ(battle->getLeftImg(), nullptr);
    EXPECT_EQ(battle->getRightImg(), nullptr);
    EXPECT_TRUE(battle->getPoints().empty());
    // Nothing to find: the countdown still runs and the level ends as time up.
    runToCountdown();
    ASSERT_TRUE(battle->isBattleRunning());
    battle->getTimerBar()->setTime(0.25f, false);
    battle_fixture::step(8 + 20);
    EXPECT_NE(failDialog(battle), nullptr);
}

// A level whose point file gives no difference cannot be played: it is passed at once,
// without stars, and the set moves on, rather than failing and replaying it forever.
struct NoPointsCase {
    const char* what;
    const char* text;  // null: no point file at all
};

class NoDifferenceToFind : public BattleTest, public ::testing::WithParamInterface<NoPointsCase> {
protected:
    void TearDown() override {
        // The tree is built once per process, so level 0 has to get its default points back here
        // or later tests would find none.
        battle_fixture::setPoints(0, battle_fixture::kFivePoints);
        BattleTest::TearDown();
    }
};

TEST_P(NoDifferenceToFind, TheLevelIsPassedAtOnceWithoutStars) {
    const std::string history = battle_fixture::install().dataDir + "/history.dat";
    // A missing file is made in two steps: both files are first written empty, then removed below.
    battle_fixture::setPoints(0, GetParam().text ? GetParam().text : "");
    if (!GetParam().text) {
        for (const char* copy : {"1", "2"})
            std::remove((battle_fixture::install().root + "/res/chapterimg/lvl0_" + copy + ".txt").c_str());
    }
    std::fclose(std::fopen(history.c_str(), "wb"));
    // Has to exist before the battle starts, since the message is logged while the level loads.
    qbtest::LogCapture log;
    startBattle(0);
    BattleWin* win = nullptr;
    // Up to 200 ticks, or 6.25 s, for the dialog to appear; the loop stops at the first tick that
    // shows it.
    for (int frame = 0; frame < 200 && !win; ++frame) {
        battle_fixture::step(1);
        win = dynamic_cast<BattleWin*>(battle->getChildByTag(BattleLayer::kTagWinDialog));
    }
    ASSERT_NE(win, nullptr) << "the level ends as passed";
    ASSERT_NE(battle->getLeftImg(), nullptr);
    EXPECT_FALSE(battle->isBattleRunning());
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(win->getStar(i), nullptr);
        EXPECT_EQ(win->getStar(i)->getTexture()->getPath().find("star_02"), std::string::npos) << "star " << i;
    }
    EXPECT_EQ(failDialog(battle), nullptr);
    // The message names the file of the copy that was picked, so the expected text is built from
    // the variant.
    EXPECT_TRUE(log.contains("lvl0_" + std::to_string(battle->getVariant()) + ".txt' gives no difference"));
    const std::vector<unsigned char> bytes = readFile(history);
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(intAt(bytes, 8), 1) << "the set moves on to the next level";
}

INSTANTIATE_TEST_SUITE_P(PointFiles, NoDifferenceToFind,
                         ::testing::Values(NoPointsCase{"NoValidLine", "1,2,3\n\n"}, NoPointsCase{"Empty", ""},
                                           NoPointsCase{"Missing", nullptr}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BattleTest, SetSunDataWithNoSetDoesNothingAndAnOutOfRangeRestartStartsLevel0) {
    startBattle(1);
    battle->setSunData(nullptr, 2);
    EXPECT_EQ(battle->getIndex(), 1);
    // kLevels is one past the last valid index and -1 one before the first; both fall back to
    // level 0.
    for (int index : {battle_fixture::kLevels, -1}) {
        battle->setCurIndexBattle(index);
        EXPECT_EQ(battle->getIndex(), 0) << index;
    }
}

TEST_F(BattleTest, HomeFromADialogGoesToTheMainMenu) {
    startBattle();
    battle->clickButtonBack(DIALOG_HOME);
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_WELCOM);
    battle->clickButtonBack(static_cast<DialogCode>(999));  // unknown codes do nothing
}

// The challenge battle ends its run in its own downBarEnd, also while a last ring closes:
// the base countdown must call it whenever the bar reaches 0.
class CountingBattle : public BattleLayer {
public:
    CountingBattle() = default;
    // Replaces the base class's handling, so no fail dialog is built and the number of calls is
    // all that remains to check.
    void downBarEnd() override { ++ends; }
    int ends = 0;
};

TEST_F(BattleTest, TheCountdownCallsDownBarEndEvenWhileTheLastRingCloses) {
    battle_fixture::setPoints(0, "100,100,40,30\n");
    ASSERT_NE(startBattle(), nullptr);
    GameScene* scene = MainControl::getInstance()->getCurScene();
    auto* counting = new CountingBattle();
    ASSERT_TRUE(counting->init());
    // The scene takes its own hold of the layer in addChild(), so this gives up the one from new
    // and leaves the scene as the owner.
    counting->autorelease();
    // The old layer goes first, so that the tag leads to the new one alone.
    scene->removeChildByTag(GameScene::kLayerTag);
    scene->addChild(counting, 0, GameScene::kLayerTag);
    counting->setSunData(set(), 0);
    // The fixture's helpers work on this pointer, so from here on they drive the replacement.
    battle = counting;
    runToCountdown();
    counting->getTimerBar()->setTime(0.25f, false);
    battle_fixture::tap(centreOf(counting->getPoints().front()));
    // 8 ticks empty the bar, while the ring needs 17 to close, so the call comes with every
    // difference found and the win still pending.
    battle_fixture::step(8);
    EXPECT_EQ(counting->ends, 1);
}

}  // namespace
