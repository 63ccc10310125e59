// SPDX-License-Identifier: MIT
// The two-player result dialog on its own: scores, banner, buttons.
#include "twoplayer/BattleTwoPlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "game/challenge/EndlessModeFixture.h"
#include "shell/BackKey.h"
#include "ui/UiLanguage.h"

namespace {

// Each test begins on a freshly opened battle scene, and show() lays a result dialog over it. The
// dialog's callback does nothing but append to codes, so a button press is judged by the code it
// sent and by whether the dialog still has a parent. Because scene is a plain pointer to the
// current screen, openScene() must run again whenever a test wants a new one.
class BattleTwoPlayerTest : public EndlessModeTest {
protected:
    void SetUp() override {
        EndlessModeTest::SetUp();
        openScene();
    }
    void openScene() {
        MainControl::getInstance()->changeScene(SCENE_BATTLE);  // a real screen under the dialog
        scene = MainControl::getInstance()->getCurScene();
        // One frame runs with the new scene before a dialog is put on it.
        battle_fixture::step(1);
    }
    // The callback captures the fixture, so a dialog must not answer after the test object is
    // gone. When create() returns null nothing is added and null comes back, which callers check
    // before they use it.
    BattleTwoPlayer* show(int result, int p1, int p2) {
        auto* dialog = BattleTwoPlayer::create([this](DialogCode code) { codes.push_back(code); }, result, p1, p2);
        if (dialog) scene->addChild(dialog);
        battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
        return dialog;
    }
    // A missing node, a node that is no sprite and a sprite without a texture all give an empty
    // path. endsWith() then fails, so a lost picture shows up as a failed expectation instead of a
    // crash.
    static std::string picturePath(BattleTwoPlayer* d, const char* node) {
        auto* sprite = dynamic_cast<eng::Sprite*>(d->getLayoutRoot()->getChildByName(node));
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
    }
    static bool endsWith(const std::string& path, const std::string& file) {
        // The length is compared first because the sizes are unsigned: with a path shorter than
        // the file name the subtraction would wrap to a huge offset and compare() would throw.
        return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
    }
    void TearDown() override {
        // The language outlives a single test, so it is put back here, which also happens when an
        // ASSERT has ended the test early.
        resetUiLanguage();
        EndlessModeTest::TearDown();
    }

    eng::Scene* scene = nullptr;
    // Codes in the order they arrived, added up over all dialogs of a test until it clears them.
    std::vector<DialogCode> codes;
};

TEST_F(BattleTwoPlayerTest, ShowsBothScoresAndTheBannerOfTheResult) {
    const struct {
        int result, p1, p2;
        const char* banner;
        const char* shot;
    } cases[] = {{1, 6, 4, "res/challenge/player_1_win_zh.png", "two_player_result_1p_2160x1080"},
                 {2, 1, 3, "res/challenge/player_2_win_zh.png", "two_player_result_2p_2160x1080"},
                 {3, 0, 0, "res/challenge/two_player_draw_zh.png", "two_player_result_draw_2160x1080"}};
    battle_fixture::setUpView(2160, 1080);
    battle_fixture::install();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // A new scene per case keeps the dialog of the previous case from staying underneath and
        // showing up in the screenshot.
        openScene();
        BattleTwoPlayer* dialog = show(c.result, c.p1, c.p2);
        ASSERT_NE(dialog, nullptr);
        eng::Node* root = dialog->getLayoutRoot();
        EXPECT_EQ(textOf(root->getChildByName("1p_get")), std::to_string(c.p1));
        EXPECT_EQ(textOf(root->getChildByName("2p_get")), std::to_string(c.p2));
        // One node carries the banner for all three results, a win of player 2 and a draw
        // included; only its picture changes.
        const std::string path = picturePath(dialog, "player_1_win_5");
        EXPECT_TRUE(endsWith(path, c.banner)) << path;
        EXPECT_FLOAT_EQ(root->getPositionY(), 375);  // centred, unlike the other results
        battle_fixture::screenshot(c.shot);
    }
    battle_fixture::setUpView(1334, 750);
}

