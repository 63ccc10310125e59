// SPDX-License-Identifier: MIT
// The web page panel: its spinner through a load that works and one that fails, the back
// and close buttons, an empty address, and the title that pushes the spinner right.
#include "menus/MyWebView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/menus/MenuFixture.h"
#include "support/TestEnv.h"
#include "ui/UiText.h"

namespace {

using menu_fixture::tapNode;

// Tests the web panel on a bare scene, with an opener that stands in for the system's. The opener
// notes each address in opened and answers with openerWorks, so a test decides whether a page
// opens or fails. openPanel() puts a panel on the scene, and a frame must then run before the
// address reaches the opener. Buttons are found by their place in the title bar and pressed with
// real taps.
class MyWebViewTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        eng::ui::WebView::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return openerWorks;
        });
        scene = eng::Scene::create();
        qbtest::runScene(scene);
    }
    void TearDown() override {
        // The opener captured this fixture, so it has to be taken away before the fixture is
        // destroyed.
        eng::ui::WebView::setUrlOpener(nullptr);
        MenuSceneTest::TearDown();
    }
    MyWebView* openPanel(const std::string& address, const std::string& title = "更多游戏") {
        MyWebView* panel = MyWebView::create(address, title);
        EXPECT_NE(panel, nullptr);
        scene->addChild(panel);
        return panel;
    }
    // Compares pointers only and never looks into the panel, so it can be asked about one that has
    // already closed.
    bool onStage(MyWebView* panel) const {
        const auto& children = scene->getChildren();
        return std::find(children.begin(), children.end(), panel) != children.end();
    }
    static bool spinning(MyWebView* panel) {
        return panel->getTitleBar()->getChildByTag(MyWebView::kLoadingTag)->isVisible();
    }
    // The comparison of x is exact. Back sits at 50 and close at 1334 - 50 = 1284; any other place
    // gives null.
    static eng::Node* barItem(MyWebView* panel, float x) {
        for (eng::Node* menu : panel->getTitleBar()->getChildren()) {
            if (!dynamic_cast<eng::Menu*>(menu)) continue;
            for (eng::Node* item : menu->getChildren()) {
                if (item->getPosition().x == x) return item;
            }
        }
        return nullptr;
    }

    eng::Scene* scene = nullptr;
    std::vector<std::string> opened;
    bool openerWorks = true;
};

TEST_F(MyWebViewTest, TheSpinnerTurnsUntilThePageOpensOrFails) {
    for (bool works : {true, false}) {
        SCOPED_TRACE(works ? "opens" : "fails");
        openerWorks = works;
        opened.clear();
        MyWebView* panel = openPanel("https://example.org/store");
        // No frame has run yet, so the spinner shows and there is no status text.
        EXPECT_TRUE(spinning(panel));
        EXPECT_EQ(panel->getStatusLabel(), nullptr);
        step(1);
        EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/store"});
        EXPECT_FALSE(spinning(panel));
        ASSERT_NE(panel->getStatusLabel(), nullptr);
        EXPECT_EQ(panel->getStatusLabel()->getString(), UI_TEXT[works ? kTextPageOpened : kTextPageFailed]);
        EXPECT_TRUE(onStage(panel));  // a failed page leaves the panel open
        // Takes the panel off, so the second round starts with an empty scene again.
        panel->removeFromParent();
    }
}

TEST_F(MyWebViewTest, WithoutAnAddressThePanelSaysThePageIsNotAvailable) {
    MyWebView* panel = openPanel("");
    step(2);
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(spinning(panel));
    ASSERT_NE(panel->getStatusLabel(), nullptr);
    EXPECT_EQ(panel->getStatusLabel()->getString(), UI_TEXT[kTextPageUnavailable]);
}

TEST_F(MyWebViewTest, BackGoesThroughTheHistoryThenClosesAndCloseAlwaysCloses) {
    MyWebView* panel = openPanel("https://example.org/a");
    step(1);
    // Gives the history a second entry, so the first tap on back has a page to return to.
    panel->getWebView()->loadURL("https://example.org/b");  // a link followed
    step(1);
    eng::Node* back = barItem(panel, 50);
    ASSERT_NE(back, nullptr);
    tapNode(back);
    EXPECT_TRUE(onStage(panel));
    EXPECT_EQ(panel->getWebView()->getCurrentURL(), "https://example.org/a");
    // Page a is the first entry, so back has nowhere left to go and closes the panel.
    tapNode(back);
    EXPECT_FALSE(onStage(panel));

    MyWebView* second = openPanel("https://example.org/a");
    step(1);
    second->getWebView()->loadURL("https://example.org/b");
    step(1);
    // This panel also has a page to go back to, yet close does not step through the history.
    tapNode(barItem(second, 1334 - 50));
    EXPECT_FALSE(onStage(second));
}

TEST_F(MyWebViewTest, TheBarSitsOnTopAndALongerTitlePushesTheSpinnerRight) {
    MyWebView* shortTitle = openPanel("", "ab");
    MyWebView* longTitle = openPanel("", "a much longer title for the page");
    // The bar is 80 high at the top of the 750 view, so it starts at y = 670 and the page gets the
    // 670 below it.
    EXPECT_EQ(shortTitle->getTitleBar()->getBoundingBox().origin, eng::Vec2(0, 750 - 80));
    EXPECT_EQ(shortTitle->getWebView()->getContentSize(), eng::Size(1334, 750 - 80));
    const float a = shortTitle->getTitleBar()->getChildByTag(MyWebView::kLoadingTag)->getPosition().x;
    const float b = longTitle->getTitleBar()->getChildByTag(MyWebView::kLoadingTag)->getPosition().x;
    // 667 is half the view's width of 1334. Even two letters put the spinner more than 30 right of
    // the middle.
    EXPECT_GT(a, 667 + 30);
    EXPECT_GT(b, a + 100);
}

}  // namespace
