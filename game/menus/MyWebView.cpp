// SPDX-License-Identifier: MIT
#include "menus/MyWebView.h"

#include <new>

#include "engine/actions/Actions.h"
#include "kit/Arrangement.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

// Shows a web page under a title bar, with a spinner while it loads and a line of text for the
// outcome. create() hands out an autoreleased panel, or null when allocation or init() fails.
// init() sizes the panel, builds the bar, hooks the web view's callbacks and only then loads the
// address. Those callbacks drive the spinner and setStatus(), and both the buttons and the back
// key end in a deferred removal.
MyWebView* MyWebView::create(std::string address, std::string title) {
    auto* panel = new (std::nothrow) MyWebView();
    if (!panel) return nullptr;
    if (!panel->init(std::move(address), std::move(title))) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool MyWebView::init(std::string address, std::string title) {
    if (!GameLayer::init()) return false;
    // The page covers the menu: a tap anywhere on the panel must not reach the buttons below.
    setDefaultListen();
    // A page of the whole screen, also beyond the box the menu is built in when upright.
    const eng::Rect area = Arrangement::areaInBox();
    setPosition(area.origin);
    // The size must be set before createHead() and the page layout, since both read it back
    // through getContentSize().
    setContentSize(area.size);
    createHead(title);
    eng::Size size = getContentSize();
    // The page gets what the bar leaves: a panel 720 high gives a view of 640, placed at y 320.
    size.height -= kBarHeight;
    webView = eng::ui::WebView::create();
    webView->setContentSize(size);
    webView->setPosition(size.width / 2, size.height / 2);
    addChild(webView);
    webView->setOnDidFinishLoading([this](eng::ui::WebView*, const std::string&) {
        hideLoading();
        setStatus(UI_TEXT[kTextPageOpened]);
    });
    webView->setOnDidFailLoading([this](eng::ui::WebView*, const std::string&) {
        hideLoading();
        setStatus(UI_TEXT[kTextPageFailed]);
    });
    // All three callbacks are in place before loadURL(), so the first page's events are not
    // missed.
    webView->setOnShouldStartLoading(
        [this](eng::ui::WebView* view, const std::string& url) { return shod(view, url); });
    if (address.empty()) {
        // No store address in this build: say so rather than spin over a blank page.
        hideLoading();
        setStatus(UI_TEXT[kTextPageUnavailable]);
        return true;
    }
    webView->loadURL(address);
    showLoading();
    return true;
}

void MyWebView::createHead(const std::string& title) {
    const float w = getContentSize().width;
    titleBar = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), w, kBarHeight);
    // Makes the anchor count for the position, so that (0.5, 1) hangs the bar by its top centre
    // from the panel's top edge.
    titleBar->setIgnoreAnchorPointForPosition(false);
    titleBar->setAnchorPoint(eng::Vec2(0.5f, 1));
    titleBar->setPosition(w / 2, getContentSize().height);
    addChild(titleBar, 1);

    auto* menu = eng::Menu::create();
    // With the menu at the bar's origin, item positions are the bar's own coordinates; y 40 is
    // half of kBarHeight.
    menu->setPosition(0, 0);
    titleBar->addChild(menu);
    if (auto* back = UiHelp::createItem(
            "res/webviewimg/tab_back.png", eng::Vec2(50, 40), [this](eng::Ref* sender) { clickBack(sender); }, false)) {
        menu->addChild(back);
    }
    if (auto* close = UiHelp::createItem(
            "res/webviewimg/close_login_icon.png", eng::Vec2(w - 50, 40),
            [this](eng::Ref* sender) { clickClose(sender); }, false)) {
        menu->addChild(close);
    }
    FontConfig font;
    font.fontSize = 38;
    eng::Label* label =
        UiHelp::createLabel(title, eng::Vec2(w / 2, 40), titleBar, eng::Color4B(0, 0, 0, 0), font, false);
    label->setColor(eng::Color3B(255, 255, 255));

    eng::Sprite* loading = UiHelp::createSprite("res/webviewimg/general_loading.png");
    // The spinner is optional: showLoading() and hideLoading() look it up by tag and do nothing
    // when it is absent.
    if (!loading) return;
    // 60 degrees every half second, a full turn in 3 seconds.
    loading->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.5f, 60)));
    // Sits 30 points past the title's right end: with a bar 1280 wide and a title of 200, at 640 +
    // 100 + 30 = 770.
    loading->setPosition(w / 2 + label->getContentSize().width / 2 + 30, 40);
    titleBar->addChild(loading, 0, kLoadingTag);
}

// Steps back through the page history first and leaves the panel only when there is none.
void MyWebView::clickBack(eng::Ref*) {
    if (webView && webView->canGoBack()) {
        webView->goBack();
        return;
    }
    removeFromParentLater();
}

// Deferred: the panel leaves once the menu has finished handling the touch.
void MyWebView::clickClose(eng::Ref*) { removeFromParentLater(); }

// Goes to clickClose() rather than clickBack(), so the key leaves at once even when the page has
// history.
void MyWebView::onBackKey() { clickClose(this); }

void MyWebView::showLoading() {
    if (eng::Node* loading = titleBar ? titleBar->getChildByTag(kLoadingTag) : nullptr) loading->setVisible(true);
}

void MyWebView::hideLoading() {
    if (eng::Node* loading = titleBar ? titleBar->getChildByTag(kLoadingTag) : nullptr) loading->setVisible(false);
}

// Brings the spinner back for a later load, such as a followed link, and lets it go ahead whatever
// the address.
bool MyWebView::shod(eng::ui::WebView*, const std::string&) {
    showLoading();
    return true;
}

void MyWebView::setStatus(const char* text) {
    // The label is made with the first message; later messages only replace its text.
    if (!status) {
        FontConfig font;
        font.fontSize = 34;
        const eng::Size size = getContentSize();
        status = UiHelp::createLabel(text, eng::Vec2(size.width / 2, (size.height - kBarHeight) / 2 + 60), this,
                                     eng::Color4B(0, 0, 0, 0), font, false);
        status->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        status->setColor(eng::Color3B(60, 60, 60));
        status->setLocalZOrder(2);
        return;
    }
    status->setString(text);
}
