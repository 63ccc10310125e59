// SPDX-License-Identifier: MIT
#include "kit/GameLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "kit/CreateFunc.h"
#include "support/TestEnv.h"

namespace {

// Exercises how a layer reports to its listener and how it takes touches. The first test calls the
// notifiers directly and reads back what RecordingListener stored. The scene tests put a TestLayer
// over a node that counts touches, then tap: ended and belowBegan show which of the two was
// reached, and that turns on whether setDefaultListen was called.
class TestLayer : public GameLayer {
public:
    static TestLayer* create() { return createGameNode<TestLayer>(); }
    void onTouchEnded(eng::Touch*, eng::Event*) override { ++ended; }
    int ended = 0;
};

struct RecordingListener : LayerListener {
    void onLayerClose(GameLayer* layer) override { closed.push_back(layer); }
    void onLayerAction(GameLayer* layer, int code) override { actions.emplace_back(layer, code); }
    std::vector<GameLayer*> closed;
    std::vector<std::pair<GameLayer*, int>> actions;
};

TEST(GameLayerTest, NotificationsReachTheListenerOnlyWhenOneIsSet) {
    eng::RefPtr<TestLayer> layer(TestLayer::create());
    layer->notifyLayerAction(5);  // no listener: nothing happens
    layer->notifyLayerClose();
    RecordingListener listener;
    layer->setListener(&listener);
    layer->notifyLayerAction(1003);
    layer->notifyLayerClose();
    // Asserted, not expected: reading element 0 of an empty vector would be undefined.
    ASSERT_EQ(listener.actions.size(), 1u);
    EXPECT_EQ(listener.actions[0].first, layer.get());
    EXPECT_EQ(listener.actions[0].second, 1003);
    EXPECT_EQ(listener.closed, std::vector<GameLayer*>{layer.get()});
    // The listener is declared after the layer and so destroyed before it; clearing the pointer
    // first leaves the layer nothing stale to call.
    layer->setListener(nullptr);
    layer->notifyLayerAction(1);
    EXPECT_EQ(listener.actions.size(), 1u);
}

class GameLayerSceneTest : public qbtest::SceneTest {
protected:
    // A scene with a touch recorder below and a TestLayer above it.
    TestLayer* build() {
        auto* scene = eng::Scene::create();
        auto* below = eng::Node::create();
        scene->addChild(below, 0);
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            ++belowBegan;
            return true;
        };
        below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
        auto* top = TestLayer::create();
        // Order 1 against 0 puts this layer above the recorder, so a touch it swallows is missing
        // from belowBegan.
        scene->addChild(top, 1);
        qbtest::runScene(scene);
        return top;
    }
    int belowBegan = 0;
};

TEST_F(GameLayerSceneTest, DefaultListenSwallowsEveryTouchForTheLayersOwnHandlers) {
    TestLayer* top = build();
    top->setDefaultListen();
    qbtest::tap({10, 10});
    qbtest::tap({1300, 700});
    EXPECT_EQ(top->ended, 2);  // the subclass's override receives the touch
    EXPECT_EQ(belowBegan, 0);
}

TEST_F(GameLayerSceneTest, WithoutDefaultListenTheLayerBlocksNothing) {
    TestLayer* top = build();
    qbtest::tap({10, 10});
    // Overriding onTouchEnded is not enough by itself: the layer hears no touch until it listens.
    EXPECT_EQ(top->ended, 0);
    EXPECT_EQ(belowBegan, 1);
}

}  // namespace
