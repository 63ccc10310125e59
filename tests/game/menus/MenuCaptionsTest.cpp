// SPDX-License-Identifier: MIT
// The menus' captions on the packaged pictures, in both languages: the main menu, the web
// panel, the gift dialog in each look of its rows, and the chooser. Each caption lies inside
// its button; in English no text is left in Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "game/menus/MenuFixture.h"
#include "menus/ChooseModel.h"
#include "menus/Gift.h"
#include "menus/LevelMap.h"
#include "menus/MyWebView.h"
#include "menus/SettingsPanel.h"
#include "menus/WelcomLayer.h"
#include "rewards/OnLineManager.h"
#include "support/CaptionFit.h"
#include "ui/ConfirmDialog.h"
#include "ui/UiLanguage.h"

namespace {

using Captions = std::vector<std::string>;
using menu_fixture::currentLayer;
using menu_fixture::tapNode;

constexpr time_t kNoon = 20440 * 86400 + 43200;  // a day in 2025, 12:00 UTC

class MenuCaptionsTest : public MenuSceneTest, public ::testing::WithParamInterface<UiLanguage> {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        eng::sys::pinClock(kNoon);
        setUiLanguage(GetParam());
    }
    void TearDown() override {
        resetUiLanguage();
        MenuSceneTest::TearDown();
    }
    bool english() const { return GetParam() == UiLanguage::ENGLISH; }
    const char* text(const char* chinese, const char* inEnglish) const { return english() ? inEnglish : chinese; }
    // The captions on the buttons under root, each checked against its button, sorted; in
    // English also that no text under root bypasses the label table.
    Captions captionsOf(eng::Node* root) const {
        step(1);  // labels take their shown text's size when drawn
        return qbtest::checkScreenTexts(root, english());
    }
    static Captions sorted(Captions c) {
        std::sort(c.begin(), c.end());
        return c;
    }
    static eng::Scene* scene() { return MainControl::getInstance()->getCurScene(); }
};

TEST_P(MenuCaptionsTest, MainMenuAndItsWebPanel) {
    show(SCENE_WELCOM);
    EXPECT_EQ(captionsOf(scene()), sorted({text("更多游戏", "More games"), text("分享", "Share"),
                                           text("今日关卡", "Today"), text("连胜 0", "Streak 0")}));
    tapNode(currentLayer<WelcomLayer>()->getChildByTag(WelcomLayer::kMoreGamesTag));
    MyWebView* panel = nullptr;
    for (eng::Node* child : currentLayer<WelcomLayer>()->getChildren()) {
        if (auto* p = dynamic_cast<MyWebView*>(child)) panel = p;
    }
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getStatusLabel(), nullptr);  // no store address in this build
    EXPECT_EQ(panel->getStatusLabel()->getShownString(), text("页面暂不可用", "The page is not available"));
    captionsOf(panel);
    // The title fits beside the spinner, within the bar.
    const eng::Rect bar = panel->getTitleBar()->getBoundingBox();
    for (eng::Node* child : panel->getTitleBar()->getChildren()) {
        const eng::Rect box = child->getBoundingBox();
        EXPECT_GE(box.getMinX(), 0);
        EXPECT_LE(box.getMaxX(), bar.size.width);
    }
}

TEST_P(MenuCaptionsTest, GiftDialogInEveryLookOfItsRows) {
    OnLineManager::getInstance()->setNum(2);
    show(SCENE_WELCOM);
    tapNode(currentLayer<WelcomLayer>()->getChildByTag(WelcomLayer::kChestTag));
    auto* gift = dynamic_cast<Gift*>(currentLayer<WelcomLayer>()->getChildByTag(Gift::kTag));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(captionsOf(gift), sorted({text("观看", "Watch"), text("分享", "Share"), text("领取", "Claim"), "00:02"}));
    tapNode(gift->getButton(Gift::kLoginTag));  // claimed: done for the day, and a notice floats up
    step(32 * 3);                               // the online row is ready
    EXPECT_EQ(captionsOf(gift),
              sorted({text("观看", "Watch"), text("分享", "Share"), text("完成", "Done"), text("领取", "Claim")}));
    captionsOf(scene());  // the notice too
}

TEST_P(MenuCaptionsTest, Chooser) {
    tables.addSet(11, 20);
    tables.setTheme(1001, {11});
    show(SCENE_CHOOSE);
    // A set's button shows the level reached and the number of levels.
    EXPECT_EQ(captionsOf(scene()), sorted({"0", "/20"}));
}

TEST_P(MenuCaptionsTest, SettingsPanelQuitQuestionAndLevelMap) {
    show(SCENE_WELCOM);
    tapNode(currentLayer<WelcomLayer>()->getChildByTag(WelcomLayer::kSettingsTag));
    eng::Node* panel = currentLayer<WelcomLayer>()->getChildByTag(SettingsPanel::kTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(captionsOf(panel), sorted({text("中文", "English"), text("开启", "On"), text("开启", "On"),
                                         text("关闭", "Off"), text("重置进度", "Reset progress")}));
    panel->removeFromParent();
    currentLayer<WelcomLayer>()->onBackKey();
    eng::Node* ask = currentLayer<WelcomLayer>()->getChildByTag(ConfirmDialog::kTag);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(captionsOf(ask), sorted({text("退出", "Quit"), text("取消", "Cancel")}));

    tables.addSet(11, 20);
    tables.setTheme(1001, {11});
    show(SCENE_CHOOSE);
    currentLayer<ChooseModel>()->openLevelMap(11);
    eng::Node* map = currentLayer<ChooseModel>()->getChildByTag(LevelMap::kTag);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(captionsOf(map), Captions{"1"});  // the one open cell's number, on its cell
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MenuCaptionsTest, ::testing::Values(UiLanguage::CHINESE, UiLanguage::ENGLISH),
                         [](const auto& info) { return info.param == UiLanguage::ENGLISH ? "English" : "Chinese"; });

}  // namespace
