// SPDX-License-Identifier: MIT
// The main menu on the packaged content: the online watcher and the red dot, the reward
// dialog, the music switch, and the buttons that leave the menu.
#include "menus/WelcomLayer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "battle/BattleLayer.h"
#include "daily/DailyLevel.h"
#include "daily/DailyStreak.h"
#include "engine/base/Clock.h"
#include "game/menus/MenuFixture.h"
#include "menus/ChooseModel.h"
#include "menus/DailyEntry.h"
#include "menus/Gift.h"
#include "menus/MyWebView.h"
#include "rewards/OnLineManager.h"
#include "rewards/World.h"
#include "shell/BackKey.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"

namespace {

using menu_fixture::currentLayer;
using menu_fixture::tapNode;

// menu() looks the layer up anew on each call, so it follows a change of screen instead of keeping
// an old pointer. It is null on any other screen, and button() and dotShown() follow it without a
// check, so they need the menu to be showing.
class WelcomLayerTest : public MenuSceneTest {
protected:
    WelcomLayer* menu() { return currentLayer<WelcomLayer>(); }
    eng::Node* button(int tag) { return menu()->getChildByTag(tag); }
    bool dotShown() { return menu()->getRedDot()->isVisible(); }
};

TEST_F(WelcomLayerTest, TheEndOfTheOnlineCountdownLightsTheDotOnceUnlessTheDialogIsOpen) {
    for (bool dialogOpen : {false, true}) {
        SCOPED_TRACE(dialogOpen ? "dialog open" : "menu alone");
        show(SCENE_WELCOM);
        if (dialogOpen) tapNode(button(WelcomLayer::kChestTag));
        ASSERT_EQ(menu()->getChildByTag(Gift::kTag) != nullptr, dialogOpen);
        EXPECT_FALSE(dotShown());
        // At 32 frames a second this is 0.625 s, longer than the half second in which a finished
        // countdown is noticed below, yet 180 stays untouched.
        step(20);
        EXPECT_FALSE(dotShown());  // still counting
        EXPECT_EQ(OnLineManager::getInstance()->getNum(), 180);

        // Zero means the countdown has run out. The menu swaps it for kOnlineHandled whether or
        // not the dialog is open, and that swap is what stops it from acting a second time.
        OnLineManager::getInstance()->setNum(0);
        step(16);  // half a second
        EXPECT_EQ(OnLineManager::getInstance()->getNum(), WelcomLayer::kOnlineHandled);
        EXPECT_EQ(dotShown(), !dialogOpen);

        // Handled once: hiding the dot again keeps it hidden.
        menu()->setRedVisiable(false);
        step(32);
        EXPECT_FALSE(dotShown());
        restart();
        // restart() keeps the state, so the handled mark would otherwise carry over and the second
        // round would have no countdown to end.
        OnLineManager::getInstance()->setNum(180);
    }
}

TEST_F(WelcomLayerTest, TheDotFollowsWorldsFlagAndOpeningTheDialogClearsBoth) {
    show(SCENE_CHOOSE);                                // another screen runs while the splash checks the login reward
    Singleton<World>::instance()->checkLoginReward();  // a first start: the login reward is open
    show(SCENE_WELCOM);
    EXPECT_TRUE(dotShown());
    tapNode(button(WelcomLayer::kChestTag));
    EXPECT_FALSE(dotShown());
    // The flag lit the dot when the menu was shown, so it has to go out as well or the next visit
    // would light it again.
    EXPECT_FALSE(Singleton<World>::instance()->getIsRedShow());
    auto* gift = dynamic_cast<Gift*>(menu()->getChildByTag(Gift::kTag));
    ASSERT_NE(gift, nullptr);

    // While the dialog is open a watched video refreshes its row instead of the dot.
    step(1);
    Singleton<World>::instance()->showVideoBack();
    EXPECT_FALSE(dotShown());
    EXPECT_EQ(gift->getCaption(Gift::kVideoTag)->getString(), "领取");
}

TEST_F(WelcomLayerTest, TheMusicSwitchShowsTheSoundStateAndKeepsItOnTheNextVisit) {
    show(SCENE_WELCOM);
    eng::MenuItemSprite* item = menu()->getMusicItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isSelected());  // "music_2.png": on
    // The selected picture stands for silence, so isSelected() is the reverse of getIsPlay().
    tapNode(item);
    EXPECT_FALSE(MusicManager::getInstance()->getIsPlay());
    EXPECT_TRUE(item->isSelected());  // "music_1.png": off

