// Every caption of the battle dialogs, on the packaged pictures, in both languages: present,
// and inside its button (measured label widths against the buttons).
#include <gtest/gtest.h>

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/BattleFaied.h"
#include "dialogs/BattlePause.h"
#include "engine/core/FileUtils.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/BattleTestSupport.h"
#include "support/CaptionFit.h"
#include "support/TestEnv.h"
#include "ui/MButton.h"
#include "ui/UiHelp.h"
#include "ui/UiLanguage.h"

namespace {

using Captions = std::vector<std::string>;

Captions sorted(Captions c) {
    std::sort(c.begin(), c.end());
    return c;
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

    eng::Scene* scene = nullptr;  // observed
};

TEST_P(CaptionFitTest, PauseDialog) {
    BattlePause* pause = BattlePause::create([](int) {});
    ASSERT_NE(pause, nullptr);
    scene->addChild(pause);
    EXPECT_EQ(qbtest::checkCaptionsFit(pause),
              english() ? (Captions{"Continue", "Retry"}) : (Captions{"继续", "重试"}));
}

TEST_P(CaptionFitTest, FailDialogWithAndWithoutClockProps) {
    for (int clocks : {0, 3}) {
        SCOPED_TRACE(clocks);
        DataManager::getInstance()->setTimeProps(clocks);
        BattleFaied* fail = BattleFaied::create([](int) {});
        ASSERT_NE(fail, nullptr);
        scene->addChild(fail);
        const Captions expected = english() ? Captions{"Continue", "Show me"} : Captions{"继续", "看答案"};
        EXPECT_EQ(sorted(qbtest::checkCaptionsFit(fail)), sorted(expected));
        fail->removeFromParent();
    }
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
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionFitTest, ::testing::Values(UiLanguage::CHINESE, UiLanguage::ENGLISH),
                         [](const auto& info) { return info.param == UiLanguage::ENGLISH ? "English" : "Chinese"; });

}  // namespace
