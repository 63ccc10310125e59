// SPDX-License-Identifier: MIT
// The pause, win and fail dialogs on their own: codes, closing rule, looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

#include "dialogs/BattleFaied.h"
#include "dialogs/BattlePause.h"
#include "dialogs/BattleWin.h"
#include "engine/base/Ref.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/BattleTestSupport.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "support/TestEnv.h"
#include "ui/MButton.h"
#include "ui/NodeAction.h"
#include "ui/UiLanguage.h"
#include "ui/UiText.h"

namespace {

class BattleDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle_fixture::setUpView(1334, 750);
        battle_fixture::install();
        // A real screen under the dialogs: the sound switch asks for the running one.
        MainControl::getInstance()->changeScene(SCENE_BATTLE);
        scene = MainControl::getInstance()->getCurScene();
        battle_fixture::step(1);
    }
    void TearDown() override {
        keepCurrentScene();
        eng::Director::getInstance()->reset();
    }

    GameDialog::Callback recorder() {
        return [this](DialogCode code) { codes.push_back(code); };
    }
    static eng::Vec2 centre(eng::Node* n) {
        const eng::Size s = n->getContentSize();
        return n->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
    }
    eng::Node* findByTag(eng::Node* root, int tag) {
        if (root->getTag() == tag) return root;
        for (eng::Node* c : root->getChildren()) {
            if (eng::Node* n = findByTag(c, tag)) return n;
        }
        return nullptr;
    }

    eng::Scene* scene = nullptr;
    std::vector<DialogCode> codes;
};

// ---------------------------------------------------------------------------------------
// pause

TEST_F(BattleDialogTest, PauseButtonsReportTheirCodeAndCloseTheDialog) {
    for (DialogCode code : {DIALOG_CONTINUE, DIALOG_REPLAY, DIALOG_HOME}) {
        SCOPED_TRACE(code);
        codes.clear();
        BattlePause* pause = BattlePause::create(recorder());
        const eng::RefPtr<BattlePause> keptPause(pause);  // alive after it leaves, to see it go
        ASSERT_NE(pause, nullptr);
        scene->addChild(pause);
        eng::Node* button = findByTag(pause, code);
        ASSERT_NE(button, nullptr);
        battle_fixture::press(centre(button));
        EXPECT_TRUE(codes.empty());  // the press alone does nothing
        battle_fixture::release(centre(button));
        EXPECT_EQ(codes, std::vector<DialogCode>{code});
        EXPECT_EQ(pause->getParent(), nullptr);
        battle_fixture::step(1);
    }
}

TEST_F(BattleDialogTest, PauseMusicSwitchTogglesWithoutClosing) {
    MusicManager* music = MusicManager::getInstance();
    music->setIsPlay(true);
    BattlePause* pause = BattlePause::create(recorder());
    const eng::RefPtr<BattlePause> keptPause(pause);  // alive after it leaves, to see it go
    scene->addChild(pause);
    eng::MenuItemSprite* item = pause->getMusicItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isSelected());  // showing "music_2.png": music on
    battle_fixture::tap(centre(item));
    EXPECT_FALSE(music->getIsPlay());
    EXPECT_TRUE(item->isSelected());
    battle_fixture::tap(centre(item));
    EXPECT_TRUE(music->getIsPlay());
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(pause->getParent(), scene);
}

TEST_F(BattleDialogTest, PausePlaceholderHangsAtTheLeftEdge) {
    BattlePause* pause = BattlePause::create(recorder());
    const eng::RefPtr<BattlePause> keptPause(pause);  // alive after it leaves, to see it go
    scene->addChild(pause);
    eng::Node* logo = pause->getChildByTag(BattlePause::kTagLogo);
    ASSERT_NE(logo, nullptr);  // no advert host on the desktop: no half banner
    EXPECT_EQ(logo->getAnchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(logo->getPosition(), eng::Vec2(0, 375));
    pause->setLogoHide(false);
    EXPECT_FALSE(logo->isVisible());
    pause->setLogoHide(true);
    EXPECT_TRUE(logo->isVisible());
}

TEST_F(BattleDialogTest, PauseSwallowsTouchesOutsideItsControls) {
    int below = 0;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](eng::Touch*, eng::Event*) {
        ++below;
        return true;
    };
    auto* under = eng::Layer::create();
    scene->addChild(under);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
    scene->addChild(BattlePause::create(recorder()));
    battle_fixture::tap(eng::Vec2(300, 300));
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(codes.empty());
}

