// What the game needs of a social share SDK: register the app with its platform
// configurations, show a share menu, and report each share's result once, on the main
// thread. The phone host installs its SDK's bridge; the desktop has a layer of its own
// (DesktopShareSdk).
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

// The installed SDK; the desktop layer until another is installed.
ShareSdk* shareSdk();
void setShareSdk(std::unique_ptr<ShareSdk> sdk);
