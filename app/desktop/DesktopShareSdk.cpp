// SPDX-License-Identifier: MIT
#include "DesktopShareSdk.h"

#include "Clipboard.h"
#include "engine/base/Types.h"
#include "ui/NodeAction.h"
#include "ui/UiText.h"

namespace {

// Turns a share request into a clipboard copy. showShareMenu builds the string with clipboardText,
// hands it to the clipboard, shows a tip for the outcome and passes the same outcome to the
// handler before it returns.
constexpr int kClipboardPlatform = 0;  // not one of the share SDK's platform numbers

std::string stringOf(const eng::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

}  // namespace

void DesktopShareSdk::registerApp(const std::string& /*appKey*/, const eng::ValueMap& /*platformConfig*/) {
    m_registered = true;
}

std::string DesktopShareSdk::clipboardText(const eng::ValueMap& content) {
    std::string text = stringOf(content, "text");
    const std::string url = stringOf(content, "url");
    // The newline goes in only between two non-empty parts: "Hi" and "u" give "Hi", a line break,
    // "u", while an address alone stays a single line.
    if (!url.empty()) text += (text.empty() ? "" : "\n") + url;
    return text;
}

void DesktopShareSdk::showShareMenu(const eng::ValueMap& content, float /*x*/, float /*y*/,
                                    ShareResultHandler handler) {
    // Taken before the outcome is known, so a failed copy or a call without a handler uses up a
    // number too.
    const int request = m_nextRequest++;
    const bool copied = copyToClipboard(clipboardText(content));
    NodeAction::createAutoMissString(UI_TEXT[copied ? kTextShareCopied : kTextShareNotCopied],
                                     eng::Color3B(255, 255, 255));
    if (!handler) return;
    if (copied) {
        handler(request, SHARE_SUCCESS, kClipboardPlatform, eng::ValueMap{});
    } else {
        handler(request, SHARE_FAIL, kClipboardPlatform, eng::ValueMap{{"error", "clipboard unavailable"}});
    }
}
