// SPDX-License-Identifier: MIT
// The challenge result dialog on its own: its texts, its title, its buttons, its background.
#include "challenge/ChallegeResult.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "game/challenge/EndlessModeFixture.h"
#include "kit/Arrangement.h"
#include "shell/BackKey.h"
#include "ui/ScreenUtil.h"

namespace {

// Opens the result dialog over a battle screen without playing a run, then checks its texts, its
// layout and the codes its buttons send. The score and the record at the start of the run are
// passed in, while the record shown is read from storage, so writeRecord comes before show. The
// codes arrive through a callback and gather in a list that the tests compare as a whole. Tests
// that change the view size enter the battle scene again before they build a dialog, and put the
// size back at the end.
class ChallegeResultTest : public EndlessModeTest {
protected:
    void SetUp() override {
        EndlessModeTest::SetUp();
        MainControl::getInstance()->changeScene(SCENE_BATTLE);  // a real screen under the dialog
        scene = MainControl::getInstance()->getCurScene();
        battle_fixture::step(1);
    }
    // The callback holds the fixture and appends each code in the order sent, so a test that shows
    // several dialogs clears the list between them. A dialog that could not be created comes back
    // as null.
    ChallegeResult* show(int score, int startRecord) {
        ChallegeResult* dialog =
            ChallegeResult::create([this](DialogCode code) { codes.push_back(code); }, score, startRecord);
        if (dialog) scene->addChild(dialog);
        battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
        return dialog;
    }
    static std::string title(ChallegeResult* d) {
        eng::Node* panel = d->getLayoutRoot()->getChildByTag(ChallegeResult::kTagRecordPanel);
        return textOf(panel->getChildByName("new_record_back_3")->getChildByName("Text_2"));
    }

