// SPDX-License-Identifier: MIT
// The settings panel from the main menu's gear, and the question before the game quits.
#include "menus/SettingsPanel.h"

#include <gtest/gtest.h>

#include "game/menus/MenuFixture.h"
#include "menus/WelcomLayer.h"
#include "progress/BestStars.h"
#include "progress/PlayerOptions.h"
#include "rewards/World.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "state/SaveFile.h"
#include "ui/ConfirmDialog.h"
#include "ui/LanguageFile.h"
#include "ui/PanelKit.h"
#include "ui/UiLanguage.h"

namespace {

using menu_fixture::currentLayer;
using menu_fixture::tapNode;

// Works the settings panel and the quit question as a player would, from the main menu.
// openPanel() taps the menu's gear and waits out the dialog guard frames, then the tests tap the
// panel's buttons by tag. A change is checked in up to three places: the button's caption, the
// running singleton, and a newly built object or the file itself, which shows that it was saved.
// The options outlive a test, so TearDown puts them back.
class SettingsPanelTest : public MenuSceneTest {
protected:
    void TearDown() override {
        // The setters save what they are given, so they run while the test's directory still
        // exists; the base TearDown deletes it.
        PlayerOptions::getInstance()->setEffectsOn(true);
        PlayerOptions::getInstance()->setRelaxed(false);
        MusicManager::getInstance()->setIsPlay(true);
        resetUiLanguage();
        MenuSceneTest::TearDown();
    }
    WelcomLayer* menu() { return currentLayer<WelcomLayer>(); }
    SettingsPanel* openPanel() {
        show(SCENE_WELCOM);
        tapNode(menu()->getChildByTag(WelcomLayer::kSettingsTag));
        auto* panel = dynamic_cast<SettingsPanel*>(menu()->getChildByTag(SettingsPanel::kTag));
        step(battle_fixture::kDialogGuardFrames);
        return panel;
    }
    // Gives the label's own string and not the translated one, so it can be compared with UI_TEXT
    // in either language. A button without a label gives an empty string.
    static std::string caption(SettingsPanel* panel, int tag) {
        eng::Label* label = panel_kit::captionOf(panel->getButton(tag));
        return label ? label->getString() : "";
    }
    std::vector<uint8_t> fileBytes(const std::string& name) const {
        std::vector<uint8_t> bytes;
        save_file::readAll(dataDir + "/" + name, bytes);
        return bytes;
    }
};

TEST_F(SettingsPanelTest, EachSwitchChangesItsSettingShowsItAndIsRemembered) {
    MusicManager::getInstance()->setIsPlay(true);
    SettingsPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(caption(panel, SettingsPanel::kMusicTag), UI_TEXT[kTextOn]);
    EXPECT_EQ(caption(panel, SettingsPanel::kRelaxedTag), UI_TEXT[kTextOff]);

    tapNode(panel->getButton(SettingsPanel::kMusicTag));
    // A newly built MusicManager knows only what was saved, so this checks the file and not the
    // running singleton.
    EXPECT_FALSE(MusicManager().getIsPlay());  // the same file as the menu's switch
    EXPECT_TRUE(menu()->getMusicItem()->isSelected()) << "the menu's switch shows music off";
    EXPECT_EQ(caption(panel, SettingsPanel::kMusicTag), UI_TEXT[kTextOff]);

    tapNode(panel->getButton(SettingsPanel::kEffectsTag));
    tapNode(panel->getButton(SettingsPanel::kRelaxedTag));
    EXPECT_FALSE(MusicManager::getInstance()->getEffectsOn());
    EXPECT_EQ(caption(panel, SettingsPanel::kEffectsTag), UI_TEXT[kTextOff]);
    EXPECT_EQ(caption(panel, SettingsPanel::kRelaxedTag), UI_TEXT[kTextOn]);
    // Built after the taps, so it too shows what was saved.
    PlayerOptions saved;
    EXPECT_FALSE(saved.effectsOn());
    EXPECT_TRUE(saved.relaxed());

    tapNode(panel->getButton(SettingsPanel::kLanguageTag));
    EXPECT_EQ(uiLanguage(), UiLanguage::ENGLISH);
    EXPECT_EQ(language_file::read(), UiLanguage::ENGLISH);
    // The label still holds its untranslated string, so it goes through localizeText to get the
    // text on screen.
    EXPECT_EQ(localizeText(caption(panel, SettingsPanel::kLanguageTag)), "English");

    tapNode(panel->getButton(SettingsPanel::kCloseTag));
    step(1);
    EXPECT_EQ(menu()->getChildByTag(SettingsPanel::kTag), nullptr);
}

TEST_F(SettingsPanelTest, ResetAsksFirstThenLeavesTheFilesOfAFirstStart) {
    // Writes one piece of each kind of progress: a level reached, a record, stars and the hint
    // already shown. Each is looked for again after the reset.
    DataManager::getInstance()->wirteSaveFile(SaveSunData{11, 1, 6});
    DataManager::getInstance()->setRecord(40);
    BestStars::getInstance()->recordWin(1100, 3, 50);
    PlayerOptions::getInstance()->setHintShown(true);
    // Noted before the reset, so the check at the end holds whatever number of props a first start
    // gives.
    const int clocks = DataManager::getInstance()->getTimeProps();
    SettingsPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);

