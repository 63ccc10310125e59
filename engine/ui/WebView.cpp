// SPDX-License-Identifier: MIT
#include "engine/ui/WebView.h"

#include <SDL.h>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Renderer.h"

namespace eng::ui {

namespace {

bool openWithSystemBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> o = openWithSystemBrowser;
    return o;
}

// Only web pages go to the system's URL handler: other schemes (file:, javascript:, custom
// handlers) could open local files or start programs.
bool isWebAddress(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    size_t rest = 0;
    if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else if (lower.rfind("https://", 0) == 0)
        rest = 8;
    else
        return false;
    // No control character at all (NUL, line breaks, tab, escape, DEL...): a handler could
    // take them for the end of the address or for a second argument.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return url.size() > rest;  // a host, however short ("http://a")
}

// The panel names the page the browser shows, so the player knows where it went.
void showAddress(WebView* view, const std::string& url) {
    static const char* kName = "web_view_address";
    auto* label = dynamic_cast<Label*>(view->getChildByName(kName));
    if (!label) {
        label = Label::createWithSystemFont("", "", 28);
        label->setTextColor(Color4B(90, 90, 90, 255));
        view->addChild(label, 0, kName);
    }
    label->setString(url);
    label->setPosition(Vec2(view->getContentSize().width / 2, view->getContentSize().height / 2));
}

}  // namespace

WebView* WebView::create() {
    auto* w = new WebView();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

void WebView::setUrlOpener(const std::function<bool(const std::string&)>& o) {
    opener() = o ? o : std::function<bool(const std::string&)>(openWithSystemBrowser);
}

void WebView::loadURL(const std::string& url) {
    m_pending.push_back(url);
    scheduleOnce(
        [this](float) {
            RefPtr<WebView> keep(this);  // a hook may close the panel
            std::vector<std::string> pending;
            pending.swap(m_pending);
            for (const std::string& u : pending) navigate(u);
        },
        0, "web_view_navigation");
}

void WebView::navigate(const std::string& url) {
    if (m_shouldStart && !m_shouldStart(this, url)) return;
    bool opened = false;
    if (!isWebAddress(url))
        eng::log("WebView: refusing to open \"%s\" (not an http or https address)", url.c_str());
    else
        opened = opener()(url);
    if (!opened) {
        if (m_didFail) m_didFail(this, url);
        return;
    }
    m_history.push_back(url);
    showAddress(this, url);
    if (m_didFinish) m_didFinish(this, url);
}

// The page is already open in the browser: going back only moves through the history.
void WebView::goBack() {
    if (!canGoBack()) return;
    RefPtr<WebView> keep(this);
    m_history.pop_back();
    const std::string url = m_history.back();
    if (m_shouldStart && !m_shouldStart(this, url)) return;
    showAddress(this, url);
    if (m_didFinish) m_didFinish(this, url);
}

const std::string& WebView::getCurrentURL() const {
    static const std::string none;
    return m_history.empty() ? none : m_history.back();
}

// A plain white page stands where an embedded browser would draw.
void WebView::draw(Renderer* renderer, const DrawState& state) {
    Color4B color(state.color, state.opacity);
    drawSolidQuad(renderer, state.toWorld, m_contentSize, color);
}

}  // namespace eng::ui
