// SPDX-License-Identifier: MIT
// The game's side of the share SDK: the platform configuration at start-up, the share menu,
// and the result handler that makes the share reward claimable.
#pragma once

#include "engine/base/Value.h"

class ShareManager {
public:
    static ShareManager* getInstance();
    virtual ~ShareManager() = default;

    void initPlatformConfig();  // once, by the splash screen
    void share();

    // The configurations and the content handed to the SDK (values from the build settings).
    static eng::ValueMap platformConfig();
    static eng::ValueMap shareContent();

private:
    ShareManager() = default;
    static ShareManager* m_instance;
};

// The share SDK's result callback. States: 1 success, 2 failure, 3 cancel.
void shareContentResultHandler(int reqID, int state, int platformType, const eng::ValueMap& result);
