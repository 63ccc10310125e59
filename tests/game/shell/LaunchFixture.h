// SPDX-License-Identifier: MIT
// Runs the start-up hooks on a headless frame of a given size, and puts the standard
// 1334 x 750 view and screen scales back afterwards for the tests that follow.
#pragma once

#include "engine/core/Director.h"
#include "shell/AppDelegate.h"
#include "support/TestEnv.h"
#include "ui/ScreenUtil.h"

class LaunchTest : public qbtest::SceneTest {
protected:
    void launchOn(float frameWidth, float frameHeight) {
        qbtest::ensureView(frameWidth, frameHeight);
        qbtest::resetDirector();
        m_app.initGLContextAttrs();
        ASSERT_TRUE(m_app.applicationDidFinishLaunching());
        ScreenUtil::init();
    }
    void TearDown() override {
        qbtest::ensureView();
        qbtest::resetDirector();
        ScreenUtil::init();
    }
    AppDelegate m_app;
};
