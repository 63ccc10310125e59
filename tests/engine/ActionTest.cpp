// SPDX-License-Identifier: MIT
#include "engine/actions/Actions.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

// Runs actions on one node of a live scene and checks them by counting frames. A frame advances
// time by 1/32 s, so 0.25 s is 8 frames and 1 s is 32; these fractions are exact in binary, which
// keeps the expected positions sharp. runAction hands an action to the manager, which steps it
// while its node is on stage and drops it when it is done. SetUp therefore runs the scene with the
// node already in it, before a test starts an action.
class ActionTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        qbtest::SceneTest::SetUp();
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        qbtest::runScene(scene);
    }
    Scene* scene = nullptr;  // observed; owned by the director
    Node* node = nullptr;    // observed; owned by the scene
};

TEST_F(ActionTest, MoveToArrivesAfterItsDurationInFrames) {
    node->setPosition(0, 0);
    node->runAction(MoveTo::create(1.0f, Vec2(320, 64)));
    qbtest::stepFrames(16);
    EXPECT_FLOAT_EQ(node->getPositionX(), 160);
    EXPECT_FLOAT_EQ(node->getPositionY(), 32);
    // 16 + 15 = 31 frames is just short of 1 s, so the action must still be running; the 32nd
    // frame ends it.
    qbtest::stepFrames(15);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    qbtest::stepFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(320, 64));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);  // done actions leave the manager
}

TEST_F(ActionTest, IntervalActionsReachTheirEndValues) {
    node->setPosition(10, 10);
    node->setRotation(30);
    node->setOpacity(200);
    // The children start together but end apart: the rotation after 8 frames at 30 + 90 = 120, the
    // others after 16. At frame 8 the move is halfway, so x is 10 - 5 = 5.
    node->runAction(Spawn::create(MoveBy::create(0.5f, Vec2(-10, 20)), RotateBy::create(0.25f, 90),
                                  ScaleTo::create(0.5f, 2, 3), FadeTo::create(0.5f, 100)));
    qbtest::stepFrames(8);
    EXPECT_FLOAT_EQ(node->getRotation(), 120);  // RotateBy finished after 0.25 s
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    qbtest::stepFrames(8);
    EXPECT_EQ(node->getPosition(), Vec2(0, 30));
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
    EXPECT_EQ(node->getOpacity(), 100);
    node->runAction(FadeOut::create(0.25f));
    qbtest::stepFrames(8);
    EXPECT_EQ(node->getOpacity(), 0);
    // FadeIn goes to full opacity, 255, and not back to the 200 or 100 the node had earlier.
    node->runAction(FadeIn::create(0.25f));
    qbtest::stepFrames(8);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, SequenceRunsItsStepsInTurnAndCallsAtTheRightFrame) {
    std::vector<uint64_t> calls;
    auto mark = [&] { calls.push_back(Director::getInstance()->getTotalFrames()); };
    // The frame counter runs on across tests, so calls are judged by their distance from this
    // value.
    const uint64_t start = Director::getInstance()->getTotalFrames();
    // The closing nullptr is accepted but not needed; other sequences in these tests leave it out.
    node->runAction(Sequence::create(CallFunc::create(mark), DelayTime::create(0.6f), CallFunc::create(mark),
                                     FadeTo::create(0.2f, 0), CallFunc::create(mark), nullptr));
    qbtest::stepFrames(40);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0] - start, 1u);   // the first step runs it
    EXPECT_EQ(calls[1] - start, 20u);  // 0.6 s: the 20th frame gathers 0.625
    EXPECT_EQ(calls[2] - start, 26u);  // 0.8 s: 25.6 frames, so the 26th
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, CallFuncNReceivesItsNode) {
    Node* seen = nullptr;
    node->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    qbtest::stepFrames(1);
    EXPECT_EQ(seen, node);
}

