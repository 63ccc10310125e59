// SPDX-License-Identifier: MIT
#include "ui/NodeAction.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"
#include "ui/ScreenUtil.h"

namespace {

// Runs a bare scene and counts the labels on it, which is how the tests see tips come and go.
class NodeActionTest : public qbtest::SceneTest {
protected:
    eng::Scene* showScene() {
        auto* scene = eng::Scene::create();
        scene->addChild(eng::Layer::create());
        qbtest::runScene(scene);
        return scene;
    }
    // Looks at direct children only, so a tip put inside the layer instead of on the scene would
    // not be counted.
    static size_t labelsOf(eng::Node* scene) {
        size_t n = 0;
        for (eng::Node* child : scene->getChildren())
            if (dynamic_cast<eng::Label*>(child)) ++n;
        return n;
    }
};

TEST_F(NodeActionTest, ATipShowsBoldJustBelowTheHeaderBandOnTheSceneItself) {
    eng::Scene* scene = showScene();
    NodeAction::createAutoMissString("1玩家结束", eng::Color3B::RED);
    ASSERT_EQ(labelsOf(scene), 1u);
    // The tip was added after the layer, so it is the last child.
    auto* tip = dynamic_cast<eng::Label*>(scene->getChildren().back());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getString(), "1玩家结束");
    EXPECT_TRUE(tip->isBold());
    EXPECT_FLOAT_EQ(tip->getSystemFontSize(), 38);
    const eng::Rect box = qbtest::worldBox(tip);
    EXPECT_FLOAT_EQ(box.getMidX(), 667);
    EXPECT_FLOAT_EQ(box.getMaxY(), 612);  // 8 below the header band, which ends at 620
    EXPECT_FLOAT_EQ(tip->getScale(), ScreenUtil::standardScale);
    // The colour is passed without alpha and must come out fully opaque.
    EXPECT_EQ(tip->getTextColor(), eng::Color4B(255, 0, 0, 255));
}

// A frame step is 1/32 s, so a tip lives for 3.5 * 32 = 112 frames. The two tips overlap to show
// that each one runs on its own time.
TEST_F(NodeActionTest, EachTipRemovesItself3Point5SecondsAfterItAppeared) {
    eng::Scene* scene = showScene();
    NodeAction::createAutoMissString("first", eng::Color3B::WHITE);
    qbtest::stepFrames(32);  // 1 s later
    NodeAction::createAutoMissString("second", eng::Color3B::WHITE);
    EXPECT_EQ(labelsOf(scene), 2u);
    // Frame 111 since the first tip, one short of its end.
    qbtest::stepFrames(111 - 32);
    EXPECT_EQ(labelsOf(scene), 2u);
    qbtest::stepFrames(1);  // 112 frames = 3.5 s
    ASSERT_EQ(labelsOf(scene), 1u);
    EXPECT_EQ(dynamic_cast<eng::Label*>(scene->getChildren().back())->getString(), "second");
    // The second tip appeared at frame 32 and ends at 32 + 112 = 144. The count stands at 112
    // here, so 31 more frames reach 143 and the next one removes it.
    qbtest::stepFrames(31);
    EXPECT_EQ(labelsOf(scene), 1u);
    qbtest::stepFrames(1);
    EXPECT_EQ(labelsOf(scene), 0u);
}

// No scene is run in this test, so there is nothing to hold a tip; the call must neither fail nor
// start a scene.
TEST_F(NodeActionTest, WithoutARunningSceneNothingHappens) {
    NodeAction::createAutoMissString("nobody", eng::Color3B::WHITE);
    qbtest::stepFrames(1);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), nullptr);
}

}  // namespace