    eng::Scene* scene = nullptr;
    std::vector<DialogCode> codes;
};

TEST_F(ChallegeResultTest, ShowsTheScoreTheStoredRecordAndTheTitle) {
    // The third and fourth cases both store 12 and score 12, as a run writes its record at the
    // find itself. Only the record from the start tells them apart: 12 beats 11, but merely equals
    // 12.
    const struct {
        int stored, score, startRecord;
        const char* record;
        const char* title;
    } cases[] = {{20, 7, 20, "20", "\u7eaa\u5f55"},
                 {0, 0, 0, "0", "\u7eaa\u5f55"},
                 {12, 12, 11, "12", "\u65b0\u7eaa\u5f55"},
                 {12, 12, 12, "12", "\u7eaa\u5f55"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        writeRecord(c.stored);
        ChallegeResult* dialog = show(c.score, c.startRecord);
        ASSERT_NE(dialog, nullptr);
        eng::Node* root = dialog->getLayoutRoot();
        EXPECT_EQ(textOf(root->getChildByTag(ChallegeResult::kTagRecordPanel)->getChildByName("Text_1")), c.record);
        EXPECT_EQ(textOf(root->getChildByName("challege_cur_back_4")->getChildByName("Text_3")),
                  std::to_string(c.score));
        EXPECT_EQ(title(dialog), c.title);
        // Leaves the scene with one dialog at a time, so the cases do not pile up.
        dialog->removeFromParent();
    }
}

TEST_F(ChallegeResultTest, ShareStaysOpenWhilePlayAgainAndMainMenuClose) {
    for (const auto& [button, code] :
         {std::pair<const char*, DialogCode>{"Button_3", DIALOG_CHALLENGE}, {"Button_2", DIALOG_HOME}}) {
        SCOPED_TRACE(button);
        codes.clear();
        // Closing takes the dialog off the scene, which could free it. This reference keeps it
        // alive for the getParent() check at the end.
        eng::RefPtr<ChallegeResult> dialog(show(3, 5));  // kept to see it leave
        eng::Node* root = dialog->getLayoutRoot();
        battle_fixture::tap(centre(root->getChildByName("Button_1")));
        battle_fixture::step(1);
        EXPECT_EQ(dialog->getParent(), scene);
        battle_fixture::tap(centre(root->getChildByName(button)));
        battle_fixture::step(1);
        // Comparing the whole list also shows that each tap sent one code and no more.
        EXPECT_EQ(codes, (std::vector<DialogCode>{DIALOG_SHARE, code}));
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(ChallegeResultTest, BackPlaysAgain) {
    BackKey::install();
    eng::RefPtr<ChallegeResult> dialog(show(3, 5));
    eng::Director::getInstance()->getEventDispatcher()->dispatchKeyPressed(eng::KeyCode::BACK);
    battle_fixture::step(1);
    // The back key sends the same code as the play again button.
    EXPECT_EQ(codes, (std::vector<DialogCode>{DIALOG_CHALLENGE}));
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(ChallegeResultTest, ShowMeHidesTheDialogAndLeavesItInPlace) {
    eng::RefPtr<ChallegeResult> dialog(show(3, 5));
    ASSERT_NE(dialog->getShowMissedButton(), nullptr);
    battle_fixture::tap(centre(dialog->getShowMissedButton()));
    battle_fixture::step(1);
    EXPECT_EQ(codes, (std::vector<DialogCode>{DIALOG_SHOW_MISSED}));
    EXPECT_EQ(dialog->getParent(), scene);
    // Hidden but still on the scene, so whoever received the code can make it visible again.
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ChallegeResultTest, OnA2To1ScreenTheBackgroundCoversTheWidthAndOverflowsTopAndBottom) {
    battle_fixture::setUpView(2160, 1080);  // design area 1500 x 750
    battle_fixture::install();
    MainControl::getInstance()->changeScene(SCENE_BATTLE);
    // The scene from SetUp was built for the old view size, and show() adds to whatever this
    // points at.
    scene = MainControl::getInstance()->getCurScene();
    battle_fixture::step(1);
    writeRecord(31);
    ChallegeResult* dialog = show(31, 24);
    ASSERT_NE(dialog, nullptr);
    eng::Sprite* back = nullptr;
    // Looks at direct children only and ends with the last sprite among them, which is taken as
    // the background.
    for (eng::Node* child : dialog->getChildren()) {
        if (auto* s = dynamic_cast<eng::Sprite*>(child)) back = s;
    }
    ASSERT_NE(back, nullptr);
    // 1500 / 1334, the factor that stretches the picture to the full width. The same factor
    // applies to the height, so a picture 750 high would come to about 843 and run over at top and
    // bottom.
    EXPECT_NEAR(back->getScale(), 1.124438f, 1e-6);
    EXPECT_FLOAT_EQ(back->getPositionX(), 750);
    EXPECT_GT(back->getContentSize().height * back->getScale(), 750);
    EXPECT_FLOAT_EQ(dialog->getLayoutRoot()->getPositionY(), ScreenUtil::halfHeight + 50 * ScreenUtil::scaleY);
    battle_fixture::screenshot("challenge_result_2160x1080");
    battle_fixture::setUpView(1334, 750);
}

// Upright, the dialog is built in the landscape box in the middle; its backdrop still
// reaches every edge of the area, above and below the box.
TEST_F(ChallegeResultTest, UprightTheBackgroundCoversTheWholeArea) {
    battle_fixture::setUpView(750, 1334);
    battle_fixture::install();
    MainControl::getInstance()->changeScene(SCENE_BATTLE);
    scene = MainControl::getInstance()->getCurScene();
    battle_fixture::step(1);
    // On the battle's layer, as the run puts it: the layer lies where the box does.
    ChallegeResult* dialog = ChallegeResult::create([](DialogCode) {}, 3, 5);
    ASSERT_NE(dialog, nullptr);
    auto* game = dynamic_cast<GameScene*>(scene);
    ASSERT_NE(game, nullptr);
    game->getLayer()->addChild(dialog);
    battle_fixture::step(1);
    eng::Sprite* back = nullptr;
    for (eng::Node* child : dialog->getChildren()) {
        if (auto* s = dynamic_cast<eng::Sprite*>(child)) back = s;
    }
    ASSERT_NE(back, nullptr);
    const eng::Size area = Arrangement::area();
    // Makes sure the upright layout is in force, since a landscape area would not test the space
    // above and below the box.
    ASSERT_GT(area.height, area.width);
    const eng::Size pic = back->getContentSize();
    // The dialog sits on a layer that is itself offset, so the picture's corners are compared in
    // world space, with half a unit allowed for rounding.
    const eng::Vec2 low = back->convertToWorldSpace(eng::Vec2(0, 0));
    const eng::Vec2 high = back->convertToWorldSpace(eng::Vec2(pic.width, pic.height));
    EXPECT_LE(low.x, 0.5f);
    EXPECT_LE(low.y, 0.5f);
    EXPECT_GE(high.x, area.width - 0.5f);
    EXPECT_GE(high.y, area.height - 0.5f);
    battle_fixture::setUpView(1334, 750);
}

}  // namespace
