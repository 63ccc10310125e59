// SPDX-License-Identifier: MIT
// Sharing on a machine without a share SDK: the share text and the store address go to the
// clipboard, ready to paste into any chat or post, a tip says so, and the result handler
// hears success; when the clipboard refuses, it hears a failure with the reason.
#pragma once

#include "platform/ShareSdk.h"

class DesktopShareSdk : public ShareSdk {
public:
    void registerApp(const std::string& appKey, const eng::ValueMap& platformConfig) override;
    void showShareMenu(const eng::ValueMap& content, float x, float y, ShareResultHandler handler) override;

    bool isRegistered() const { return m_registered; }
    // The text put on the clipboard for a share content: the text, then the address.
    static std::string clipboardText(const eng::ValueMap& content);

private:
    bool m_registered = false;
    int m_nextRequest = 1;
};
