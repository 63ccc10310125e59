// SPDX-License-Identifier: MIT
// The clip node: its children show only inside its rectangle, which moves and scales with
// the node, and what changes under it marks nothing outside that rectangle to draw again.
#include "engine/nodes/ClipNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/DrawRecorder.h"
#include "engine/nodes/ChangedAreas.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

class ClipNodeTest : public qbtest::SceneTest {};

const Color4B kRed(255, 0, 0, 255);

// A red fill far larger than the clip, under a clip node placed by its parent: red shows
// exactly on the clip's box in the scene, nowhere around it.
TEST_F(ClipNodeTest, ChildrenShowOnlyInsideTheRectangleWhereverTheNodeIs) {
    struct Case {
        const char* name;
        Vec2 parentAt;
        float parentScale;
        Vec2 clipAt;
        Rect clip;
        Rect expected;  // in the scene
    };
    const Case cases[] = {
        {"plain", {0, 0}, 1, {0, 0}, Rect(100, 200, 300, 150), Rect(100, 200, 300, 150)},
        {"moved", {50, 20}, 1, {10, 30}, Rect(100, 200, 300, 150), Rect(160, 250, 300, 150)},
        {"scaled", {0, 0}, 2, {10, 0}, Rect(100, 100, 200, 100), Rect(220, 200, 400, 200)},
    };
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        Node* parent = Node::create();
        parent->setPosition(c.parentAt);
        parent->setScale(c.parentScale);
        ClipNode* clip = ClipNode::create();
        clip->setPosition(c.clipAt);
        clip->setClipRect(c.clip);
        clip->addChild(LayerColor::create(kRed, 1334, 750));
        parent->addChild(clip);
        scene->addChild(parent);
        qbtest::runScene(scene);
        const Rect& e = c.expected;
        const float x0 = e.getMinX(), x1 = e.getMaxX(), y0 = e.getMinY(), y1 = e.getMaxY();
        for (const Vec2& in : {Vec2(x0 + 1, y0 + 1), Vec2(x1 - 1, y1 - 1), Vec2(e.getMidX(), e.getMidY())})
            EXPECT_EQ(qbtest::pixelAt(in), kRed) << c.name << " at " << in.x << "," << in.y;
        for (const Vec2& out : {Vec2(x0 - 1, e.getMidY()), Vec2(x1 + 1, e.getMidY()), Vec2(e.getMidX(), y0 - 1),
                                Vec2(e.getMidX(), y1 + 1), Vec2(x0 - 1, y0 - 1), Vec2(x1 + 1, y1 + 1)})
            EXPECT_NE(qbtest::pixelAt(out), kRed) << c.name << " at " << out.x << "," << out.y;
    }
}

TEST_F(ClipNodeTest, WithoutARectangleOrWhenHiddenItIsAPlainNode) {
    Scene* scene = Scene::create();
    ClipNode* clip = ClipNode::create();
    clip->addChild(LayerColor::create(kRed, 1334, 750));
    scene->addChild(clip);
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 10, 10));  // drawn after, unclipped
    qbtest::runScene(scene);
    EXPECT_EQ(qbtest::pixelAt({5, 745}), kRed);
    EXPECT_EQ(qbtest::pixelAt({1330, 5}), kRed);

    clip->setClipRect(Rect(100, 100, 50, 50));
    clip->setVisible(false);
    EXPECT_NE(qbtest::pixelAt({120, 120}), kRed);
    EXPECT_EQ(qbtest::pixelAt({5, 5}), Color4B(0, 0, 255, 255));  // the pop left no clip behind
}

// A picture sliding under the clip, half of it over the edge, and one fading wholly outside
// it: the areas to draw again lie inside the clip's pixels, and exist.
TEST_F(ClipNodeTest, ChangesUnderItMarkOnlyItsOwnPixels) {
    const RefPtr<Texture2D> back = qbtest::texture(100, 100, 255), star = qbtest::texture(40, 40, 128);
    Node* root = Node::create();
    Sprite* background = Sprite::createWithTexture(back.get());
    background->setAnchorPoint(Vec2::ZERO);
    root->addChild(background);
    ClipNode* clip = ClipNode::create();
    clip->setPosition(Vec2(10, 0));
    clip->setClipRect(Rect(20, 30, 40, 30));  // the scene's 30..70 x 30..60
    root->addChild(clip);
    Sprite* sliding = Sprite::createWithTexture(star.get());
    clip->addChild(sliding);
    Sprite* outside = Sprite::createWithTexture(star.get());
    outside->setPosition(Vec2(-10, 80));  // the scene's 0..20 x 60..100: no pixel of it shows
    clip->addChild(outside);
    const auto frame = [&](float x, uint8_t fade) {
        sliding->setPosition(Vec2(x, 40));
        outside->setOpacity(fade);
        qbtest::Recorder r;
        root->visit(&r, DrawState{});
        return r.list;
    };
    const PixelBox screen{0, 0, 100, 100};
    const PixelBox clipPixels{30, 100 - 60, 70, 100 - 30};  // y down
    const DrawList before = frame(20, 255);
    const std::vector<PixelBox> areas = changedAreas(before, frame(35, 100), screen);
    ASSERT_FALSE(areas.empty());
    for (const PixelBox& a : areas)
        EXPECT_TRUE(clipPixels.contains(a)) << a.x0 << "," << a.y0 << " - " << a.x1 << "," << a.y1;
    EXPECT_TRUE(changedAreas(before, frame(20, 30), screen).empty());
}

}  // namespace
