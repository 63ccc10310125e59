// SPDX-License-Identifier: MIT
// Every caption of the battles and their dialogs, on the packaged pictures, in both
// languages: present, and inside its button (measured label widths against the buttons);
// in English no text is left in Chinese.
#include <gtest/gtest.h>

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "challenge/ChallegeBattle.h"
#include "challenge/ChallegeResult.h"
#include "data/XmlCache.h"
#include "dialogs/BattleFaied.h"
#include "dialogs/BattlePause.h"
#include "dialogs/BattleWin.h"
#include "engine/core/FileUtils.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/BattleTestSupport.h"
#include "support/CaptionFit.h"
#include "support/TestEnv.h"
#include "twoplayer/BattleTwoPlayer.h"
#include "twoplayer/TwoPlayerBattle.h"
#include "ui/MButton.h"
#include "ui/UiHelp.h"
#include "ui/UiLanguage.h"

namespace {

using Captions = std::vector<std::string>;

Captions sorted(Captions c) {
    std::sort(c.begin(), c.end());
    return c;
}

bool showsText(eng::Node* root, const std::string& text) {
    auto* label = dynamic_cast<eng::Label*>(root);
    if (label && label->getShownString() == text) return true;
    for (eng::Node* child : root->getChildren())
        if (showsText(child, text)) return true;
    return false;
}

class CaptionFitTest : public ::testing::TestWithParam<UiLanguage> {
protected:
    void SetUp() override {
        battle_fixture::setUpView(1334, 750);
        // The packaged content: the real buttons are what the captions must fit.
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setDefaultResourceRootPath(QB_SOURCE_DIR);
        files->setSearchPaths({"", "res"});
        files->setWritablePath(qbtest::scratchDir() + "captions/");
        std::filesystem::create_directories(qbtest::scratchDir() + "captions/");
        setUiLanguage(GetParam());
        MainControl::getInstance()->changeScene(SCENE_BATTLE);
        scene = MainControl::getInstance()->getCurScene();
        battle_fixture::step(1);
    }
    void TearDown() override {
        resetUiLanguage();
        keepCurrentScene();
        eng::Director::getInstance()->reset();
        battle_fixture::install();  // the other tests' content again
    }
    bool english() const { return GetParam() == UiLanguage::ENGLISH; }
    // The captions on the buttons under root, each checked against its button, sorted; in
    // English also that no text under root bypasses the label table.
    Captions captionsOf(eng::Node* root) const {
        battle_fixture::step(1);  // labels take their shown text's size when drawn
        return qbtest::checkScreenTexts(root, english());
    }
    // A scene switch as the menu makes it, with a packaged level as the only one to draw;
    // the new screen once its countdown runs.
    BattleLayer* openMode(SceneId id) {
        level.id = 1;
        level.icon = "food_01_01";
        chapters.set({&level});
        // From the main menu, as a player comes: its sheet holds the prop buttons' badges.
        MainControl::getInstance()->changeScene(SCENE_WELCOM);
        battle_fixture::step(1);
        MainControl::getInstance()->changeScene(id);
        scene = MainControl::getInstance()->getCurScene();
        auto* battle = dynamic_cast<BattleLayer*>(MainControl::getInstance()->getCurScene()->getLayer());
        for (int i = 0; battle && i < 200 && !battle->isBattleRunning(); ++i) battle_fixture::step(1);
        return battle;
    }