TEST_F(ActionTest, RepeatForeverShakesWithoutDrift) {
    node->setPosition(100, 0);
    // Both legs are MoveTo with fixed targets, so no error can add up. Only the first leg starts
    // from 100; in later laps it starts from 105, where the lap before ended.
    node->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(0.125f, Vec2(95, 0)), MoveTo::create(0.125f, Vec2(105, 0)))));
    for (int round = 0; round < 5; ++round) {
        qbtest::stepFrames(4);
        EXPECT_FLOAT_EQ(node->getPositionX(), 95) << "round " << round;
        qbtest::stepFrames(4);
        EXPECT_FLOAT_EQ(node->getPositionX(), 105) << "round " << round;
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, RepeatRunsTheInnerActionTheGivenTimes) {
    int n = 0;
    // One lap is 0.25 s, so three take 24 frames. The 100 frames below leave ample room for a
    // fourth, which must not come.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++n; })), 3));
    qbtest::stepFrames(100);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StopAllActionsAndStopByTag) {
    int n = 0;
    // A lap of this loop takes no time at all, yet each frame's step has to come to an end. How
    // often n rises per frame is left open; only its standing still after the stop is checked.
    Action* tagged = RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++n; })));
    tagged->setTag(7);
    node->runAction(tagged);
    node->runAction(MoveBy::create(10, Vec2(100, 0)));
    qbtest::stepFrames(2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // Only the tagged loop goes; the 10 s move stays, as the count of 1 shows.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    const int after = n;
    qbtest::stepFrames(2);
    EXPECT_EQ(n, after);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ANodeRemovedByItsOwnActionLivesUntilTheCallbackReturns) {
    Node* child = Node::create();
    node->addChild(child);
    // Set from inside the callback, so the test cannot pass if the callback never ran.
    bool ranAfterRemoval = false;
    // The callback takes its own node off the stage, which also stops the sequence being stepped.
    // The next call takes no time and would be due in the same frame, so its FAIL shows whether
    // the sequence really ended there.
    child->runAction(Sequence::create(CallFunc::create([&] {
                                          child->removeFromParent();
                                          // Still alive here: the manager holds the node.
                                          ranAfterRemoval = child->getParent() == nullptr;
                                      }),
                                      CallFunc::create([] { FAIL() << "stopped actions must not go on"; })));
    qbtest::stepFrames(3);  // address sanitizer builds catch a use after free here
    EXPECT_TRUE(ranAfterRemoval);
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(ActionTest, ActionsOfANodeOffStageWaitUntilItEnters) {
    Node* loose = Node::create();
    loose->setPosition(0, 0);
    // Without a parent the action is kept but paused: 8 frames, its whole duration, must not move
    // the node.
    loose->runAction(MoveBy::create(0.25f, Vec2(8, 0)));
    qbtest::stepFrames(8);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
    node->addChild(loose);
    qbtest::stepFrames(4);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 4);
    // Removal gives up the parent's reference, so the test holds one of its own until the node has
    // a parent again.
    loose->retain();
    loose->removeFromParentAndCleanup(false);  // off stage, actions kept but paused
    qbtest::stepFrames(8);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 4);
    node->addChild(loose);
    loose->release();
    // Time off stage does not count: 4 frames were used before the removal, and these 4 finish the
    // move from 4 to 8.
    qbtest::stepFrames(4);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 8);
}

TEST_F(ActionTest, ACallAtTheEndOfALapMayStopEverythingAndStartTheNextLap) {
    int laps = 0;
    // A std::function, because the lambda calls itself by name, which a plain auto variable would
    // not allow.
    std::function<void()> lap = [&] {
        node->setPosition(0, 0);
        node->runAction(Sequence::create(MoveTo::create(0.25f, Vec2(80, 0)), CallFunc::create([&] {
                                             ++laps;
                                             // Runs inside the last step of the very sequence it
                                             // stops. The manager must cope with losing the action
                                             // it is stepping and gaining a new one on the same
                                             // node in one callback.
                                             node->stopAllActions();
                                             lap();
                                         })));
    };
    lap();
    qbtest::stepFrames(8);
    EXPECT_EQ(laps, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);  // the new lap starts over
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    qbtest::stepFrames(4);
    EXPECT_FLOAT_EQ(node->getPositionX(), 40);
    // 8 + 4 + 20 = 32 frames in all, which makes four laps of 8.
    qbtest::stepFrames(20);
    EXPECT_EQ(laps, 4);  // one lap every 8 frames, none lost between laps
}

TEST_F(ActionTest, SpawnFinishesEachChildOnceAtItsOwnEnd) {
    int calls = 0;
    // Three lengths in one spawn: the call ends at once, the move after 8 frames and the delay
    // after 16, so the spawn goes on for 8 frames after the move is done.
    node->runAction(
        Spawn::create(CallFunc::create([&] { ++calls; }), MoveBy::create(0.25f, Vec2(8, 0)), DelayTime::create(0.5f)));
    qbtest::stepFrames(8);
    EXPECT_FLOAT_EQ(node->getPositionX(), 8);
    node->setPositionX(100);  // the finished move does not pull it back
    qbtest::stepFrames(8);
    // The call belongs to the first frame; the other 15 frames of the spawn must not repeat it.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
