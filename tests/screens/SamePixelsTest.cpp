// SPDX-License-Identifier: MIT
// The game on its real content, screen after screen: what the optimised drawing leaves on the
// offscreen surface (frames that changed nothing skipped, only changed areas drawn again,
// hidden pixels left out, opaque pictures copied unblended, no clear under the background)
// must equal, pixel for pixel, a frame drawn in full with every draw blended.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BattleLaunch.h"
#include "battle/BattleLayer.h"
#include "battle/TimerBar.h"
#include "engine/Engine.h"
#include "engine/TestPictures.h"
#include "kit/MainControl.h"
#include "shell/AppDelegate.h"
#include "shell/AutoPlayer.h"
#include "support/TestEnv.h"

namespace {

eng::Director* director() { return eng::Director::getInstance(); }
eng::GLView* view() { return director()->getOpenGLView(); }

std::vector<uint8_t> screenPixels() {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    view()->readPixels(rgba, w, h);
    return rgba;
}

std::vector<uint8_t> drawnPixels(bool optimised) {
    view()->setOptimisedDrawing(optimised);
    director()->drawScene();
    return screenPixels();
}

// Magenta everywhere, so a pixel the optimised frame fails to write shows.
void spoilScreen() {
    eng::Scene* scene = director()->getRunningScene();
    eng::LayerColor* spoil = eng::LayerColor::create(eng::Color4B(255, 0, 255, 255));
    scene->addChild(spoil, 1 << 30);
    director()->drawScene();
    scene->removeChild(spoil);
}

std::string firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, long& count) {
    count = 0;
    std::string first;
    const int width = int(view()->getFrameSize().width);
    for (size_t i = 0; i + 3 < a.size(); i += 4) {
        if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2] && a[i + 3] == b[i + 3]) continue;
        if (count++ == 0) {
            const size_t p = i / 4;
            first = "first at x " + std::to_string(p % size_t(width)) + ", y " + std::to_string(p / size_t(width));
        }
    }
    return first;
}

class SamePixelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string data = qbtest::scratchDir() + "data/";
        std::filesystem::create_directories(data);
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(qbtest::sourceDir());
        eng::FileUtils::getInstance()->setWritablePath(data);
        eng::GLViewOptions options;
        options.headless = true;
        eng::GLView::setDefaultOptions(options);
        eng::AudioEngine::setBackend(eng::AudioEngine::Backend::SILENT);
        eng::sys::pinClock(1700000000);
        director()->setOpenGLView(eng::GLView::create("same-pixels"));
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            if (m_bot) m_bot->update(qbtest::kFrameDt);
            director()->stepFrame(qbtest::kFrameDt);
        }
    }

    BattleLayer* battle() const {
        GameScene* scene = MainControl::getInstance()->getCurScene();
        return scene ? dynamic_cast<BattleLayer*>(scene->getLayer()) : nullptr;
    }

    template <class Done>
    bool stepUntil(Done done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step(1);
        }
        return done();
    }

    // What the frame loop left on screen, and a fresh optimised frame over a spoilt screen,
    // each against the full reference frame of the same moment.
    void expectSamePixels(const std::string& moment) {
        const std::vector<uint8_t> asStepped = screenPixels();
        const std::vector<uint8_t> reference = drawnPixels(false);
        view()->setOptimisedDrawing(true);
        spoilScreen();
        const std::vector<uint8_t> fresh = drawnPixels(true);
        ASSERT_EQ(asStepped.size(), reference.size());
        ASSERT_EQ(fresh.size(), reference.size());
        long stepped = 0, redrawn = 0;
        const std::string whereStepped = firstDifference(asStepped, reference, stepped);
        const std::string whereRedrawn = firstDifference(fresh, reference, redrawn);
        EXPECT_EQ(stepped, 0) << moment << ", as the loop left it: " << whereStepped;
        EXPECT_EQ(redrawn, 0) << moment << ", drawn afresh: " << whereRedrawn;
        if (stepped || redrawn) qbtest::keepScreenshot("same-pixels-" + std::to_string(++m_failures) + ".png");
    }

    AutoPlayer* m_bot = nullptr;
    int m_failures = 0;
};

TEST_F(SamePixelsTest, EveryScreenOfAPlayedLevelLooksTheSameWithoutTheShortcuts) {
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    step(3);
    expectSamePixels("splash");
    ASSERT_TRUE(stepUntil([] { return MainControl::getInstance()->getCurSceneId() == SCENE_WELCOM; }));
    // Clouds, the plane, the chest's sparkles and the gift box move on: frame after frame
    // only what changed is drawn again.
    for (int frames : {10, 1, 3, 16, 45, 90, 130}) {
        step(frames);
        expectSamePixels("main menu");
    }

    ASSERT_TRUE(BattleLaunch::openBattle(1, 0));
    for (int frames : {10, 20, 15}) {
        step(frames);
        expectSamePixels("battle opening");
    }
    ASSERT_TRUE(stepUntil([this] { return battle() && battle()->isBattleRunning(); }));
    for (int frames : {1, 40}) {
        step(frames);
        expectSamePixels("running battle");
    }
    qbtest::tap({40, 75}, 9);  // a corner of the left picture: a miss
    step(3);
    expectSamePixels("a miss");
    eng::Vec2 hit;
    AutoPlayer aim;
    ASSERT_TRUE(aim.nextTap(battle(), hit));
    qbtest::tap(hit, 9);
    step(5);
    expectSamePixels("a find");

    qbtest::tap({1270, 699}, 9);  // pause
    step(20);
    expectSamePixels("paused battle");
    qbtest::tap({1046, 489}, 9);  // continue
    step(20);
    expectSamePixels("battle going on after the pause");

    AutoPlayer bot;
    m_bot = &bot;

    ASSERT_TRUE(stepUntil([this] { return battle()->getChildByTag(BattleLayer::kTagWinDialog) != nullptr; }, 2000));
    m_bot = nullptr;
    for (int frames : {8, 60}) {
        step(frames);
        expectSamePixels("win dialog");
    }

    qbtest::tap({812, 190}, 9);  // next level, then let its time run out
    ASSERT_TRUE(stepUntil([this] { return battle()->isBattleRunning(); }));
    ASSERT_EQ(battle()->getChildByTag(BattleLayer::kTagWinDialog), nullptr);
    battle()->getTimerBar()->setTime(0.5f, false);
    step(60);
    expectSamePixels("fail dialog");
}

}  // namespace
