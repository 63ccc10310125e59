// SPDX-License-Identifier: MIT
#include "engine/nodes/Node.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

class NodeTest : public qbtest::SceneTest {};

// Compares with a tolerance, since rotations go through floating-point trigonometry and seldom
// give exact values.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// A node that counts its own destruction.
class Counted : public Node {
public:
    // Hands the first reference to the autorelease pool, so a node that nobody retains dies at the
    // end of the frame. The counter must outlive the node, because the destructor writes through
    // the pointer.
    static Counted* create(int* deaths) {
        auto* c = new Counted();
        c->m_deaths = deaths;
        c->autorelease();
        return c;
    }
    ~Counted() override { ++*m_deaths; }

private:
    int* m_deaths = nullptr;
};

TEST_F(NodeTest, PositionIsTheAnchorInTheParentAndScaleAndRotationTurnAboutIt) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 100);
    expectNear(n->convertToWorldSpace(Vec2(50, 25)), Vec2(200, 100));  // the anchor
    // The corner lies (50, 25) left of and below the anchor, so it lands on (200 - 50, 100 - 25).
    // With scale 2 the distance doubles and gives (100, 50), while the anchor stays put.
    expectNear(n->convertToWorldSpace(Vec2(0, 0)), Vec2(150, 75));
    n->setScale(2);
    expectNear(n->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 50));
    n->setScale(1);
    n->setRotation(90);  // clockwise: the right side of the node points down
    // The point is (50, 0) from the anchor. A quarter turn clockwise makes that (0, -50), which
    // gives (200, 50). The AR variant below measures from the anchor and so returns (50, 0).
    expectNear(n->convertToWorldSpace(Vec2(100, 25)), Vec2(200, 50));
    expectNear(n->convertToNodeSpace(Vec2(200, 50)), Vec2(100, 25));
    expectNear(n->convertToNodeSpaceAR(Vec2(200, 50)), Vec2(50, 0));
}

TEST_F(NodeTest, TransformsMultiplyDownTheTree) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 5);
    parent->addChild(child);
    // The child's offset is added first, giving (11, 6). The parent then doubles that to (22, 12)
    // and moves it by 100 to (122, 112).
    expectNear(child->convertToWorldSpace(Vec2(1, 1)), Vec2(122, 112));
    expectNear(child->convertToNodeSpace(Vec2(122, 112)), Vec2(1, 1));
}

TEST_F(NodeTest, LayersAndScenesIgnoreTheirAnchor) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(1334, 750));
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(10, 20));
    layer->setScale(0.5f);  // but scale about their centre
    // (667, 375) is the centre of the 1334x750 layer. Scaling leaves it in place, so only the
    // position (10, 20) is added.
    expectNear(layer->convertToWorldSpace(Vec2(667, 375)), Vec2(677, 395));
    EXPECT_TRUE(Scene::create()->isIgnoreAnchorPointForPosition());
}

TEST_F(NodeTest, BoundingBoxIsInTheParentsSpace) {
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(100, 100);
    // The 40x20 box lies on its side after the turn, so around (100, 100) it reaches 10 to each
    // side and 20 up and down.
    n->setRotation(90);
    const Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 90, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 110, 1e-3);
    EXPECT_NEAR(box.getMinY(), 80, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 120, 1e-3);
}

TEST_F(NodeTest, ChildrenSortByZOrderThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    // a and c share z-order 5, so only their arrival decides between them, while b comes first
    // with -1.
    parent->addChild(a, 5);
    parent->addChild(b, -1);
    parent->addChild(c, 5);
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, a, c}));
    parent->reorderChild(a, 5);  // re-arrives: now after c
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{b, c, a}));
}

TEST_F(NodeTest, FindsChildrenByTagAndNameAndRemovesThem) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* deep = Node::create();
    deep->setName("deep");
    a->addChild(deep);
    parent->addChild(a, 0, 42);
    parent->addChild(Node::create(), 0, "named");
    EXPECT_EQ(parent->getChildByTag(42), a);
    EXPECT_NE(parent->getChildByName("named"), nullptr);
    // getChildByName looks at direct children only. "deep" is a grandchild, which takes
    // findDescendantByName.
    EXPECT_EQ(parent->getChildByName("deep"), nullptr);
    EXPECT_EQ(parent->findDescendantByName("deep"), deep);
    parent->removeChildByTag(42);
    parent->removeChildByName("named");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
}

