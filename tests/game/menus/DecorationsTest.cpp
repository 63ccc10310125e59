// The menus' moving decorations: the gift-box timeline node, the main menu's sky and the
// chooser's stars and meteors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/menus/MenuFixture.h"
#include "menus/AnimalNode.h"
#include "menus/ChooseModel.h"
#include "menus/ChooseModelFly.h"
#include "menus/WelcomFly.h"
#include "support/TestEnv.h"

namespace {

// The decorations are put by hand on a bare scene, without MainControl or a menu, so nothing else
// on stage moves or adds children.
class DecorationsTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        scene = eng::Scene::create();
        qbtest::runScene(scene);
    }
    eng::Scene* scene = nullptr;
};

TEST_F(DecorationsTest, ATimelineNodeCallsBackAtEachEndAndLeavesItsParentWhenAsked) {
    // Removal at the end wins over looping: the last case loops, yet is gone after its first lap,
    // and an absent callback does not prevent that.
    const struct {
        const char* name;
        bool loop, withCallback, removeAtEnd;
        int endsAfterThreeLaps;  // callbacks seen
        bool stillThere;
    } cases[] = {
        {"one shot, removed", false, true, true, 1, false},
        {"one shot, kept", false, true, false, 1, true},
        {"looping, kept", true, true, false, 3, true},
        {"looping, no callback, removed", true, false, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> events;
        AnimalNode* node = nullptr;
        AnimalNode::EndCallback callback;
        if (c.withCallback) {
            // The node is captured by reference because create() assigns it only after the
            // callback is built; a copy would stay null. The parent is noted at the moment of the
            // call, which shows whether removal came first.
            callback = [&events, &node](AnimalNode* n) {
                EXPECT_EQ(n, node);
                events.push_back(n->getParent() ? "end, on stage" : "end, gone");
            };
        }
        node = AnimalNode::create("libao", c.loop, callback, c.removeAtEnd);
        ASSERT_NE(node, nullptr);
        scene->addChild(node);                               // the scene alone holds it: a removed node is gone
        const int lap = node->getTimeline()->getDuration();  // frames of 1/32 s at 32 fps
        ASSERT_GT(lap, 0);
        // Stops two frames short of the first end, where no callback may have come yet. The next
        // run brings the total to exactly three laps: with a lap of 40 frames, 38 and then 82 make
        // 120.
        qbtest::stepFrames(lap - 2);
        EXPECT_TRUE(events.empty());
        qbtest::stepFrames(2 * lap + 2);
        EXPECT_EQ(static_cast<int>(events.size()), c.endsAfterThreeLaps);
        // The callback runs before the removal.
        for (const std::string& e : events) EXPECT_EQ(e, "end, on stage");
        const auto& children = scene->getChildren();
        // Only compares addresses. The node may already be destroyed, so it must not be
        // dereferenced until it is found among the children.
        const bool onStage = std::find(children.begin(), children.end(), node) != children.end();
        EXPECT_EQ(onStage, c.stillThere);
        // A kept looping node would go on calling back into the events and node variables of a
        // finished case, so it leaves before they go out of scope.
        if (onStage) node->removeFromParent();
    }
}

TEST_F(DecorationsTest, ATimelineNodeOfAMissingFileIsNotMade) {
    // A missing file gives null instead of an empty node. The name serves twice in the path, as
    // folder and as file name.
    EXPECT_EQ(AnimalNode::create("no_such_animation", true), nullptr);
    EXPECT_EQ(AnimalNode::fileFor("libao"), "res/animation/libao/libao.csb");
}

TEST_F(DecorationsTest, CloudsDriftRightForeverAndThePlaneCrossesLeftAfterAShortWait) {
    // A fixed seed, set before the sky is made, makes values drawn from drand48 and its relatives
    // the same on each run.
    srand48(7);
    WelcomFly* sky = WelcomFly::create();
    scene->addChild(sky);
    eng::Sprite* plane = sky->getPlane();
    ASSERT_NE(plane, nullptr);
    const float startX = plane->getPosition().x;
    EXPECT_GT(startX, 1334);
    EXPECT_EQ(plane->getPosition().y, 680);
    // The first crossing starts within 0 to 4 s and takes 60 s.
    qbtest::stepFrames(32 * 5 + 1);
    EXPECT_LT(plane->getPosition().x, startX);
    // User data is an untyped pointer, so this cast is unchecked and relies on the clouds carrying
    // a FlyPropData.
    const auto* upper = static_cast<FlyPropData*>(sky->getCloud(1)->getUserData());
    const auto* lower = static_cast<FlyPropData*>(sky->getCloud(2)->getUserData());
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->lapTime, 50);
    EXPECT_EQ(lower->lapTime, 70);
    EXPECT_EQ(upper->height, 690);
    EXPECT_EQ(lower->height, 640);

    // Over two minutes every sprite only moves its own way, wrapping at the edges.
    eng::Vec2 last[3] = {sky->getCloud(1)->getPosition(), sky->getCloud(2)->getPosition(), plane->getPosition()};
    int wraps[3] = {};
    for (int frame = 0; frame < 32 * 120; ++frame) {
        qbtest::stepFrames(1);
        const eng::Vec2 now[3] = {sky->getCloud(1)->getPosition(), sky->getCloud(2)->getPosition(),
                                  plane->getPosition()};
        for (int i = 0; i < 3; ++i) {
            const float dx = now[i].x - last[i].x;
            const bool movesRight = i < 2;
            // A step against a sprite's own direction is taken as its jump back to the starting
            // edge. A step of 0 counts as neither, which covers the plane while it waits.
            if (movesRight ? dx < 0 : dx > 0) ++wraps[i];
            last[i] = now[i];
        }
    }
    // In 120 s a 50 s lap fits 2.4 times and a 70 s lap 1.7 times, so two wraps and one are
    // certain wherever the clouds began. The plane needs up to 64 s a round, so only one is sure.
    EXPECT_GE(wraps[0], 2);  // 50 s laps
    EXPECT_GE(wraps[1], 1);  // 70 s laps
    EXPECT_GE(wraps[2], 1);  // 60 s crossings and a wait
}

