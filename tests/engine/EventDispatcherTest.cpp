// SPDX-License-Identifier: MIT
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

// Checks which listeners a touch or wheel turn reaches, and in what order. Listeners are tied to
// nodes of a running scene or given fixed priorities, synthetic input is sent through the test
// helpers or the dispatcher, and the handlers append to one shared list of strings. Comparing that
// whole list shows a wrong order, a missing call and an unwanted call alike. The scene has to be
// running before nodes are added, because listeners of nodes outside it are skipped.
class EventDispatcherTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        qbtest::SceneTest::SetUp();
        scene = Scene::create();
        qbtest::runScene(scene);
    }

    // A node with a listener that records "<name>:<phase>" and claims when told to.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and the claim are captured by value because the handler runs long after this
        // function has returned. The return value decides whether this listener gets the rest of
        // the touch.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            calls.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + ":cancelled"); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    Node* addNode(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    Scene* scene = nullptr;  // observed
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// The draw order is raised (z -5), below, childOfBelow, above: a child is drawn over its parent,
// and of two siblings with equal z the later one is on top. Touches go through that order
// backwards. No listener claims, so the touch travels all the way down.
TEST_F(EventDispatcherTest, TheNodeDrawnOnTopIsAskedFirst) {
    Node* below = addNode(scene);
    Node* above = addNode(scene);
    Node* childOfBelow = addNode(below);
    Node* raised = addNode(scene, -5);  // drawn first, so asked last
    listen(raised, "raised", false, false);
    listen(below, "below", false, false);
    listen(childOfBelow, "childOfBelow", false, false);
    listen(above, "above", false, false);
    qbtest::touchDown({1, 1});
    EXPECT_EQ(calls, (Calls{"above:began", "childOfBelow:began", "below:began", "raised:began"}));
}

// Node b was added later, so it is asked first and declines. Only a, which claimed, hears the move
// and the end.
TEST_F(EventDispatcherTest, AClaimantGetsTheMovesAndTheEndOthersDoNot) {
    Node* a = addNode(scene);
    Node* b = addNode(scene);
    listen(a, "a", true, false);
    listen(b, "b", false, false);
    qbtest::touchDown({5, 5});
    qbtest::touchMove({6, 6});
    qbtest::touchUp({6, 6});
    EXPECT_EQ(calls, (Calls{"b:began", "a:began", "a:moved", "a:ended"}));
}

// The bottom listener would claim too, but it is not even asked, so it gets no end either.
TEST_F(EventDispatcherTest, ASwallowingClaimantHidesTheTouchFromListenersBelow) {
    Node* bottom = addNode(scene);
    Node* top = addNode(scene);
    listen(bottom, "bottom", true, false);
    listen(top, "top", true, true);
    qbtest::tap({5, 5});
    EXPECT_EQ(calls, (Calls{"top:began", "top:ended"}));
}

// Claiming alone does not stop the search. Both listeners own the touch, and the end reaches them
// in the same top-down order as the beginning.
TEST_F(EventDispatcherTest, ANonSwallowingClaimantLetsTheTouchGoOn) {
    Node* bottom = addNode(scene);
    Node* top = addNode(scene);
    listen(bottom, "bottom", true, false);
    listen(top, "top", true, false);
    qbtest::tap({5, 5});
    EXPECT_EQ(calls, (Calls{"top:began", "bottom:began", "top:ended", "bottom:ended"}));
}

// Each listener here would claim and swallow, so the lowest node, at z -1, can hear the tap only
// if the other two were passed over. The parent is hidden after its child's listener was added,
// which shows that visibility counts at the time of the touch.
TEST_F(EventDispatcherTest, HiddenAndOffStageNodesAreSkipped) {
    Node* hiddenParent = addNode(scene);
    Node* inHidden = addNode(hiddenParent);
    Node* offStage = Node::create();
    Node* shown = addNode(scene, -1);
    listen(inHidden, "inHidden", true, true);
    listen(offStage, "offStage", true, true);
    listen(shown, "shown", true, true);
    hiddenParent->setVisible(false);
    qbtest::tap({5, 5});
    EXPECT_EQ(calls, (Calls{"shown:began", "shown:ended"}));
}

TEST_F(EventDispatcherTest, DisabledListenersAreSkipped) {
    Node* n = addNode(scene);
    listen(n, "n", true, true)->setEnabled(false);
    qbtest::tap({5, 5});
    EXPECT_TRUE(calls.empty());
}

