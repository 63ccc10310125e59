// SPDX-License-Identifier: MIT
// Menus of sprite and text items, pressed with touches through the real dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Menu.h"
#include "support/TestEnv.h"
#include "tests/engine/TestPictures.h"

using eng::Menu;
using eng::MenuItemSprite;
using eng::Vec2;

namespace {

// Gives each look of an item its own colour channel: normal is red, selected blue, disabled green,
// each at 200. A test can then tell which picture is drawn by checking that one channel of a pixel
// is above 150.
class MenuTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_normal = qbtest::solidPicture("item_normal.png", 100, 60, eng::Color4B(200, 0, 0, 255));
        m_selected = qbtest::solidPicture("item_selected.png", 100, 60, eng::Color4B(0, 0, 200, 255));
        m_disabled = qbtest::solidPicture("item_disabled.png", 100, 60, eng::Color4B(0, 200, 0, 255));
    }
    // An item centred at `at` that records its activations by name.
    MenuItemSprite* item(const std::string& name, const Vec2& at, bool withDisabled = true) {
        // The callback keeps its own copy of the name but only a pointer to the fixture, so an
        // item must not be activated after the fixture is gone.
        auto* i = MenuItemSprite::create(eng::Sprite::create(m_normal), eng::Sprite::create(m_selected),
                                         withDisabled ? eng::Sprite::create(m_disabled) : nullptr,
                                         [this, name](eng::Ref*) { m_activated.push_back(name); });
        i->setPosition(at);
        return i;
    }
    // Puts the menu at the origin, so that an item's position is also its place in the scene and
    // the same point serves for touches and pixel checks.
    Menu* show(Menu* menu) {
        menu->setPosition(Vec2::ZERO);
        auto* scene = eng::Scene::create();
        scene->addChild(menu);
        qbtest::runScene(scene);
        return menu;
    }
    std::string m_normal, m_selected, m_disabled;
    // Names in the order of activation; a name appears twice if its callback runs twice.
    std::vector<std::string> m_activated;
};

}  // namespace