// ---------------------------------------------------------------------------------------
// win

int filledStars(BattleWin* win) {
    int n = 0;
    for (int i = 0; i < 5; ++i) {
        if (win->getStar(i) && win->getStar(i)->getTexture()->getPath().find("star_02") != std::string::npos) ++n;
    }
    return n;
}

TEST_F(BattleDialogTest, WinFillsTheEarnedStarsAndWritesTimeAndProps) {
    const struct {
        int stars;
        float used;
        int clocks;
        int filled;
        const char* usedText;
        const char* clockText;
    } cases[] = {{3, 12.5f, 0, 3, "12.50\u2018", "+0"},
                 {7, 0, 2, 5, "0.00\u2018", "+2"},
                 {0, 170, 0, 0, "170.00\u2018", "+0"},
                 {-2, 94.25f, 1, 0, "94.25\u2018", "+1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        BattleWin* win = BattleWin::create(recorder(), c.stars, c.used, c.clocks);
        const eng::RefPtr<BattleWin> keptWin(win);  // alive after it leaves, to see it go
        ASSERT_NE(win, nullptr);
        scene->addChild(win);
        battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
        EXPECT_EQ(filledStars(win), c.filled);
        if (c.filled > 0 && c.filled < 5) {
            EXPECT_NE(win->getStar(c.filled)->getTexture()->getPath().find("star_01"), std::string::npos);
        }
        eng::Node* panel = win->getLayoutRoot()->getChildByName("battle_win_back_1");
        EXPECT_EQ(dynamic_cast<eng::ui::Text*>(panel->getChildByName("Text_use_time"))->getString(), c.usedText);
        EXPECT_EQ(dynamic_cast<eng::ui::Text*>(panel->getChildByName("Text_get_time_prop_num"))->getString(),
                  c.clockText);
        win->removeFromParent();
    }
}

TEST_F(BattleDialogTest, WinShareKeepsTheDialogAndNextClosesIt) {
    BattleWin* win = BattleWin::create(recorder(), 4, 20, 1);
    const eng::RefPtr<BattleWin> keptWin(win);  // alive after it leaves, to see it go
    scene->addChild(win);
    battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
    eng::Node* root = win->getLayoutRoot();
    const eng::Vec2 share = centre(root->getChildByName("Button_1"));
    battle_fixture::tap(share);
    battle_fixture::tap(share);
    EXPECT_EQ(codes, (std::vector<DialogCode>{DIALOG_SHARE, DIALOG_SHARE}));
    EXPECT_EQ(win->getParent(), scene);

    // A touch that begins on a button and ends elsewhere calls nothing; nor does one outside.
    const eng::Vec2 next = centre(root->getChildByName("Button_3"));
    battle_fixture::press(next);
    qbtest::touchMove(eng::Vec2(40, 700), 5);
    battle_fixture::release(eng::Vec2(40, 700));
    battle_fixture::tap(eng::Vec2(40, 700));
    EXPECT_EQ(codes.size(), 2u);

    battle_fixture::tap(next);
    EXPECT_EQ(codes, (std::vector<DialogCode>{DIALOG_SHARE, DIALOG_SHARE, DIALOG_NEXT}));
    EXPECT_EQ(win->getParent(), nullptr);
}

// The share tip of the win dialog keeps clear of the dialog, its ribbon and buttons
// included, and of the battle's header, in either language and at either aspect.
TEST_F(BattleDialogTest, ATipOverTheWinDialogStandsInTheRoomUnderIt) {
    for (const eng::Size frame : {eng::Size(1334, 750), eng::Size(2160, 1080)}) {
        for (const UiLanguage language : {UiLanguage::CHINESE, UiLanguage::ENGLISH}) {
            SCOPED_TRACE(std::to_string(int(frame.width)) + (language == UiLanguage::ENGLISH ? " en" : " zh"));
            battle_fixture::setUpView(int(frame.width), int(frame.height));
            battle_fixture::install();
            MainControl::getInstance()->changeScene(SCENE_BATTLE);
            scene = MainControl::getInstance()->getCurScene();
            battle_fixture::step(1);
            setUiLanguage(language);
            BattleWin* win = BattleWin::create(recorder(), 4, 20, 1);
            const eng::RefPtr<BattleWin> keptWin(win);  // alive after it leaves, to see it go
            scene->addChild(win);
            battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
            NodeAction::createAutoMissString(UI_TEXT[kTextShareNotCopied], eng::Color3B::WHITE);
            const auto* tip = dynamic_cast<eng::Label*>(scene->getChildren().back());
            ASSERT_NE(tip, nullptr);
            const eng::Rect box = qbtest::worldBox(tip);
            eng::Node* root = win->getLayoutRoot();
            float dialogBottom = qbtest::worldBox(root).getMinY();
            for (eng::Node* child : root->getChildren()) {
                dialogBottom = std::min(dialogBottom, qbtest::worldBox(child).getMinY());
            }
            EXPECT_LT(box.getMaxY(), dialogBottom);
            EXPECT_GE(box.getMinY(), 0);
            resetUiLanguage();
        }
    }
    battle_fixture::setUpView(1334, 750);
}

TEST_F(BattleDialogTest, WinMainMenuSendsTheHomeCodeAndCloses) {
    BattleWin* win = BattleWin::create(recorder(), 1, 150, 0);
    const eng::RefPtr<BattleWin> keptWin(win);  // alive after it leaves, to see it go
    scene->addChild(win);
    battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
    battle_fixture::tap(centre(win->getLayoutRoot()->getChildByName("Button_2")));
    EXPECT_EQ(codes, std::vector<DialogCode>{DIALOG_HOME});
    EXPECT_EQ(win->getParent(), nullptr);
}

// ---------------------------------------------------------------------------------------
// fail

TEST_F(BattleDialogTest, FailWithClockPropsContinuesAndZoomsWhileHeld) {
    DataManager::getInstance()->setTimeProps(2);
    BattleFaied* fail = BattleFaied::create(recorder());
    const eng::RefPtr<BattleFaied> keptFail(fail);  // alive after it leaves, to see it go
    scene->addChild(fail);
    battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
    MButton* cont = fail->getContinueButton();
    ASSERT_NE(cont, nullptr);
    EXPECT_TRUE(cont->isEnabled());
    const eng::Vec2 at = centre(cont);
    battle_fixture::press(at);
    EXPECT_FLOAT_EQ(cont->getScale(), 1.1f);
    battle_fixture::release(at);
    EXPECT_EQ(codes, std::vector<DialogCode>{DIALOG_USE_CLOCK});
    EXPECT_EQ(fail->getParent(), nullptr);
}

TEST_F(BattleDialogTest, FailWithoutClockPropsHasAGrayDeadContinue) {
    DataManager::getInstance()->setTimeProps(0);
    BattleFaied* fail = BattleFaied::create(recorder());
    const eng::RefPtr<BattleFaied> keptFail(fail);  // alive after it leaves, to see it go
    scene->addChild(fail);
    battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
    MButton* cont = fail->getContinueButton();
    ASSERT_NE(cont, nullptr);
    EXPECT_FALSE(cont->isEnabled());
    eng::ui::Button* clock = nullptr;
    for (eng::Node* c : cont->getChildren()) {
        if (auto* b = dynamic_cast<eng::ui::Button*>(c)) clock = b;
    }
    ASSERT_NE(clock, nullptr);
    EXPECT_FALSE(clock->isEnabled());
    EXPECT_TRUE(cont->getRendererNormal()->isGray());
    EXPECT_TRUE(clock->getRendererNormal()->isGray());
    battle_fixture::tap(centre(cont));
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(fail->getParent(), scene);

    battle_fixture::tap(centre(fail->getLayoutRoot()->getChildByName("Button_2")));
    EXPECT_EQ(codes, std::vector<DialogCode>{DIALOG_REPLAY});
    EXPECT_EQ(fail->getParent(), nullptr);
    DataManager::getInstance()->setTimeProps(5);
}

TEST_F(BattleDialogTest, FailMainMenuSendsTheHomeCode) {
    BattleFaied* fail = BattleFaied::create(recorder());
    const eng::RefPtr<BattleFaied> keptFail(fail);  // alive after it leaves, to see it go
    scene->addChild(fail);
    battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
    battle_fixture::tap(centre(fail->getLayoutRoot()->getChildByName("Button_1")));
    EXPECT_EQ(codes, std::vector<DialogCode>{DIALOG_HOME});
    EXPECT_EQ(fail->getParent(), nullptr);
}

TEST_F(BattleDialogTest, ADialogWhoseLayoutCannotBeReadStillOffersItsButtons) {
    const struct {
        const char* layout;
        std::function<GameDialog*(const GameDialog::Callback&)> make;
        const char* button;
        DialogCode code;
    } cases[] = {
        {"res/battle_win.csb", [](const auto& cb) { return BattleWin::create(cb, 3, 20, 1); }, "Button_3", DIALOG_NEXT},
        {"res/battle_win.csb", [](const auto& cb) { return BattleWin::create(cb, 3, 20, 1); }, "Button_2", DIALOG_HOME},
        {"res/battle_faied.csb", [](const auto& cb) { return BattleFaied::create(cb); }, "Button_2", DIALOG_REPLAY},
        {"res/battle_faied.csb", [](const auto& cb) { return BattleFaied::create(cb); }, "Button_1", DIALOG_HOME},
    };
    const std::string root = battle_fixture::install().root;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.button);
        std::ifstream in(root + "/" + c.layout, std::ios::binary);
        const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        battle_fixture::writeText(root, c.layout, "<layout><node name=\"root\"");  // cut off
        codes.clear();
        qbtest::LogCapture log;
        GameDialog* dialog = c.make(recorder());
        const eng::RefPtr<GameDialog> keptDialog(dialog);  // alive after it leaves, to see it go
        battle_fixture::writeText(root, c.layout, original);
        ASSERT_NE(dialog, nullptr);
        eng::RefPtr<GameDialog> keep(dialog);  // checked after it has closed
        scene->addChild(dialog);
        battle_fixture::step(battle_fixture::kDialogGuardFrames);  // past its tap guard
        EXPECT_TRUE(log.contains("plain dialog"));
        ASSERT_NE(dialog->getLayoutRoot(), nullptr);
        eng::Node* button = dialog->getLayoutRoot()->getChildByName(c.button);
        ASSERT_NE(button, nullptr);
        battle_fixture::tap(centre(button));
        battle_fixture::step(1);
        EXPECT_EQ(codes, std::vector<DialogCode>{c.code});
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

// ---------------------------------------------------------------------------------------
// all three

class Witness : public eng::Node {
public:
    explicit Witness(int* deaths) : m_deaths(deaths) {}
    ~Witness() override { ++*m_deaths; }

private:
    int* m_deaths;
};

// The battle's answer may drop the screen that holds the dialog (a new level, the menu):
// the dialog must outlive its own callback and then be gone.
TEST_F(BattleDialogTest, ACallbackThatDropsTheHolderLeavesNoDialogBehind) {
    DataManager::getInstance()->setTimeProps(2);
    const struct {
        const char* dialog;
        std::function<GameDialog*(const GameDialog::Callback&)> create;
        DialogCode code;
    } cases[] = {
        {"pause", [](const GameDialog::Callback& cb) { return BattlePause::create(cb); }, DIALOG_REPLAY},
        {"win", [](const GameDialog::Callback& cb) { return BattleWin::create(cb, 3, 10, 1); }, DIALOG_NEXT},
        {"fail", [](const GameDialog::Callback& cb) { return BattleFaied::create(cb); }, DIALOG_USE_CLOCK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        eng::RefPtr<eng::Layer> holder(eng::Layer::create());
        scene->addChild(holder.get());
        bool answered = false;
        int deaths = 0;
        eng::Layer* raw = holder.get();
        GameDialog* dialog = c.create([&answered, raw](DialogCode) {
            answered = true;
            raw->removeFromParent();
            raw->removeAllChildren();  // nothing but the engine holds the dialog now
        });
        ASSERT_NE(dialog, nullptr);
        holder->addChild(dialog);
        auto* witness = new Witness(&deaths);  // dies with the dialog
        witness->autorelease();
        dialog->addChild(witness);
        battle_fixture::step(battle_fixture::kDialogGuardFrames);  // the autoreleases and the tap guard are over
        eng::Node* button = findByTag(dialog, c.code);
        ASSERT_NE(button, nullptr);
        battle_fixture::tap(centre(button));
        EXPECT_TRUE(answered);
        EXPECT_EQ(deaths, 1);  // freed once the touch was handled, not kept for ever
    }
}

// A control's tag is its code only when it is one, and only a finished touch gives it.
TEST(DialogCodeTest, OnlyAFinishedTouchOnACodeTaggedControlGivesACode) {
    using Type = eng::ui::Widget::TouchEventType;
    const struct {
        Type type;
        int tag;
        std::optional<DialogCode> code;
    } cases[] = {
        {Type::ENDED, 1001, DIALOG_SHARE},       {Type::ENDED, 1006, DIALOG_CONTINUE},
        {Type::ENDED, 1009, DIALOG_SHOW_MISSED}, {Type::ENDED, 1000, std::nullopt},
        {Type::ENDED, 1010, std::nullopt},       {Type::ENDED, 0, std::nullopt},
        {Type::ENDED, -1, std::nullopt},  // an untagged node
        {Type::BEGAN, 1005, std::nullopt},       {Type::MOVED, 1005, std::nullopt},
        {Type::CANCELED, 1005, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tag " << c.tag << ", event " << static_cast<int>(c.type));
        eng::RefPtr<eng::Node> node(eng::Node::create());
        node->setTag(c.tag);
        EXPECT_EQ(GameDialog::endedCode(node.get(), c.type), c.code);
    }
    EXPECT_EQ(GameDialog::endedCode(nullptr, Type::ENDED), std::nullopt);
}

}  // namespace

// A tap meant for the picture lands where a dialog has just come up: for its first 0.3 s
// the dialog's buttons take no tap, nor a touch begun then; the back key always counts.
TEST_F(BattleDialogTest, ADialogIgnoresTapsForItsFirstThreeTenthsOfASecond) {
    BattleWin* win = BattleWin::create(recorder(), 3, 20, 1);
    const eng::RefPtr<BattleWin> keptWin(win);  // alive after it leaves, to see it go
    scene->addChild(win);
    const eng::Vec2 next = centre(win->getLayoutRoot()->getChildByName("Button_3"));
    battle_fixture::tap(next);
    battle_fixture::step(battle_fixture::kDialogGuardFrames - 1);
    battle_fixture::tap(next);
    battle_fixture::press(next);  // begun too early: dropped whole, though it ends later
    battle_fixture::step(2);
    battle_fixture::release(next);
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(win->getParent(), scene);
    battle_fixture::tap(next);
    EXPECT_EQ(codes, std::vector<DialogCode>{DIALOG_NEXT});

    codes.clear();
    BattleFaied* fail = BattleFaied::create(recorder());
    const eng::RefPtr<BattleFaied> keptFail(fail);  // alive after it leaves, to see it go
    scene->addChild(fail);
    fail->onBackKey();  // at once, and home rather than a clock prop spent
    EXPECT_EQ(codes, std::vector<DialogCode>{DIALOG_HOME});
}
