// SPDX-License-Identifier: MIT
#include "engine/platform/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

// Starts a scene with a colour layer and a per-frame timer; background stops the frame
// loop and foreground starts it again, as the game does.
class TestApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        trace.push_back("launch");
        // A failed launch leaves before runWithScene, so the director gets no scene from this app.
        // The hook is recorded first, so the trace shows the attempt either way.
        if (failLaunch) return false;
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 200, 0, 255)));
        // Each tick stores its dt, so the size of timerDts tells how many frames really ran, and
        // its values tell the step each was given.
        scene->schedule([this](float dt) { timerDts.push_back(dt); }, 0, "tick");
        mover = Node::create();
        scene->addChild(mover);
        // 32 points in one second at 1/32 s a frame makes the mover's x equal to the number of
        // frames stepped: 10 after ten frames.
        mover->runAction(MoveBy::create(1, Vec2(32, 0)));  // one point per frame
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void initGLContextAttrs() override { trace.push_back("attrs"); }
    void applicationDidEnterBackground() override {
        trace.push_back("background");
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        trace.push_back("foreground");
        Director::getInstance()->startAnimation();
    }
    std::vector<std::string> trace;
    std::vector<float> timerDts;
    Node* mover = nullptr;  // observed; owned by the scene
    bool failLaunch = false;
};

void pushWindowEvent(Uint8 what) {
    // The braces zero the fields that are not set here. SDL copies the event into its queue, so a
    // local is enough, and the push may come from another thread.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

// Uses the steady clock, so a change of the system time during a test cannot distort the result.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class ApplicationTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        qbtest::SceneTest::SetUp();
        // The SDL queue outlives a single test. A quit or window event left in it would otherwise
        // reach the next test's loop.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    TestApp app;
};

TEST_F(ApplicationTest, RunsTheHooksInOrderThenTheFrameLimitBackToBack) {
    RunOptions options;
    options.frames = 5;
    options.fastSteps = true;
    std::vector<long> before;
    options.beforeFrame = [&](long frame) { before.push_back(frame); };
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(app.run(options), 0);
    // Comparing the whole trace also shows that neither the background nor the foreground hook
    // ran.
    EXPECT_EQ(app.trace, (std::vector<std::string>{"attrs", "launch"}));
    EXPECT_EQ(before, (std::vector<long>{0, 1, 2, 3, 4}));
    ASSERT_EQ(app.timerDts.size(), 5u);
    for (float dt : app.timerDts) EXPECT_FLOAT_EQ(dt, 1.0f / 32);
}

TEST_F(ApplicationTest, AFailedLaunchRunsNoFrames) {
    app.failLaunch = true;
    RunOptions options;
    options.frames = 5;
    options.fastSteps = true;
    EXPECT_NE(app.run(options), 0);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
}

TEST_F(ApplicationTest, TheRealLoopWaitsForTheIntervalBetweenFrames) {
    RunOptions options;
    options.frames = 9;
    const auto start = std::chrono::steady_clock::now();
    app.run(options);
    // Eight waits of 1/32 s at least; a loop that does not wait finishes in microseconds.
    EXPECT_GE(secondsSince(start), 8.0 / 32 - 0.01);
    EXPECT_EQ(app.timerDts.size(), 9u);
    // Timers and actions advance by exactly one interval a frame, however the waits fell.
    for (float dt : app.timerDts) EXPECT_EQ(dt, 1.0f / 32);
}

TEST_F(ApplicationTest, MinimisedTheGameStandsStillAndGoesOnWhereItWas) {
    RunOptions options;
    options.frames = 10;
    options.fastSteps = true;
    // Declared outside the callback because it must outlive it: destroying a std::thread that is
    // still joinable ends the process, so the test joins it after run() returns.
    std::thread restorer;
    options.beforeFrame = [&](long frame) {
        if (frame != 4) return;
        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // The restore has to come from a second thread, since this one is held inside run() while
        // the game is in the background.
        restorer = std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
    };
    const auto start = std::chrono::steady_clock::now();
    app.run(options);
    restorer.join();
    // 0.29 leaves 10 ms of tolerance under the 300 ms sleep.
    EXPECT_GE(secondsSince(start), 0.29);  // it waited in the background
    EXPECT_EQ(app.trace, (std::vector<std::string>{"attrs", "launch", "background", "foreground"}));
    EXPECT_EQ(app.timerDts.size(), 10u);  // no frame, no timer tick, no action step while away
    // Ten frames at one point each. Had the 0.3 s away been counted as game time, the mover would
    // be about 9.6 points further on.
    EXPECT_FLOAT_EQ(app.mover->getPositionX(), 10);
    EXPECT_DOUBLE_EQ(Director::getInstance()->getGameTime(), 10.0 / 32);
}

TEST_F(ApplicationTest, ClosingTheWindowEndsTheLoop) {
    // A closed view stays closed: this test closes one of its own.
    RefPtr<GLView> shared(Director::getInstance()->getOpenGLView());
    RefPtr<GLView> own(GLView::createWithRect("closing", Rect(0, 0, 1334, 750)));
    // Checked before the director's view is swapped, so a failed creation leaves the test with the
    // shared view still in place.
    ASSERT_TRUE(own);
    own->setDesignResolutionSize(1334, 750, ResolutionPolicy::SHOW_ALL);
    Director::getInstance()->setOpenGLView(own.get());
    RunOptions options;
    options.frames = 1000;
    options.fastSteps = true;
    options.beforeFrame = [](long frame) {
        if (frame == 2) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
    };
    EXPECT_EQ(app.run(options), 0);
    // The quit is pushed before frame 2 and that frame still completes, so frames 0, 1 and 2 tick,
    // far short of the limit of 1000.
    EXPECT_EQ(app.timerDts.size(), 3u);
    // Later tests need the shared view back. The checks since the swap are EXPECTs, which do not
    // return early, so this line is reached even when one fails.
    Director::getInstance()->setOpenGLView(shared.get());
}

TEST_F(ApplicationTest, WritesAScreenshotOfTheLastFrameBeforeExit) {
    const std::string path = qbtest::scratchDir() + "last-frame.png";
    // Removes the picture of an earlier run, which could otherwise pass for this one. A file that
    // does not exist is no error here.
    std::remove(path.c_str());
    RunOptions options;
    options.frames = 2;
    options.fastSteps = true;
    options.screenshot = path;
    app.run(options);
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // RGBA32 means the byte order R, G, B, A on every platform, so the byte checks below do not
    // depend on how the PNG was stored.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 1334);
    EXPECT_EQ(rgba->h, 750);
    // The centre pixel: row 375 of 750 and column 667 of 1334. Rows are pitch bytes apart and a
    // pixel takes 4 bytes.
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 375 * rgba->pitch + 667 * 4;
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 200);
    EXPECT_EQ(p[2], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

TEST_F(ApplicationTest, TheDirectorsEndStopsTheLoopAfterThatFrame) {
    RunOptions options;
    options.frames = 1000;
    options.fastSteps = true;
    options.beforeFrame = [](long frame) {
        if (frame == 3) Director::getInstance()->end();
    };
    EXPECT_EQ(app.run(options), 0);
    // end() is called before frame 3, which still runs to its finish: frames 0 to 3 give four
    // ticks.
    EXPECT_EQ(app.timerDts.size(), 4u);
}

}  // namespace
