// SPDX-License-Identifier: MIT
// A full-screen web page panel: a black title bar (back, title, spinner, close) over the
// engine's web view. It removes itself when closed. On the desktop the page opens in the
// system's browser; the panel then says whether that worked.
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/WebView.h"
#include "kit/GameLayer.h"

class MyWebView : public GameLayer {
public:
    static constexpr int kLoadingTag = 1002482;
    static constexpr float kBarHeight = 80;

    // An empty address loads nothing and says the page is not available.
    static MyWebView* create(std::string address, std::string title);
    ~MyWebView() override = default;
    virtual bool init(std::string address, std::string title);

    // Back closes the panel, as its close button does.
    void onBackKey() override;
    void createHead(const std::string& title);
    void clickBack(eng::Ref* sender);
    void clickClose(eng::Ref* sender);
    void showLoading();
    void hideLoading();
    bool shod(eng::ui::WebView* view, const std::string& address);

    eng::ui::WebView* getWebView() const { return webView; }
    eng::LayerColor* getTitleBar() const { return titleBar; }
    eng::Label* getStatusLabel() const { return status; }

protected:
    MyWebView() = default;
    using GameLayer::init;
    void setStatus(const char* text);

    eng::ui::WebView* webView = nullptr;  // observed; children of the panel
    eng::LayerColor* titleBar = nullptr;
    eng::Label* status = nullptr;
};
