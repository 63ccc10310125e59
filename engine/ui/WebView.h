// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace eng::ui {

// A web page panel. The desktop has no embedded browser: loadURL asks the hooks first,
// then opens the address in the system's browser (SDL_OpenURL) and reports the page as
// finished, or as failed when it could not be opened. Like a real page load this happens
// in a later frame (while the view is on stage), so hooks set right after loadURL still
// hear of it. History is kept for goBack.
class WebView : public Widget {
public:
    using ShouldStartLoading = std::function<bool(WebView*, const std::string&)>;
    using LoadingCallback = std::function<void(WebView*, const std::string&)>;
    static WebView* create();
    void loadURL(const std::string& url);
    bool canGoBack() const { return m_history.size() > 1; }
    void goBack();
    const std::string& getCurrentURL() const;
    const std::vector<std::string>& getHistory() const { return m_history; }
    void setOnShouldStartLoading(const ShouldStartLoading& cb) { m_shouldStart = cb; }
    void setOnDidFinishLoading(const LoadingCallback& cb) { m_didFinish = cb; }
    void setOnDidFailLoading(const LoadingCallback& cb) { m_didFail = cb; }
    // How the address is opened; tests install a recorder. Returns success.
    static void setUrlOpener(const std::function<bool(const std::string&)>& opener);
    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    WebView() = default;
    void navigate(const std::string& url);
    std::vector<std::string> m_history;
    std::vector<std::string> m_pending;  // addresses loadURL has queued for the next frame
    ShouldStartLoading m_shouldStart;
    LoadingCallback m_didFinish, m_didFail;
};

}  // namespace eng::ui