TEST_F(DecorationsTest, TheChoosersSkyHasSixStarsWithinTwoSecondsAndTwoMeteors) {
    // No chooser runs here to provide its pictures, so the sheet is loaded before the sky is
    // created.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(ChooseModel::kSheet, ChooseModel::kSheetTexture);
    ChooseModelFly* sky = ChooseModelFly::create();
    ASSERT_NE(sky, nullptr);
    scene->addChild(sky);
    // Stars and meteors are told apart by their drawing order alone: kStarZ for stars, 0 for
    // meteors.
    auto count = [sky](int z) {
        int n = 0;
        for (eng::Node* child : sky->getChildren()) n += child->getLocalZOrder() == z ? 1 : 0;
        return n;
    };
    EXPECT_EQ(count(0), 2);  // meteors
    qbtest::stepFrames(32 * 2 + 1);
    EXPECT_EQ(count(ChooseModelFly::kStarZ), ChooseModelFly::kStars);
    for (eng::Node* child : sky->getChildren()) {
        if (child->getLocalZOrder() != ChooseModelFly::kStarZ) continue;
        EXPECT_GE(child->getScale(), 0.51f);
        EXPECT_LE(child->getScale(), 1.0f);
        EXPECT_GE(child->getPosition().y, 590);
        EXPECT_LT(child->getPosition().y, 740);
    }
    // Meteors cross in 5 to 6 s after a wait of up to 4 s, again and again, at new heights.
    std::vector<eng::Node*> meteors;
    for (eng::Node* child : sky->getChildren()) {
        if (child->getLocalZOrder() == 0) meteors.push_back(child);
    }
    // Starts far to the left so that the first frame cannot pass for a new crossing.
    std::vector<float> lastX(meteors.size(), -1e9f);
    std::vector<int> crossings(meteors.size(), 0);
    // A round takes at most 6 s of flight and 4 s of waiting, so 30 s leave room for two returns
    // even when the first round is already under way.
    for (int frame = 0; frame < 32 * 30; ++frame) {
        qbtest::stepFrames(1);
        for (size_t i = 0; i < meteors.size(); ++i) {
            const eng::Vec2 p = meteors[i]->getPosition();
            // Meteors fly to the right, so a smaller x means the next crossing has been set up.
            if (p.x < lastX[i]) ++crossings[i];
            lastX[i] = p.x;
            EXPECT_GE(p.y, 570);
            EXPECT_LT(p.y, 740);
        }
    }
    for (int n : crossings) EXPECT_GE(n, 2);
}

}  // namespace