TEST_F(MenuTest, ItemIsSelectedWhilePressedAndActivatesOnReleaseOverIt) {
    MenuItemSprite* a = item("a", Vec2(200, 200));
    show(Menu::create(a));
    EXPECT_GT(qbtest::pixelAt(Vec2(200, 200)).r, 150);

    // The item is 100x60 around (200, 200), so it covers x 150 to 250 and y 170 to 230. This point
    // is inside but off centre, which shows that the whole box reacts.
    qbtest::touchDown(Vec2(240, 220));
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    EXPECT_GT(qbtest::pixelAt(Vec2(200, 200)).b, 150);
    EXPECT_TRUE(m_activated.empty());  // nothing until the release

    qbtest::touchUp(Vec2(240, 220));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    EXPECT_EQ(m_activated, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, ReleaseAwayFromTheItemActivatesNothing) {
    MenuItemSprite* a = item("a", Vec2(200, 200));
    show(Menu::create(a));
    qbtest::touchDown(Vec2(200, 200));
    // Leaving the item drops the selected look while the finger is still down, before any release.
    qbtest::touchMove(Vec2(600, 600));
    EXPECT_FALSE(a->isSelected());
    qbtest::touchUp(Vec2(600, 600));
    EXPECT_TRUE(m_activated.empty());
}

TEST_F(MenuTest, SlidingOntoAnotherItemActivatesThatOne) {
    MenuItemSprite* a = item("a", Vec2(200, 200));
    MenuItemSprite* b = item("b", Vec2(400, 200));
    // The list may end in nullptr, as here, or go without it, as in the other tests.
    show(Menu::create(a, b, nullptr));
    qbtest::touchDown(Vec2(200, 200));
    qbtest::touchMove(Vec2(400, 200));
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    // What counts is the item under the release, not the one where the touch began, so only "b" is
    // recorded.
    qbtest::touchUp(Vec2(400, 200));
    EXPECT_EQ(m_activated, std::vector<std::string>{"b"});
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPictureAndIgnoresTaps) {
    MenuItemSprite* a = item("a", Vec2(200, 200));
    MenuItemSprite* plain = item("plain", Vec2(400, 200), false);
    show(Menu::create(a, plain));
    a->setEnabled(false);
    plain->setEnabled(false);
    EXPECT_TRUE(a->getDisabledImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    EXPECT_GT(qbtest::pixelAt(Vec2(200, 200)).g, 150);
    EXPECT_TRUE(plain->getNormalImage()->isVisible());  // no disabled picture: normal look stays
    qbtest::tap(Vec2(200, 200));
    qbtest::tap(Vec2(400, 200));
    EXPECT_TRUE(m_activated.empty());

    // Enabling brings back both the normal picture and the reaction to taps. The single "a"
    // recorded also shows that the earlier tap was dropped and not kept for later.
    a->setEnabled(true);
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    qbtest::tap(Vec2(200, 200));
    EXPECT_EQ(m_activated, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, DisabledOrHiddenMenuLetsTouchesThrough) {
    MenuItemSprite* a = item("a", Vec2(200, 200));
    Menu* menu = show(Menu::create(a));
    // The two cases are tried one at a time: first the menu is disabled with its item visible,
    // then the menu is enabled with its item hidden. The final tap, with both restored, proves
    // that the item could have reacted.
    menu->setEnabled(false);
    qbtest::tap(Vec2(200, 200));
    menu->setEnabled(true);
    a->setVisible(false);
    qbtest::tap(Vec2(200, 200));
    EXPECT_TRUE(m_activated.empty());
    a->setVisible(true);
    qbtest::tap(Vec2(200, 200));
    EXPECT_EQ(m_activated.size(), 1u);
}

TEST_F(MenuTest, SelectedLookSetFromCodeStaysUntilUnselected) {
    // The game shows a switch's state this way (music on / off).
    MenuItemSprite* sw = item("switch", Vec2(200, 200), false);
    show(Menu::create(sw));
    // No touch is involved here, and the three frames show that updating and drawing do not reset
    // the look.
    sw->selected();
    EXPECT_TRUE(sw->getSelectedImage()->isVisible());
    qbtest::stepFrames(3);
    EXPECT_TRUE(sw->getSelectedImage()->isVisible());
    sw->unselected();
    EXPECT_TRUE(sw->getNormalImage()->isVisible());
}

TEST_F(MenuTest, TextItemActivatesAndFollowsTheDefaultFont) {
    // Set before the item is created, which takes its size from this default. The default is
    // shared beyond this test, so it is put back to 32 at the end.
    eng::MenuItemFont::setFontSize(40);
    auto* text = eng::MenuItemFont::create("开始", [this](eng::Ref*) { m_activated.push_back("text"); });
    text->setPosition(Vec2(600, 400));
    show(Menu::create(text));
    EXPECT_EQ(text->getLabel()->getSystemFontSize(), 40);
    EXPECT_GT(text->getContentSize().width, 40);
    qbtest::tap(Vec2(600, 400));
    EXPECT_EQ(m_activated, std::vector<std::string>{"text"});
    eng::MenuItemFont::setFontSize(32);
}

TEST_F(MenuTest, ItemRemovedByItsCallbackIsSafe) {
    // The sender is the item itself, so the callback takes it out of the menu while the menu is
    // still handling the release. The missing selected picture is allowed too.
    MenuItemSprite* a = MenuItemSprite::create(eng::Sprite::create(m_normal), nullptr, [](eng::Ref* sender) {
        static_cast<eng::Node*>(sender)->removeFromParent();
    });
    a->setPosition(Vec2(200, 200));
    Menu* menu = show(Menu::create(a));
    qbtest::tap(Vec2(200, 200));
    qbtest::stepFrames(1);
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    // Taps the place where the item was. There is nothing to compare: the test passes if the menu
    // no longer reaches for the removed item.
    qbtest::tap(Vec2(200, 200));
}
