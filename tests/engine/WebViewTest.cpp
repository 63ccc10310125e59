// SPDX-License-Identifier: MIT
// The desktop web view: addresses go to a replaceable opener (a recorder here), the hooks
// report each navigation, and the history serves goBack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/WebView.h"
#include "support/TestEnv.h"

using eng::ui::WebView;

namespace {

class WebViewTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        WebView::setUrlOpener([this](const std::string& url) {
            m_opened.push_back(url);
            return m_openWorks;
        });
        m_view = WebView::create();
        m_view->setOnShouldStartLoading([this](WebView*, const std::string& url) {
            m_events.push_back("start " + url);
            return m_allow;
        });
        m_view->setOnDidFinishLoading(
            [this](WebView*, const std::string& url) { m_events.push_back("finish " + url); });
        m_view->setOnDidFailLoading([this](WebView*, const std::string& url) { m_events.push_back("fail " + url); });
        auto* scene = eng::Scene::create();
        scene->addChild(m_view);
        qbtest::runScene(scene);
    }
    // Loads happen in the next frame, as a real page load would.
    void load(const std::string& url) {
        m_view->loadURL(url);
        qbtest::stepFrames(1);
    }
    void TearDown() override {
        WebView::setUrlOpener(nullptr);  // back to the system browser
        SceneTest::TearDown();
    }
    WebView* m_view = nullptr;
    std::vector<std::string> m_opened, m_events;
    bool m_openWorks = true, m_allow = true;
};

}  // namespace

TEST_F(WebViewTest, LoadAsksTheHookOpensTheAddressAndReportsFinished) {
    load("https://example.org/store");
    EXPECT_EQ(m_opened, std::vector<std::string>{"https://example.org/store"});
    EXPECT_EQ(m_events,
              (std::vector<std::string>{"start https://example.org/store", "finish https://example.org/store"}));
    EXPECT_EQ(m_view->getCurrentURL(), "https://example.org/store");
    EXPECT_FALSE(m_view->canGoBack());
    // The panel names the page that the browser shows.
    bool named = false;
    for (eng::Node* child : m_view->getChildren()) {
        auto* label = dynamic_cast<eng::Label*>(child);
        named = named || (label && label->getString() == "https://example.org/store");
    }
    EXPECT_TRUE(named);
}

TEST_F(WebViewTest, FailedOpenReportsFailedAndKeepsNoHistory) {
    m_openWorks = false;
    load("http://example.org/");
    // Only the last event is compared. The page must enter neither the history nor the current
    // address.
    EXPECT_EQ(m_events.back(), "fail http://example.org/");
    EXPECT_TRUE(m_view->getHistory().empty());
    EXPECT_EQ(m_view->getCurrentURL(), "");
}

TEST_F(WebViewTest, RefusedNavigationOpensNothing) {
    m_allow = false;
    load("https://example.org/");
    EXPECT_TRUE(m_opened.empty());
    // A refusal ends the navigation after the start hook: neither finish nor fail is reported.
    EXPECT_EQ(m_events, std::vector<std::string>{"start https://example.org/"});
}

TEST_F(WebViewTest, OnlyWebAddressesReachTheOpener) {
    const std::string refused[] = {"file:///etc/passwd",
                                   "javascript:alert(1)",
                                   "ftp://example.org/",
                                   "--help",
                                   "https://",
                                   "http://",
                                   "https://example.org/\nsecond line",
                                   "https://example.org/\ta",
                                   "https://example.org/\x1b[2J",
                                   "http://a\x7f",
                                   "http://a\x01",
                                   "http://a\r",
                                   std::string("http://a\0b", 10)};
    for (const std::string& url : refused) {
        // Cleared for each address so that the last event belongs to this one.
        m_events.clear();
        qbtest::LogCapture log;
        load(url);
        EXPECT_EQ(m_events.back(), "fail " + url) << url;
        EXPECT_FALSE(log.lines().empty()) << url;
    }
    EXPECT_TRUE(m_opened.empty());
    // The scheme matches in upper or lower case, a one-letter host is enough, and the address
    // reaches the opener unchanged.
    for (const char* url : {"HTTPS://Example.org/", "http://a", "https://b"}) load(url);
    EXPECT_EQ(m_opened, (std::vector<std::string>{"HTTPS://Example.org/", "http://a", "https://b"}));
}

TEST_F(WebViewTest, GoBackWalksTheHistoryWithoutReopening) {
    load("https://example.org/a");
    load("https://example.org/b");
    ASSERT_TRUE(m_view->canGoBack());
    m_events.clear();
    // Going back reports start and finish at once, with no frame step, and does not call the
    // opener again: m_opened keeps its two entries.
    m_view->goBack();
    EXPECT_EQ(m_view->getCurrentURL(), "https://example.org/a");
    EXPECT_EQ(m_events, (std::vector<std::string>{"start https://example.org/a", "finish https://example.org/a"}));
    EXPECT_EQ(m_opened.size(), 2u);
    EXPECT_FALSE(m_view->canGoBack());
    m_view->goBack();  // nothing further back
    EXPECT_EQ(m_view->getCurrentURL(), "https://example.org/a");
}

TEST_F(WebViewTest, HooksSetRightAfterLoadingStillHearOfThePage) {
    WebView* view = WebView::create();
    view->loadURL("https://example.org/late");  // the panel loads before it sets its hooks
    std::vector<std::string> events;
    view->setOnShouldStartLoading([&](WebView*, const std::string& url) {
        events.push_back("start " + url);
        return true;
    });
    view->setOnDidFinishLoading([&](WebView*, const std::string& url) { events.push_back("finish " + url); });
    EXPECT_TRUE(m_opened.empty());
    // A frame step drives the load, so the opener has seen nothing before the view joins the
    // running scene; by then both hooks are set.
    eng::Director::getInstance()->getRunningScene()->addChild(view);
    qbtest::stepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start https://example.org/late", "finish https://example.org/late"}));
    EXPECT_EQ(m_opened, std::vector<std::string>{"https://example.org/late"});
    // Further frames must not repeat the load.
    qbtest::stepFrames(3);
    EXPECT_EQ(m_opened.size(), 1u);
}