// Negative priorities run before the scene graph and positive ones after it, lower numbers first:
// -10, -1, the graph, 5. The listener with priority 5 is added first, so the order cannot come
// from registration. All of them decline, which lets the touch reach the last one.
TEST_F(EventDispatcherTest, FixedPrioritiesGoAroundTheSceneGraph) {
    EventDispatcher* d = Director::getInstance()->getEventDispatcher();
    auto fixed = [&](const std::string& name, int priority) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            calls.push_back(name);
            return false;
        };
        d->addEventListenerWithFixedPriority(l, priority);
    };
    fixed("late", 5);
    fixed("first", -10);
    fixed("second", -1);
    Node* n = addNode(scene);
    auto* l = listen(n, "graph", false, false);
    (void)l;
    qbtest::touchDown({1, 1});
    EXPECT_EQ(calls, (Calls{"first", "second", "graph:began", "late"}));
}

TEST_F(EventDispatcherTest, TouchesArriveInDesignSpaceWithTheirHistory) {
    Node* n = addNode(scene);
    Vec2 start, prev, now;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    // Each move overwrites the three values, so the checks see the second move: its previous place
    // is the first move's (15, 25), not the start.
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        prev = t->getPreviousLocation();
        now = t->getLocation();
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    qbtest::touchDown({10, 20});
    qbtest::touchMove({15, 25});
    qbtest::touchMove({30, 40});
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(prev, Vec2(15, 25));
    EXPECT_EQ(now, Vec2(30, 40));
}

TEST_F(EventDispatcherTest, TwoFingersAreClaimedSeparately) {
    Node* n = addNode(scene);
    listen(n, "n", true, true);
    // One listener holds two claims at once, told apart by the touch number in the second
    // argument.
    qbtest::touchDown({1, 1}, 1);
    qbtest::touchDown({2, 2}, 2);
    qbtest::touchUp({1, 1}, 1);
    qbtest::touchUp({2, 2}, 2);
    qbtest::touchUp({2, 2}, 2);  // an end without a beginning is dropped
    EXPECT_EQ(calls, (Calls{"n:began", "n:began", "n:ended", "n:ended"}));
}

// The list of listeners changes while it is being walked. The top handler declines, so the victim
// would be next, yet it must not be called once its node has left the scene.
TEST_F(EventDispatcherTest, AHandlerMayRemoveItsOwnNodeAndOthers) {
    Node* victim = addNode(scene);
    Node* top = addNode(scene);
    listen(victim, "victim", true, true);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("top:began");
        victim->removeFromParent();  // the next listener's node dies here
        top->removeFromParent();     // and so does this one's
        return false;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, top);
    qbtest::tap({1, 1});
    EXPECT_EQ(calls, (Calls{"top:began"}));
    qbtest::stepFrames(1);  // both were made this frame: the pool held them until now
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->getListenerCount(), 0u);
}

TEST_F(EventDispatcherTest, CancelEndsTheClaim) {
    Node* n = addNode(scene);
    listen(n, "n", true, true);
    qbtest::touchDown({1, 1});
    // This cancels touch 0, the one touchDown began without naming a number. With the claim gone,
    // the move that follows has no taker.
    Director::getInstance()->getEventDispatcher()->dispatchTouchCancelled(0, {1, 1});
    qbtest::touchMove({2, 2});
    EXPECT_EQ(calls, (Calls{"n:began", "n:cancelled"}));
}

TEST_F(EventDispatcherTest, WheelTurnsGoTopDownToVisibleListenersUntilOneStopsThem) {
    Node* below = addNode(scene);
    Node* above = addNode(scene);
    Node* hidden = addNode(scene, 5);
    hidden->setVisible(false);
    auto listenWheel = [this](Node* node, const std::string& name, bool stop) {
        auto* l = EventListenerMouse::create();
        // Only x and the turn are recorded, both cut to whole numbers, so a turn of -2 at (40, 2)
        // reads "above:40,-2".
        l->onMouseScroll = [this, name, stop](const Vec2& at, float delta, Event* e) {
            calls.push_back(name + ":" + std::to_string(int(at.x)) + "," + std::to_string(int(delta)));
            if (stop) e->stopPropagation();
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    };
    listenWheel(below, "below", false);
    listenWheel(hidden, "hidden", false);
    listenWheel(above, "above", false);
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchMouseScroll({40, 2}, -2);
    EXPECT_EQ(calls, (Calls{"above:40,-2", "below:40,-2"}));
    calls.clear();
    // At z 9 this node lies over the others, so it is asked first and its stopPropagation keeps
    // the turn from them.
    listenWheel(addNode(scene, 9), "stopper", true);
    dispatcher->dispatchMouseScroll({7, 2}, 1);
    EXPECT_EQ(calls, (Calls{"stopper:7,1"}));
    // Touch listeners hear nothing of the wheel.
    listen(above, "touch", true, true);
    calls.clear();
    dispatcher->dispatchMouseScroll({7, 2}, 1);
    EXPECT_EQ(calls, (Calls{"stopper:7,1"}));
}

}  // namespace
