// SPDX-License-Identifier: MIT
#include "ui/MButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "support/TestEnv.h"
#include "ui/UiHelp.h"

namespace {

using TouchType = eng::ui::Widget::TouchEventType;

// The key of a frame registered in SetUp, not a file on disk, so buttons must look it up as PLIST.
constexpr const char* kFrame = "test/mbutton-red.png";
// The middle of a 1334 x 750 view, where the tests place the button, touch it and read its pixel.
const eng::Vec2 kCentre{667, 375};

// Shows one button made of an in-memory red frame and records its touch events, so the tests can
// check zoom, events and drawn pixels without any packaged picture.
class MButtonTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        qbtest::SceneTest::SetUp();
        std::vector<uint8_t> rgba;
        // Opaque pure red: the enabled picture reads 255, 0, 0, which cannot be mistaken for its
        // gray version, where the three channels are equal.
        for (int i = 0; i < 80 * 40; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
        auto* texture = eng::Texture2D::createWithPixels(80, 40, rgba.data());
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(eng::SpriteFrame::create(texture, eng::Rect(0, 0, 80, 40)),
                                                             kFrame);
    }
    void TearDown() override {
        // The frame cache is a shared instance, so the frame is taken out before the next test
        // runs.
        eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
        qbtest::SceneTest::TearDown();
    }
    // A button with only a normal picture and a caption child, at the centre of a scene.
    MButton* showButton() {
        auto* scene = eng::Scene::create();
        // The callback writes into the fixture's events. No pressed picture is given, which is the
        // case where a press zooms.
        MButton* button = UiHelp::createMButton(
            kFrame, [this](eng::Ref*, TouchType type) { events.push_back(type); }, kCentre, false,
            UiHelp::TexType::PLIST);
        // An empty node is enough for a caption, since only the scale it inherits from the button
        // is measured.
        caption = eng::Node::create();
        button->addChild(caption);
        scene->addChild(button);
        qbtest::runScene(scene);
        return button;
    }
    // In the node's affine transform, a is the horizontal scale as long as nothing is rotated, so
    // it includes the scale of the button above it.
    float captionWorldScale() const { return caption->getNodeToWorldTransform().a; }

    std::vector<TouchType> events;
    eng::Node* caption = nullptr;
};

TEST_F(MButtonTest, PressZoomsButtonAndCaptionAtOnceAndReleaseBringsThemBack) {
    MButton* button = showButton();
    ASSERT_NE(button, nullptr);
    qbtest::touchDown(kCentre);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);  // no animation: already there
    EXPECT_FLOAT_EQ(captionWorldScale(), 1.1f);
    qbtest::touchUp(kCentre);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(captionWorldScale(), 1.0f);
    EXPECT_EQ(events.back(), TouchType::ENDED);
}

TEST_F(MButtonTest, MovingTheFingerOffReturnsItToNormalSize) {
    MButton* button = showButton();
    qbtest::touchDown(kCentre);
    // The button is 80 x 40 round kCentre, so (100, 100) is well outside it.
    qbtest::touchMove({100, 100});
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    // The finger is still down, so coming back over the button zooms it again without a new press.
    qbtest::touchMove(kCentre);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    qbtest::touchUp({100, 100});
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(MButtonTest, ADisabledButtonShowsItsPictureInGrayAtNormalSize) {
    MButton* button = showButton();
    eng::Color4B enabled = qbtest::pixelAt(kCentre);
    EXPECT_EQ(enabled.r, 255);
    EXPECT_EQ(enabled.g, 0);
    qbtest::touchDown(kCentre);
    // Disabling comes in the middle of a press, so the button must drop its 1.1 zoom without
    // waiting for a release.
    button->setEnabled(false);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_TRUE(button->getRendererNormal()->isGray());
    eng::Color4B gray = qbtest::pixelAt(kCentre);
    // Equal channels, within 2 for rounding, mean gray.
    EXPECT_NEAR(gray.r, gray.g, 2);
    EXPECT_NEAR(gray.g, gray.b, 2);
    EXPECT_GT(gray.r, 30);  // the picture, not the black background
    EXPECT_LT(gray.r, 200);
    button->setEnabled(true);
    EXPECT_FALSE(button->getRendererNormal()->isGray());
    EXPECT_EQ(qbtest::pixelAt(kCentre).r, 255);
}

// The counterpart of the one-picture button: with a picture of its own for the pressed state, the
// scale stays at 1.
TEST_F(MButtonTest, WithAPressedPictureAndNoPressedActionThePictureSwapsWithoutZoom) {
    auto* scene = eng::Scene::create();
    // Both states use the same frame, so pixels could not tell them apart; the test asks which
    // renderer is visible instead.
    MButton* button = MButton::create(kFrame, kFrame, "", eng::ui::Widget::TextureResType::PLIST);
    ASSERT_NE(button, nullptr);
    button->setPosition(kCentre);
    button->setTouchEnabled(true);
    scene->addChild(button);
    qbtest::runScene(scene);
    qbtest::touchDown(kCentre);
    EXPECT_FALSE(button->getRendererNormal()->isVisible());
    EXPECT_TRUE(button->getRendererClicked()->isVisible());
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    qbtest::touchUp(kCentre);
    EXPECT_TRUE(button->getRendererNormal()->isVisible());
    EXPECT_FALSE(button->getRendererClicked()->isVisible());
}

}  // namespace
