// SPDX-License-Identifier: MIT
// The desktop's own keys: M switches the music as the menus' switch does, saved alike; L
// switches the captions, on screen at once, and remembers the choice.
#include "DesktopApp.h"

#include <gtest/gtest.h>

#include "dialogs/BattlePause.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "game/battle/BattleTestSupport.h"
#include "game/menus/MenuFixture.h"
#include "game/state/SaveDirFixture.h"
#include "menus/Gift.h"
#include "menus/WelcomLayer.h"
#include "shell/BackKey.h"
#include "state/MusicManager.h"
#include "support/TestEnv.h"
#include "ui/LanguageFile.h"
#include "ui/UiLanguage.h"
#include "ui/UiText.h"

namespace {

// Sends key codes straight into the director's event dispatcher and checks that the live state,
// the control on screen and the saved choice agree afterwards. Each test calls installKeys before
// its first key, since that is what makes the dispatcher's M and L events reach the desktop's
// handling. The tests on this fixture have no menu or dialog on stage, so M acts on MusicManager
// alone. The later ones put a pause dialog or the main menu on stage, where the same key must also
// change the look of that screen's music switch.
class DesktopKeysTest : public StateSceneTest {};

TEST_F(DesktopKeysTest, MSwitchesTheMusicAndSavesTheSwitch) {
    DesktopApp::installKeys();
    MusicManager* music = MusicManager::getInstance();
    // M toggles, so the starting state is set to on; the first press must then mean off.
    music->setIsPlay(true);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();

    dispatcher->dispatchKeyPressed(eng::KeyCode::M);
    EXPECT_FALSE(music->getIsPlay());
    EXPECT_FALSE(MusicManager().getIsPlay()) << "a fresh manager reads the saved switch";
    // Switching off must also let go of the background track; -1 is the id when none is playing.
    EXPECT_EQ(music->getBgAudioId(), -1);

    dispatcher->dispatchKeyPressed(eng::KeyCode::BACK);  // not the desktop's key
    EXPECT_FALSE(music->getIsPlay());
    dispatcher->dispatchKeyPressed(eng::KeyCode::M);
    EXPECT_TRUE(music->getIsPlay());
    EXPECT_TRUE(MusicManager().getIsPlay());
}

TEST_F(DesktopKeysTest, LSwitchesTheCaptionsOnScreenAndRemembersTheLanguage) {
    DesktopApp::installKeys();
    auto* scene = eng::Scene::create();
    eng::Label* caption = eng::Label::createWithSystemFont(UI_TEXT[kTextContinue], "", 32);
    scene->addChild(caption);
    qbtest::runScene(scene);
    // Measured before the first L, while the caption is Chinese, as the baseline for both width
    // checks below.
    const float chineseWidth = caption->getContentSize().width;
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();

    dispatcher->dispatchKeyPressed(eng::KeyCode::L);
    qbtest::pixelAt(eng::Vec2(0, 0));  // draws the frame
    EXPECT_EQ(uiLanguage(), UiLanguage::ENGLISH);
    // Nobody gave the label a new string: it was created with the Chinese caption and has to show
    // the English one for it by itself.
    EXPECT_EQ(caption->getShownString(), "Continue");
    EXPECT_GT(caption->getContentSize().width, chineseWidth);
    // uiLanguage() gives the language in use, while this reads the stored one, so a switch that
    // was never written down fails here.
    EXPECT_EQ(language_file::read(), UiLanguage::ENGLISH);

    dispatcher->dispatchKeyPressed(eng::KeyCode::L);
    qbtest::pixelAt(eng::Vec2(0, 0));  // draws the frame
    EXPECT_EQ(caption->getShownString(), "继续");
    // Getting the first width back shows that the label is laid out again on each switch and does
    // not keep the longer English size.
    EXPECT_FLOAT_EQ(caption->getContentSize().width, chineseWidth);
    EXPECT_EQ(language_file::read(), UiLanguage::CHINESE);
    // The language is shared by the whole process, so it is put back for the tests that follow.
    // The checks above are EXPECTs, which do not return early, so this line is reached even when
    // one fails.
    resetUiLanguage();
}

// In the pause dialog M presses the dialog's own switch: the state and its look follow.
TEST_F(BattleTest, MInThePauseDialogPressesItsSwitch) {
    DesktopApp::installKeys();
    MusicManager* music = MusicManager::getInstance();
    music->setIsPlay(true);
    startBattle();
    runToCountdown();
    BackKey::press();
    // dynamic_cast passes a null pointer through, so the one assertion below covers both a dialog
    // that did not open and a child of another type.
    auto* pause = dynamic_cast<BattlePause*>(battle->getChildByTag(BattleLayer::kTagPauseDialog));
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->getMusicItem(), nullptr);
    // The selected look stands for music off, so with music on the item starts unselected.
    EXPECT_FALSE(pause->getMusicItem()->isSelected());

    eng::Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(eng::KeyCode::M);
    EXPECT_FALSE(music->getIsPlay());
    EXPECT_TRUE(pause->getMusicItem()->isSelected()) << "the switch shows music off";
    eng::Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(eng::KeyCode::M);
    EXPECT_TRUE(music->getIsPlay());
    EXPECT_FALSE(pause->getMusicItem()->isSelected());
}

class DesktopMenuKeysTest : public MenuSceneTest {};

// On the main menu M presses the menu's own switch, also under the reward dialog (which has
// none): the state and the switch's look follow.
TEST_F(DesktopMenuKeysTest, MOnTheMainMenuPressesItsSwitchAloneOrUnderTheRewardDialog) {
    DesktopApp::installKeys();
    // The switch is not set here, so the test relies on music being on at the start: the first M
    // is expected to turn it off.
    MusicManager* music = MusicManager::getInstance();
    show(SCENE_WELCOM);
    auto* menu = menu_fixture::currentLayer<WelcomLayer>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getMusicItem(), nullptr);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    // Each round presses M twice and so ends with music on, which is the state the next round
    // starts from.
    for (bool dialogOpen : {false, true}) {
        SCOPED_TRACE(dialogOpen ? "under the reward dialog" : "menu alone");
        if (dialogOpen) menu_fixture::tapNode(menu->getChildByTag(WelcomLayer::kChestTag));
        // Checks both directions: no dialog in the first round, and in the second one that the tap
        // on the chest really opened it.
        ASSERT_EQ(menu->getChildByTag(Gift::kTag) != nullptr, dialogOpen);
        dispatcher->dispatchKeyPressed(eng::KeyCode::M);
        EXPECT_FALSE(music->getIsPlay());
        EXPECT_TRUE(menu->getMusicItem()->isSelected()) << "the switch shows music off";
        dispatcher->dispatchKeyPressed(eng::KeyCode::M);
        EXPECT_TRUE(music->getIsPlay());
        EXPECT_FALSE(menu->getMusicItem()->isSelected());
    }
}

}  // namespace
