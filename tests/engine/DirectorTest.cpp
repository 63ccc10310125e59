// SPDX-License-Identifier: MIT
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/TextureCache.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

// A scene that records its stage hooks.
class TracedScene : public Scene {
public:
    // The trace is borrowed and must outlive the scene, since the destructor still writes to it.
    // The creator's reference goes to the autorelease pool, so the scene lives on only if
    // something else retains it.
    static TracedScene* create(std::vector<std::string>* trace, const std::string& name) {
        auto* s = new TracedScene();
        s->m_trace = trace;
        s->m_label = name;
        s->init();
        s->autorelease();
        return s;
    }
    void onEnter() override {
        Scene::onEnter();
        m_trace->push_back(m_label + ":enter");
    }
    void onExit() override {
        Scene::onExit();
        m_trace->push_back(m_label + ":exit");
    }
    ~TracedScene() override { m_trace->push_back(m_label + ":gone"); }

private:
    std::vector<std::string>* m_trace = nullptr;
    std::string m_label;
};

// The director is one shared instance, while the trace starts empty each time, as gtest builds a
// new fixture object per test.
class DirectorTest : public qbtest::SceneTest {
protected:
    Director* director = Director::getInstance();
    std::vector<std::string> trace;
};

TEST_F(DirectorTest, ReplacingTheSceneTakesEffectAtTheNextFrame) {
    TracedScene* first = TracedScene::create(&trace, "first");
    director->runWithScene(first);
    EXPECT_EQ(director->getRunningScene(), first);
    qbtest::stepFrames(1);  // the pool lets go: the director alone holds the scene
    TracedScene* second = TracedScene::create(&trace, "second");
    director->replaceScene(second);
    EXPECT_EQ(director->getRunningScene(), first);
    EXPECT_EQ(trace, (std::vector<std::string>{"first:enter"}));
    qbtest::stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), second);
    // The old scene leaves and is destroyed before the new one enters, so the two are not on stage
    // together. "first:gone" comes this early only because no other reference to the scene was
    // left.
    EXPECT_EQ(trace, (std::vector<std::string>{"first:enter", "first:exit", "first:gone", "second:enter"}));
}

TEST_F(DirectorTest, TheOldScenesTimersAndActionsStopWithIt) {
    Scene* first = Scene::create();
    director->runWithScene(first);
    int ticks = 0;
    first->schedule([&](float) { ++ticks; }, 0, "tick");
    first->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++ticks; }))));
    qbtest::stepFrames(1);
    // One tick from the timer and one from the action: a repeated sequence of no duration runs
    // once per frame instead of looping within it.
    EXPECT_EQ(ticks, 2);
    director->replaceScene(Scene::create());
    // The first of these frames makes the swap, and not even that one may run the old scene's
    // callbacks again.
    qbtest::stepFrames(3);
    EXPECT_EQ(ticks, 2);
}

TEST_F(DirectorTest, AFrameRunsTimersBeforeActions) {
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    std::vector<std::string> order;
    // The action is added first, so the order seen below cannot come from the order of adding.
    scene->runAction(CallFunc::create([&] { order.push_back("action"); }));
    scene->schedule([&](float) { order.push_back("timer"); }, 0, "t");
    qbtest::stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "action"}));
}

TEST_F(DirectorTest, FramesAdvanceGameTimeAndAPinnedClock) {
    sys::pinClock(1000000);
    // Each step is 1/32 s, which binary holds exactly: 64 of them give 2.0 with no drift and move
    // the clock by two whole seconds.
    qbtest::stepFrames(64);
    EXPECT_EQ(director->getTotalFrames(), 64u);
    EXPECT_DOUBLE_EQ(director->getGameTime(), 2.0);
    EXPECT_EQ(sys::now(), 1000002);
    sys::unpinClock();
    EXPECT_FALSE(sys::isClockPinned());
}

TEST_F(DirectorTest, ResetDropsSceneTimersListenersAndCaches) {
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0, "t");
    auto* l = EventListenerTouchOneByOne::create();
    // This listener is given a priority and no node, so it cannot simply leave along with the
    // scene.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    const uint8_t px[4] = {1, 2, 3, 4};
    RefPtr<Texture2D> keep(Texture2D::createWithPixels(1, 1, px));
    director->reset();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getEventDispatcher()->getListenerCount(), 0u);
    EXPECT_EQ(director->getTotalFrames(), 0u);
    EXPECT_EQ(TextureCache::getInstance()->size(), 0u);
    // No frame ran before the reset, so a tick counted here would come from a timer that outlived
    // it.
    qbtest::stepFrames(2);
    EXPECT_EQ(ticks, 0);
}

TEST_F(DirectorTest, TheWindowSizeIsTheDesignSize) {
    EXPECT_EQ(director->getWinSize(), Size(1334, 750));
    EXPECT_EQ(director->getVisibleSize(), Size(1334, 750));
    EXPECT_EQ(director->getWinSizeInPixels(), Size(1334, 750));
}

}  // namespace
