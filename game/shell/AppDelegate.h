// SPDX-License-Identifier: MIT
// The start-up hooks the engine calls at launch and on the background/foreground switch.
#pragma once

#include "engine/platform/Application.h"

class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    // Only the frame loop stops: timers and actions stand still and resume where they were.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    static constexpr double kAnimationInterval = 0.03125;  // 32 frames a second
};