// The banner and the VS have their words drawn in: Chinese pictures in Chinese, today's
// English ones in English.
TEST_F(BattleTwoPlayerTest, TheBannerAndTheVersusAreThePicturesOfTheCaptionLanguage) {
    const struct {
        UiLanguage language;
        int result;
        const char* banner;
        const char* versus;
    } cases[] = {
        {UiLanguage::CHINESE, 1, "res/challenge/player_1_win_zh.png", "res/challenge/two_player_vs_zh.png"},
        {UiLanguage::CHINESE, 2, "res/challenge/player_2_win_zh.png", "res/challenge/two_player_vs_zh.png"},
        {UiLanguage::CHINESE, 3, "res/challenge/two_player_draw_zh.png", "res/challenge/two_player_vs_zh.png"},
        {UiLanguage::ENGLISH, 1, "res/challenge/player_1_win.png", "res/challenge/two_player_vs.png"},
        {UiLanguage::ENGLISH, 2, "res/challenge/player_2_win.png", "res/challenge/two_player_vs.png"},
        {UiLanguage::ENGLISH, 3, "res/challenge/two_player_draw.png", "res/challenge/two_player_vs.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(languageCode(c.language)) + " " + std::to_string(c.result));
        // The language has to be set before the dialog is created, so that its pictures are chosen
        // for it.
        setUiLanguage(c.language);
        openScene();
        // The scores stay 2 to 1 even for results 2 and 3: the banner must follow the result
        // passed in, not a comparison of the scores.
        BattleTwoPlayer* dialog = show(c.result, 2, 1);
        ASSERT_NE(dialog, nullptr);
        const std::string banner = picturePath(dialog, "player_1_win_5");
        const std::string versus = picturePath(dialog, "two_vs");
        EXPECT_TRUE(endsWith(banner, c.banner)) << banner;
        EXPECT_TRUE(endsWith(versus, c.versus)) << versus;
    }
}

TEST_F(BattleTwoPlayerTest, ShareStaysOpenWhilePlayAgainAndMainMenuClose) {
    // The reference keeps the dialog alive after it leaves the scene; without it the later
    // getParent() calls could read freed memory.
    eng::RefPtr<BattleTwoPlayer> dialog(show(1, 2, 1));  // kept to see it leave
    eng::Node* root = dialog->getLayoutRoot();
    battle_fixture::tap(centre(root->getChildByName("Button_share")));
    battle_fixture::step(1);
    // Sharing reports its code but leaves the dialog where it was.
    EXPECT_EQ(dialog->getParent(), scene);
    // The replay button grows while held, and answers on release.
    MButton* replay = dialog->getReplayButton();
    ASSERT_NE(replay, nullptr);
    // The button's tag is the same value that the callback receives for it.
    EXPECT_EQ(replay->getTag(), DIALOG_TWO_PLAYER);
    const float scale = replay->getScale();
    battle_fixture::press(centre(replay));
    // Eight frames give the growth time to reach its full 1.1 times the resting scale.
    battle_fixture::step(8);
    EXPECT_FLOAT_EQ(replay->getScale(), scale * 1.1f);
    battle_fixture::release(centre(replay));
    battle_fixture::step(1);
    EXPECT_EQ(codes, (std::vector<DialogCode>{DIALOG_SHARE, DIALOG_TWO_PLAYER}));
    EXPECT_EQ(dialog->getParent(), nullptr);

    // Without this the codes of the first dialog would still stand in front of DIALOG_HOME.
    codes.clear();
    dialog = eng::RefPtr<BattleTwoPlayer>(show(3, 0, 0));
    battle_fixture::tap(centre(dialog->getLayoutRoot()->getChildByName("Button_main")));
    battle_fixture::step(1);
    EXPECT_EQ(codes, (std::vector<DialogCode>{DIALOG_HOME}));
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(BattleTwoPlayerTest, BackPlaysAgain) {
    BackKey::install();
    eng::RefPtr<BattleTwoPlayer> dialog(show(3, 0, 0));
    eng::Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(eng::KeyCode::BACK);
    battle_fixture::step(1);
    // The back key sends the same code as the replay button and closes the dialog too.
    EXPECT_EQ(codes, (std::vector<DialogCode>{DIALOG_TWO_PLAYER}));
    EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace
