// SPDX-License-Identifier: MIT
// The phone's back key (Escape on the desktop), sent through the dispatcher as the window
// sends it: it reaches the top-most screen or dialog, which presses its own button.
#include "shell/BackKey.h"

#include <gtest/gtest.h>

#include "dialogs/BattleFaied.h"
#include "dialogs/BattlePause.h"
#include "engine/input/EventDispatcher.h"
#include "game/battle/BattleTestSupport.h"
#include "kit/MainControl.h"
#include "state/DataManager.h"
#include "ui/ConfirmDialog.h"

namespace {

// Adds the back-key handler to the battle fixture, with a helper that presses the key and one that
// finds an open dialog.
class BackKeyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        BackKey::install();
    }
    static void back() { eng::Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(eng::KeyCode::BACK); }
    template <class Dialog>
    Dialog* dialog() const {
        // Looks through the battle's direct children by type and gives null if no such dialog is
        // open. The tests search again after each step instead of keeping the pointer, since a
        // closed dialog may be gone.
        for (eng::Node* child : battle->getChildren())
            if (auto* d = dynamic_cast<Dialog*>(child)) return d;
        return nullptr;
    }
};

TEST_F(BackKeyTest, InABattleBackPausesAndInThePauseDialogItContinues) {
    startBattle();
    runToCountdown();
    back();
    ASSERT_NE(dialog<BattlePause>(), nullptr);
    EXPECT_FALSE(battle->isBattleRunning());
    EXPECT_EQ(BackKey::target(), dialog<BattlePause>()) << "the dialog, not the battle under it";

    back();
    battle_fixture::step(1);
    EXPECT_EQ(dialog<BattlePause>(), nullptr);
    EXPECT_TRUE(battle->isBattleRunning());
}

TEST_F(BackKeyTest, DuringTheOpeningBackDoesNothingAsThePauseButtonWould) {
    startBattle();
    // Only four frames in, the opening is still playing. After runToCountdown the same key would
    // pause the battle.
    battle_fixture::step(4);
    back();
    battle_fixture::step(1);
    EXPECT_EQ(dialog<BattlePause>(), nullptr);
}

TEST_F(BackKeyTest, InTheWinDialogBackGoesOnToTheNextLevel) {
    startBattle(0);
    runToCountdown();
    findAll();
    // The limit of 64 frames makes a dialog that never comes fail at the assertion below and not
    // hang the test.
    for (int i = 0; i < 64 && !battle->getChildByTag(BattleLayer::kTagWinDialog); ++i) battle_fixture::step(1);
    ASSERT_NE(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    battle_fixture::step(12);  // the curtains close; until then they block the buttons
    back();
    battle_fixture::step(1);
    EXPECT_EQ(battle->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    // The battle began at index 0, so 1 shows that the key pressed the dialog's button for the
    // next level.
    EXPECT_EQ(battle->getIndex(), 1);
}

// Continue spends a clock prop; without one the button is dead, and so is back.
// Back leaves for the main menu: a key pressed to get out never spends a clock prop.
TEST_F(BackKeyTest, InTheFailDialogBackGoesHomeAndSpendsNoClockProp) {
    for (int props : {1, 0}) {
        DataManager::getInstance()->setTimeProps(props);
        startBattle();
        runToCountdown();
        battle->getTimerBar()->setTime(0.25f, false);
        for (int i = 0; i < 64 && !dialog<BattleFaied>(); ++i) battle_fixture::step(1);
        ASSERT_NE(dialog<BattleFaied>(), nullptr) << props;
        battle_fixture::step(12);  // the curtains close
        back();
        EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_WELCOM) << props;
        battle_fixture::step(1);
        EXPECT_EQ(DataManager::getInstance()->getTimeProps(), props) << props;
    }
}

TEST_F(BackKeyTest, OnTheChooserBackGoesToTheMainMenuAndThereItAsksBeforeQuitting) {
    MainControl::getInstance()->changeScene(SCENE_CHOOSE);
    battle_fixture::step(1);
    back();
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_WELCOM);
    battle_fixture::step(1);
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());
    back();  // the question
    battle_fixture::step(1);
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());
    back();  // answered no
    battle_fixture::step(1);
    back();
    battle_fixture::step(battle_fixture::kDialogGuardFrames);
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());
    eng::Node* menu = MainControl::getInstance()->getCurScene()->getLayer();
    auto* ask = dynamic_cast<GameLayer*>(menu->getChildByTag(ConfirmDialog::kTag));
    ASSERT_NE(ask, nullptr);
    ask->tapDescendant(ConfirmDialog::kYesTag);
    EXPECT_TRUE(eng::Director::getInstance()->isEnding());
}

}  // namespace