TEST_F(NodeTest, AutoreleasedNodesDieAtTheEndOfTheFrameUnlessAParentHoldsThem) {
    int deaths = 0;
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    // Nothing but the pool refers to this node, whereas the next one is also held by the scene.
    // One frame therefore ends exactly one of them.
    Counted::create(&deaths);
    scene->addChild(Counted::create(&deaths));
    qbtest::stepFrames(1);
    EXPECT_EQ(deaths, 1);
    scene->removeAllChildren();
    EXPECT_EQ(deaths, 2);  // the parent held the last reference
}

TEST_F(NodeTest, AddingANodeWithAParentOrItselfIsRefused) {
    qbtest::LogCapture log;
    Node* p1 = Node::create();
    Node* p2 = Node::create();
    Node* c = Node::create();
    p1->addChild(c);
    p2->addChild(c);
    p1->addChild(p1);
    p1->addChild(nullptr);
    EXPECT_EQ(c->getParent(), p1);
    EXPECT_EQ(p2->getChildrenCount(), 0u);
    EXPECT_EQ(p1->getChildrenCount(), 1u);
    // One line for each refused call: the second parent, the node itself and null.
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(NodeTest, StageHooksRunThroughTheSubtree) {
    Scene* scene = Scene::create();
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    scene->addChild(a);
    EXPECT_FALSE(b->isRunning());
    qbtest::runScene(scene);
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(b->getScene(), scene);
    // Without this reference the removal could free a, and b with it, before b is asked whether it
    // is running.
    RefPtr<Node> keep(a);
    a->removeFromParent();
    EXPECT_FALSE(b->isRunning());
}

TEST_F(NodeTest, TimersCountFramesAndStopWhenUnscheduled) {
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    int ticks = 0;
    // The stepped frames count as 1/32 s, so 0.25 s is 8 frames and 24 frames give 3 ticks.
    scene->schedule([&](float) { ++ticks; }, 0.25f, "battle_down_time");
    qbtest::stepFrames(24);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(scene->isScheduled("battle_down_time"));
    scene->unschedule("battle_down_time");
    qbtest::stepFrames(24);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(scene->isScheduled("battle_down_time"));
}

TEST_F(NodeTest, ScheduleOnceFiresOnceAfterItsDelay) {
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    int ticks = 0;
    scene->scheduleOnce([&](float) { ++ticks; }, 1.5f, "later");
    // 1.5 s is 48 frames of 1/32 s, so nothing may happen after 47 and the next frame must fire.
    qbtest::stepFrames(47);
    EXPECT_EQ(ticks, 0);
    qbtest::stepFrames(1);
    EXPECT_EQ(ticks, 1);
    qbtest::stepFrames(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(scene->isScheduled("later"));
}

TEST_F(NodeTest, ANodeRemovedByItsOwnTimerLivesUntilTheCallbackReturns) {
    int deaths = 0;
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    Counted* n = Counted::create(&deaths);
    scene->addChild(n);
    // Starts at -1 so that a callback that never ran cannot pass for one that saw no deaths.
    int deathsInside = -1;
    // An interval of 0 fires on every frame, so a single step is enough to run the callback.
    n->schedule(
        [&](float) {
            n->removeFromParent();
            deathsInside = deaths;
        },
        0, "self_remove");
    qbtest::stepFrames(1);
    EXPECT_EQ(deathsInside, 0);
    EXPECT_EQ(deaths, 1);   // gone once the callback returned
    qbtest::stepFrames(2);  // and its timer went with it
}

TEST_F(NodeTest, ALaterRemovalWaitsForTheTouchItCameFromAndKeepsTheNodeAliveUntilThen) {
    int deaths = 0;
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    Layer* holder = Layer::create();
    scene->addChild(holder);
    Counted* n = Counted::create(&deaths);
    // As large as the stage, so that the tap at (600, 300) falls on the node.
    n->setContentSize(Size(1334, 750));
    holder->addChild(n);
    qbtest::stepFrames(1);  // only the tree holds them now

    Node* parentInside = nullptr;
    int deathsInside = -1;
    auto* listener = EventListenerTouchOneByOne::create();
    // Accepting the touch is what makes the dispatcher deliver its end to onTouchEnded.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) {
        n->removeFromParentLater();
        n->removeFromParentLater();  // asking twice removes once
        parentInside = n->getParent();
        // The holder goes at once and would take n with it. The removal asked for above still
        // keeps n alive, so no death is seen inside the callback.
        holder->removeFromParent();  // drops the last reference the tree had to n
        deathsInside = deaths;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, n);
    qbtest::tap(Vec2(600, 300));
    EXPECT_EQ(parentInside, holder);
    EXPECT_EQ(deathsInside, 0);
    EXPECT_EQ(deaths, 1);  // released once the dispatch was over
}

TEST_F(NodeTest, ALaterRemovalOutsideATouchHappensBeforeTheNextDraw) {
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    int deaths = 0;
    // The two nodes ask at different moments: one between frames, the other from inside a timer of
    // the frame. A single step has to remove both, the first before timers run and the second
    // after its callback.
    Counted* betweenFrames = Counted::create(&deaths);
    Counted* byTimer = Counted::create(&deaths);
    scene->addChild(betweenFrames);
    scene->addChild(byTimer);
    int ticksAfterAsking = 0;
    betweenFrames->schedule([&](float) { ++ticksAfterAsking; }, 0, "tick");
    betweenFrames->removeFromParentLater();
    EXPECT_EQ(betweenFrames->getParent(), scene);  // nothing happens before the next frame
    bool attachedInTimer = false;
    byTimer->scheduleOnce(
        [&](float) {
            byTimer->removeFromParentLater();
            attachedInTimer = byTimer->getParent() == scene;
        },
        0, "remove");
    qbtest::stepFrames(1);
    EXPECT_EQ(ticksAfterAsking, 0);  // removed before the frame's timers ran
    EXPECT_TRUE(attachedInTimer);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(deaths, 2);
}

TEST_F(NodeTest, TimersActionsAndListenersPauseOffStageAndGoWithTheNode) {
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    int deaths = 0;
    Counted* n = Counted::create(&deaths);
    RefPtr<Counted> hold(n);  // nothing else keeps it while it is off stage
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0, "tick");
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, n);
    qbtest::stepFrames(3);
    EXPECT_EQ(ticks, 0);  // not on stage yet
    scene->addChild(n);
    // Dropped only now that the scene holds the node. Any earlier and it could have died off
    // stage; any later and removeChild would not be the end of it.
    hold.reset();
    qbtest::stepFrames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(dispatcher->getListenerCount(), 1u);
    scene->removeChild(n);  // with clean-up: timers stop, the node dies
    EXPECT_EQ(deaths, 1);
    // The listener is never removed by hand: it was registered for n and goes with it.
    EXPECT_EQ(dispatcher->getListenerCount(), 0u);
    qbtest::stepFrames(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(NodeTest, PauseAndResumeFreezeTimersAndActions) {
    Scene* scene = Scene::create();
    Node* n = Node::create();
    scene->addChild(n);
    qbtest::runScene(scene);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0, "tick");
    // 32 points in 1 s make 1 point per frame of 1/32 s, so the position counts the frames the
    // action has run.
    n->runAction(MoveBy::create(1, Vec2(32, 0)));
    qbtest::stepFrames(2);
    n->pause();
    qbtest::stepFrames(10);
    EXPECT_EQ(ticks, 2);
    EXPECT_FLOAT_EQ(n->getPositionX(), 2);
    // Paused time is not made up for: after 2 frames, 10 paused and 2 more, both timer and action
    // stand at 4 and not at 14.
    n->resume();
    qbtest::stepFrames(2);
    EXPECT_EQ(ticks, 4);
    EXPECT_FLOAT_EQ(n->getPositionX(), 4);
}

TEST_F(NodeTest, VisibleInTreeLooksAtEveryAncestor) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    EXPECT_TRUE(b->isVisibleInTree());
    a->setVisible(false);
    // Hiding the parent leaves the child's own flag alone, so the child shows again as soon as the
    // parent does.
    EXPECT_FALSE(b->isVisibleInTree());
    EXPECT_TRUE(b->isVisible());
}

}  // namespace