    tapNode(panel->getButton(SettingsPanel::kResetTag));
    auto* ask = dynamic_cast<ConfirmDialog*>(panel->getChildByTag(ConfirmDialog::kTag));
    ASSERT_NE(ask, nullptr);
    step(battle_fixture::kDialogGuardFrames);
    tapNode(menu_fixture::findByTag(ask, ConfirmDialog::kNoTag));
    step(1);
    // Answering no must leave the save as it was, with index 6 still reached.
    EXPECT_EQ(DataManager::getInstance()->getSaveData(11).index, 6);

    tapNode(panel->getButton(SettingsPanel::kResetTag));
    step(battle_fixture::kDialogGuardFrames);
    // The first dialog went away with its no, so the new one is looked up again and the old
    // pointer is not used.
    tapNode(menu_fixture::findByTag(panel->getChildByTag(ConfirmDialog::kTag), ConfirmDialog::kYesTag));
    // Set 11 has no record any more, and the data handed back for it then has id 0.
    EXPECT_EQ(DataManager::getInstance()->getSaveData(11).id, 0);
    EXPECT_TRUE(fileBytes("history.dat").empty());
    // Unlike the history and the stars, the record is not left empty: it is four zero bytes.
    EXPECT_EQ(fileBytes("record.dat"), std::vector<uint8_t>(4, 0));
    EXPECT_TRUE(fileBytes(BestStars::kFileName).empty());
    EXPECT_FALSE(PlayerOptions().hintShown());
    EXPECT_EQ(DataManager::getInstance()->getTimeProps(), clocks);  // props are not progress
}

TEST_F(SettingsPanelTest, TheFootNamesTheVersionAndTheLicence) {
    SettingsPanel* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    bool found = false;
    for (eng::Node* child : panel->getLayoutRoot()->getChildren()) {
        auto* label = dynamic_cast<eng::Label*>(child);
        if (label && label->getString().find("MIT") != std::string::npos) {
            // The label that names the licence must hold the version text as well; two separate
            // labels would not do.
            found = label->getString().find(UI_TEXT[kTextVersion]) != std::string::npos;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(SettingsPanelTest, BackOnTheMenuAsksBeforeTheGameEnds) {
    show(SCENE_WELCOM);
    menu()->onBackKey();
    auto* ask = dynamic_cast<ConfirmDialog*>(menu()->getChildByTag(ConfirmDialog::kTag));
    ASSERT_NE(ask, nullptr);
    // Back has only asked so far; the game ends on a yes and not before.
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());
    ask->onBackKey();  // back again answers no
    step(1);
    EXPECT_EQ(menu()->getChildByTag(ConfirmDialog::kTag), nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());

    menu()->onBackKey();
    ask = dynamic_cast<ConfirmDialog*>(menu()->getChildByTag(ConfirmDialog::kTag));
    ASSERT_NE(ask, nullptr);
    // Needed for the tap below. The back key above was answered without waiting.
    step(battle_fixture::kDialogGuardFrames);
    tapNode(menu_fixture::findByTag(ask, ConfirmDialog::kYesTag));
    EXPECT_TRUE(eng::Director::getInstance()->isEnding());
}

}  // namespace
