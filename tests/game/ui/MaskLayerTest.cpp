// SPDX-License-Identifier: MIT
#include "ui/MaskLayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "support/TestEnv.h"
#include "ui/MButton.h"

namespace {

// Puts a touch counter under the mask, so a test can tell a swallowed touch from one that passed
// through.
class MaskLayerTest : public qbtest::SceneTest {
protected:
    // A white scene whose background records the touches that reach it.
    eng::Scene* buildScene() {
        auto* scene = eng::Scene::create();
        auto* below = eng::LayerColor::create(eng::Color4B::WHITE);
        scene->addChild(below, 0);
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            ++belowBegan;
            // Returning true claims the touch. That does no harm to the tests, since they only
            // count how many touches begin here.
            return true;
        };
        // The priority follows the drawing order, so whatever is added to the scene with a higher
        // z order is offered the touch first.
        below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
        return scene;
    }
    int belowBegan = 0;
};

TEST_F(MaskLayerTest, SwallowsTouchesAnywhereOnTheScreen) {
    auto* scene = buildScene();
    MaskLayer* mask = MaskLayer::createLayer(100);
    ASSERT_NE(mask, nullptr);
    scene->addChild(mask, 1);
    qbtest::runScene(scene);
    // Two opposite corners and the middle of the 1334 x 750 view, to show that the mask covers all
    // of it.
    for (eng::Vec2 p : {eng::Vec2(1, 1), eng::Vec2(667, 375), eng::Vec2(1333, 749)}) qbtest::tap(p);
    EXPECT_EQ(belowBegan, 0);

    // The mask stays in the scene but is hidden, has no children and lets touches through; the
    // count of 1 below comes from the next tap alone.
    mask->setNotSallowTouch();
    EXPECT_FALSE(mask->isVisible());
    EXPECT_EQ(mask->getChildrenCount(), 0u);
    qbtest::tap({667, 375});
    EXPECT_EQ(belowBegan, 1);
}

TEST_F(MaskLayerTest, ControlsAboveTheMaskStillGetTheirTouches) {
    std::vector<uint8_t> rgba(40 * 40 * 4, 255);
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(
        eng::SpriteFrame::create(eng::Texture2D::createWithPixels(40, 40, rgba.data()), eng::Rect(0, 0, 40, 40)),
        "test/mask-button.png");
    auto* scene = buildScene();
    // The mask at z order 1 lies between the background at 0 and the button at 2.
    scene->addChild(MaskLayer::createLayer(100), 1);
    MButton* button = MButton::create("test/mask-button.png", "", "", eng::ui::Widget::TextureResType::PLIST);
    int ended = 0;
    button->addTouchEventListener([&](eng::Ref*, eng::ui::Widget::TouchEventType type) {
        if (type == eng::ui::Widget::TouchEventType::ENDED) ++ended;
    });
    button->setTouchEnabled(true);
    button->setPosition(667, 375);
    scene->addChild(button, 2);
    qbtest::runScene(scene);
    // The first tap hits the 40 x 40 button; the second misses it and must end at the mask, so the
    // background counts neither.
    qbtest::tap({667, 375});
    qbtest::tap({100, 100});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(belowBegan, 0);
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

TEST_F(MaskLayerTest, OpacityDimsWhatLiesBelow) {
    struct Case {
        int opacity;
        int minRed, maxRed;
    };
    // 0 leaves the white background, 255 hides it; only the low 8 bits count.
    for (const Case& c : {Case{0, 250, 255}, Case{255, 0, 5}, Case{256 + 255, 0, 5}, Case{100, 140, 170}}) {
        // A new scene for each case, so that masks do not add up. For opacity 100 white should
        // drop to about 255 - 100 = 155, inside 140 to 170; 256 + 255 keeps only 255 and gives
        // black.
        auto* scene = buildScene();
        scene->addChild(MaskLayer::createLayer(c.opacity), 1);
        qbtest::runScene(scene);
        eng::Color4B p = qbtest::pixelAt({667, 375});
        EXPECT_GE(p.r, c.minRed) << c.opacity;
        EXPECT_LE(p.r, c.maxRed) << c.opacity;
    }
}

}  // namespace