    eng::Scene* scene = nullptr;  // observed
    Chapter level;
    battle_fixture::DrawnChapters chapters;
};

TEST_P(CaptionFitTest, PauseDialog) {
    BattlePause* pause = BattlePause::create([](DialogCode) {});
    ASSERT_NE(pause, nullptr);
    scene->addChild(pause);
    EXPECT_EQ(captionsOf(pause), sorted(english() ? Captions{"Continue", "Retry"} : Captions{"继续", "重试"}));
}

TEST_P(CaptionFitTest, FailDialogWithAndWithoutClockProps) {
    for (int clocks : {0, 3}) {
        SCOPED_TRACE(clocks);
        DataManager::getInstance()->setTimeProps(clocks);
        BattleFaied* fail = BattleFaied::create([](DialogCode) {});
        ASSERT_NE(fail, nullptr);
        scene->addChild(fail);
        const Captions expected = english() ? Captions{"Continue", "Show me"} : Captions{"继续", "看答案"};
        EXPECT_EQ(captionsOf(fail), sorted(expected));
        fail->removeFromParent();
    }
}

TEST_P(CaptionFitTest, WinDialog) {
    BattleWin* win = BattleWin::create([](DialogCode) {}, 3, 42.5f, 1);
    ASSERT_NE(win, nullptr);
    scene->addChild(win);
    EXPECT_EQ(captionsOf(win), Captions{});  // picture buttons; its texts are numbers
}

TEST_P(CaptionFitTest, ChallengeScreenAndResult) {
    BattleLayer* run = openMode(SCENE_CHALLEGE);
    ASSERT_NE(dynamic_cast<ChallegeBattle*>(run), nullptr);
    EXPECT_EQ(captionsOf(scene), Captions{});
    for (int startRecord : {9, 2}) {  // "Record" and "New record"
        ChallegeResult* result = ChallegeResult::create([](DialogCode) {}, 5, startRecord);
        ASSERT_NE(result, nullptr);
        run->addChild(result);
        EXPECT_EQ(captionsOf(result), english() ? Captions{"Show me"} : Captions{"看答案"});
        result->removeFromParent();
    }
}

TEST_P(CaptionFitTest, TwoPlayerScreenTipAndResult) {
    BattleLayer* match = openMode(SCENE_TWO_PLAYER);
    ASSERT_NE(dynamic_cast<TwoPlayerBattle*>(match), nullptr);
    EXPECT_EQ(captionsOf(scene), Captions{});
    // Player 1's clock empty: a tap on their half shows the floating tip.
    match->getTimerBar()->setTime(0, false);
    battle_fixture::tap(eng::Vec2(300, 330));
    battle_fixture::step(1);
    EXPECT_TRUE(showsText(scene, english() ? "Player 1 is finished" : "1玩家结束"));
    EXPECT_EQ(captionsOf(scene), Captions{});
    for (int result : {1, 2, 3}) {
        BattleTwoPlayer* dialog = BattleTwoPlayer::create([](DialogCode) {}, result, 4, 2);
        ASSERT_NE(dialog, nullptr);
        match->addChild(dialog);
        EXPECT_EQ(captionsOf(dialog), english() ? Captions{"Play again"} : Captions{"重玩"});
        dialog->removeFromParent();
    }
}

// A dialog whose layout cannot be read: the plain panel's buttons are captioned too.
TEST_P(CaptionFitTest, PlainPanelsOfUnreadableLayouts) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string broken = qbtest::scratchDir() + "captions/broken/";
    std::filesystem::create_directories(broken + "res");
    for (const char* layout : {"res/challege_result.csb", "res/battle_faied.csb"}) {
        std::ofstream(broken + layout) << "<layout><node name=\"root\"";  // cut off
    }
    files->addSearchPath(broken, true);  // before the packaged layouts
    ChallegeResult* result = ChallegeResult::create([](DialogCode) {}, 5, 2);
    ASSERT_NE(result, nullptr);
    scene->addChild(result);
    EXPECT_EQ(captionsOf(result), sorted(english() ? Captions{"Main menu", "Play again", "Share", "Show me"}
                                                   : Captions{"主菜单", "分享", "看答案", "重玩"}));
    DataManager::getInstance()->setTimeProps(2);
    BattleFaied* fail = BattleFaied::create([](DialogCode) {});
    ASSERT_NE(fail, nullptr);
    scene->addChild(fail);
    EXPECT_EQ(captionsOf(fail), sorted(english() ? Captions{"Continue", "Main menu", "Retry", "Show me"}
                                                 : Captions{"主菜单", "继续", "看答案", "重试"}));
    files->setSearchPaths({"", "res"});
}

// The check itself: a caption too wide for its button, and one over the button's icon.
TEST_P(CaptionFitTest, TheCheckFlagsOverflowAndCoveredIcons) {
    MButton* button =
        UiHelp::createMButton("res/battlewin/battle_faied_use_time.png", nullptr, eng::Vec2(300, 300), false);
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    const eng::Size size = button->getContentSize();
    eng::Label* caption = UiHelp::createLabel("Continue the level with a clock", eng::Vec2(size.width / 2, 40), button,
                                              eng::Color4B(0, 0, 0, 0), FontConfig{"", 32}, false);
    EXPECT_NONFATAL_FAILURE(qbtest::checkCaptionsFit(button), "spans x");
    caption->setString("Go");
    UiHelp::addImage("res/general/general_clock.png", button, eng::Vec2(size.width / 2, 40), false);
    EXPECT_NONFATAL_FAILURE(qbtest::checkCaptionsFit(button), "covers a picture");
    caption->setString("未知");  // in no table: shown as it is
    EXPECT_EQ(qbtest::chineseTexts(button), Captions{"未知"});
    caption->setString("纪录 7");
    EXPECT_EQ(qbtest::chineseTexts(button), english() ? Captions{} : Captions{"纪录 7"});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionFitTest, ::testing::Values(UiLanguage::CHINESE, UiLanguage::ENGLISH),
                         [](const auto& info) { return info.param == UiLanguage::ENGLISH ? "English" : "Chinese"; });

}  // namespace
