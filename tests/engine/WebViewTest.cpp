// The desktop web view: addresses go to a replaceable opener (a recorder here), the hooks
// report each navigation, and the history serves goBack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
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
        m_view->setOnDidFinishLoading([this](WebView*, const std::string& url) { m_events.push_back("finish " + url); });
        m_view->setOnDidFailLoading([this](WebView*, const std::string& url) { m_events.push_back("fail " + url); });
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
    m_view->loadURL("https://example.org/store");
    EXPECT_EQ(m_opened, std::vector<std::string>{"https://example.org/store"});
    EXPECT_EQ(m_events, (std::vector<std::string>{"start https://example.org/store", "finish https://example.org/store"}));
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
    m_view->loadURL("http://example.org/");
    EXPECT_EQ(m_events.back(), "fail http://example.org/");
    EXPECT_TRUE(m_view->getHistory().empty());
    EXPECT_EQ(m_view->getCurrentURL(), "");
}

TEST_F(WebViewTest, RefusedNavigationOpensNothing) {
    m_allow = false;
    m_view->loadURL("https://example.org/");
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(m_events, std::vector<std::string>{"start https://example.org/"});
}

TEST_F(WebViewTest, OnlyWebAddressesReachTheOpener) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "--help",
                            "https://", "https://example.org/\nsecond line"}) {
        m_events.clear();
        qbtest::LogCapture log;
        m_view->loadURL(url);
        EXPECT_EQ(m_events.back(), std::string("fail ") + url) << url;
        EXPECT_FALSE(log.lines().empty()) << url;
    }
    EXPECT_TRUE(m_opened.empty());
    m_view->loadURL("HTTPS://Example.org/");
    EXPECT_EQ(m_opened.size(), 1u);
}

TEST_F(WebViewTest, GoBackWalksTheHistoryWithoutReopening) {
    m_view->loadURL("https://example.org/a");
    m_view->loadURL("https://example.org/b");
    ASSERT_TRUE(m_view->canGoBack());
    m_events.clear();
    m_view->goBack();
    EXPECT_EQ(m_view->getCurrentURL(), "https://example.org/a");
    EXPECT_EQ(m_events, (std::vector<std::string>{"start https://example.org/a", "finish https://example.org/a"}));
    EXPECT_EQ(m_opened.size(), 2u);
    EXPECT_FALSE(m_view->canGoBack());
    m_view->goBack();  // nothing further back
    EXPECT_EQ(m_view->getCurrentURL(), "https://example.org/a");
}
