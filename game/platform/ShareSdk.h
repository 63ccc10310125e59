// SPDX-License-Identifier: MIT
// What the game needs of a social share SDK: register the app with its platform
// configurations, show a share menu, and report each share's result once, on the main
// thread. A host installs its own layer (the desktop program: the clipboard); until then a
// share reports "not available" with a log line.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Value.h"

// States of a share result.
enum ShareState { SHARE_SUCCESS = 1, SHARE_FAIL = 2, SHARE_CANCEL = 3 };

using ShareResultHandler = void (*)(int reqID, int state, int platformType, const eng::ValueMap& result);

class ShareSdk {
public:
    virtual ~ShareSdk() = default;
    // appKey and the configurations are credentials: never logged or shown.
    virtual void registerApp(const std::string& appKey, const eng::ValueMap& platformConfig) = 0;
    // No platform list: all configured platforms. (x, y) places the menu.
    virtual void showShareMenu(const eng::ValueMap& content, float x, float y, ShareResultHandler handler) = 0;
};

// The installed SDK; never null.
ShareSdk* shareSdk();
// Null puts back the "not available" layer.
void setShareSdk(std::unique_ptr<ShareSdk> sdk);
