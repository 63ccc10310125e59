// SPDX-License-Identifier: MIT
#include "shell/AppDelegate.h"

#include <gtest/gtest.h>

#include "engine/core/FileUtils.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "game/shell/LaunchFixture.h"
#include "kit/MainControl.h"

namespace {

// Checks what the application hooks leave behind: the view, frame rate, search paths and first
// screen after launch, the GL context attributes, and the frame loop across a switch to the
// background. The hooks run on the fixture's m_app, but their results are read from process-wide
// singletons, so tests set a value of their own first where a leftover could pass for a result.
// Frames are 1/32 s long, which the timer arithmetic relies on.
eng::Director* director() { return eng::Director::getInstance(); }

using AppDelegateTest = LaunchTest;

TEST_F(AppDelegateTest, FinishedLaunchingSetsUpTheViewAndStartsWithTheSplash) {
    director()->setDisplayStats(true);
    auto* files = eng::FileUtils::getInstance();
    files->setSearchPaths({"xml-first"});
    // A copy, not a reference, so it still holds the old list after the launch has added to it.
    const auto before = files->getSearchPaths();
    ASSERT_TRUE(m_app.applicationDidFinishLaunching());
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 0.03125);
    EXPECT_EQ(director()->getOpenGLView()->getDesignResolutionSize(), eng::Size(1334, 750));
    // "res" goes after the paths already there.
    const auto& after = files->getSearchPaths();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    EXPECT_EQ(after.back(), files->getDefaultResourceRootPath() + "res/");
    ASSERT_NE(MainControl::getInstance()->getCurScene(), nullptr);
    EXPECT_EQ(MainControl::getInstance()->getCurScene()->getSceneID(), SCENE_SPLASH);
}

TEST_F(AppDelegateTest, TheDesignAreaKeepsTheFrameAspectWithOneSideExact) {
    struct Case {
        float frameW, frameH, designW, designH;
    };
    // Against the 1334 x 750 base, 1920 x 1080 keeps the width and gets 1334 * 1080 / 1920 =
    // 750.375 as height, while 2160 x 1080 keeps the height and gets 750 * 2160 / 1080 = 1500 as
    // width.
    for (const Case& c :
         {Case{1920, 1080, 1334, 750.375f}, Case{1024, 768, 1334, 1000.5f}, Case{2160, 1080, 1500, 750}}) {
        launchOn(c.frameW, c.frameH);
        eng::Size design = director()->getOpenGLView()->getDesignResolutionSize();
        EXPECT_FLOAT_EQ(design.width, c.designW) << c.frameW << "x" << c.frameH;
        EXPECT_FLOAT_EQ(design.height, c.designH) << c.frameW << "x" << c.frameH;
        EXPECT_EQ(director()->getWinSize(), design);
    }
}

TEST_F(AppDelegateTest, ContextAttributesAreEightBitColourWithDepthAndStencil) {
    // Set every field to 1 first, so that the values read below can only come from
    // initGLContextAttrs.
    eng::GLView::setGLContextAttrs(eng::GLContextAttrs{1, 1, 1, 1, 1, 1});
    m_app.initGLContextAttrs();
    eng::GLContextAttrs a = eng::GLView::getGLContextAttrs();
    EXPECT_EQ(a.redBits, 8);
    EXPECT_EQ(a.greenBits, 8);
    EXPECT_EQ(a.blueBits, 8);
    EXPECT_EQ(a.alphaBits, 8);
    EXPECT_EQ(a.depthBits, 24);
    EXPECT_EQ(a.stencilBits, 8);
}

// The background switch only stops the frame loop: a timer keeps its progress and goes on
// from there once the game is back, without catching up on the time spent away.
TEST_F(AppDelegateTest, BackgroundStopsTheFrameLoopAndTimersResumeWhereTheyWere) {
    auto* scene = eng::Scene::create();
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, 0.5f, "probe");
    qbtest::runScene(scene);
    qbtest::stepFrames(10);  // 0.3125 s of 0.5 s
    m_app.enterBackground();
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_TRUE(scene->isScheduled("probe"));
    m_app.enterForeground();
    EXPECT_TRUE(director()->isAnimating());
    // Makes 15 frames in all, 0.46875 s, still short of the 0.5 s interval.
    qbtest::stepFrames(5);
    EXPECT_EQ(fired, 0);
    qbtest::stepFrames(1);  // frame 16 = 0.5 s of frame time
    EXPECT_EQ(fired, 1);
}

}  // namespace