    tapNode(button(WelcomLayer::kSingleTag));
    ASSERT_NE(currentLayer<ChooseModel>(), nullptr);
    step(1);
    tapNode(currentLayer<ChooseModel>()->getChildByTag(ChooseModel::kBackTag));
    step(1);
    ASSERT_NE(menu(), nullptr);
    // The menu has been left and entered again, so the switch is fetched anew instead of through
    // the earlier pointer, and its look has to come from MusicManager.
    EXPECT_TRUE(menu()->getMusicItem()->isSelected());
    tapNode(menu()->getMusicItem());
    EXPECT_TRUE(MusicManager::getInstance()->getIsPlay());
    EXPECT_FALSE(menu()->getMusicItem()->isSelected());
}

TEST_F(WelcomLayerTest, ModeButtonsOpenTheirScreens) {
    const struct {
        int tag;
        SceneId scene;
    } cases[] = {{WelcomLayer::kSingleTag, SCENE_CHOOSE},
                 {WelcomLayer::kChallengeTag, SCENE_CHALLEGE},
                 {WelcomLayer::kTwoPlayerTag, SCENE_TWO_PLAYER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        show(SCENE_WELCOM);
        tapNode(button(c.tag));
        EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), c.scene);
        step(1);
        restart();
    }
}

// Today's button shows the streak and opens the battle on the level made for the date,
// its files in the data directory; the sets' progress file is not written.
TEST_F(WelcomLayerTest, TodayShowsTheStreakAndOpensTheDaysLevel) {
    eng::sys::pinClock(1798804800);  // 2027-01-01 12:00 UTC, day 20819
    ASSERT_TRUE(daily_streak::save(dataDir + "/daily.dat", {20818, 3, 5}));
    show(SCENE_WELCOM);
    eng::Node* today = button(WelcomLayer::kDailyTag);
    ASSERT_NE(today, nullptr);
    auto* streak = dynamic_cast<eng::Label*>(today->getChildByTag(daily_entry::kStreakLabelTag));
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->getString(), "连胜 3");

    tapNode(today);
    ASSERT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_BATTLE);
    auto* battle = dynamic_cast<BattleLayer*>(MainControl::getInstance()->getCurScene()->getLayer());
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->getSunModel(), nullptr);
    EXPECT_EQ(battle->getSunModel()->getId(), daily_level::kSetId);
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/daily/daily_20270101_00.jpg"));
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/history.dat"));
    step(1);
    eng::sys::unpinClock();
}

TEST_F(WelcomLayerTest, MoreGamesOpensThePanelOverTheMenuAndItsCloseReturns) {
    show(SCENE_WELCOM);
    tapNode(button(WelcomLayer::kMoreGamesTag));
    MyWebView* panel = nullptr;
    for (eng::Node* child : menu()->getChildren()) {
        if (auto* p = dynamic_cast<MyWebView*>(child)) panel = p;
    }
    ASSERT_NE(panel, nullptr);
    step(2);
    // The panel covers the menu: a tap where single player lies does not leave the menu.
    tapNode(button(WelcomLayer::kSingleTag));
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_WELCOM);
    qbtest::tap(eng::Vec2(1334 - 50, 750 - 40), 9);
    for (eng::Node* child : menu()->getChildren()) EXPECT_EQ(dynamic_cast<MyWebView*>(child), nullptr);
}

TEST_F(WelcomLayerTest, BackClosesTheRewardDialogOrTheWebPanelBeforeItLeavesTheGame) {
    // The handler is tied to the current director, which is why it is installed again after each
    // restart().
    BackKey::install();
    const auto back = [] {
        eng::Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(eng::KeyCode::BACK);
    };
    const auto overlays = [this] {
        int n = 0;
        // Both the reward dialog and the web panel are GameLayers, so one count covers either of
        // them.
        for (eng::Node* child : menu()->getChildren()) n += dynamic_cast<GameLayer*>(child) ? 1 : 0;
        return n;
    };
    for (int opener : {WelcomLayer::kChestTag, WelcomLayer::kMoreGamesTag}) {
        SCOPED_TRACE(opener);
        show(SCENE_WELCOM);
        tapNode(button(opener));
        step(1);
        ASSERT_EQ(overlays(), 1);
        // A single key press may take away just the overlay: the menu stays the current screen and
        // the director is not ending.
        back();
        step(1);
        EXPECT_EQ(overlays(), 0);
        EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_WELCOM);
        EXPECT_FALSE(eng::Director::getInstance()->isEnding());
        restart();
        BackKey::install();
    }
}

}  // namespace
