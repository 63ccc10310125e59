// SPDX-License-Identifier: MIT
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

const Color4B kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255),
    kBlack(0, 0, 0, 255);

// 4 x 2 cells of `cell` pixels, rows top to bottom: red green blue white / all black.
// (SDL's software rasteriser samples badly when one texel covers a hundred pixels, so
// turned quads use cells of 50 pixels.)
Texture2D* fourByTwo(int cell = 1) {
    const Color4B colours[8] = {kRed, kGreen, kBlue, kWhite, kBlack, kBlack, kBlack, kBlack};
    std::vector<uint8_t> px;
    for (int y = 0; y < 2 * cell; ++y)
        for (int x = 0; x < 4 * cell; ++x) {
            // Whole-number division turns a pixel into its cell: with cell 50, pixel (120, 30)
            // gives 0 * 4 + 2, which is blue.
            const Color4B& c = colours[(y / cell) * 4 + x / cell];
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    return Texture2D::createWithPixels(4 * cell, 2 * cell, px.data());
}

Texture2D* plain(const Color4B& c, int w = 2, int h = 2) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    return Texture2D::createWithPixels(w, h, px.data());
}

void expectNearColor(const Color4B& actual, const Color4B& expected, int tolerance = 2) {
    // Alpha is not compared. The tolerance takes up rounding in blending and tinting.
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

class SpriteDrawTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        qbtest::SceneTest::SetUp();
        scene = Scene::create();
    }
    // The 4x2 picture blown up to 400 x 200 points at the screen's centre.
    Sprite* bigPicture(Node* parent = nullptr) {
        Sprite* s = Sprite::createWithTexture(fourByTwo());
        // The picture spans x 467..867 and y 275..475, so a cell is 100 points wide and tall; x
        // 517 and x 817 hit the middles of the first and last columns.
        s->setScale(100);
        s->setPosition(667, 375);
        (parent ? parent : scene)->addChild(s);
        return s;
    }
    void show() { qbtest::runScene(scene); }
    Scene* scene = nullptr;  // observed; the director holds it once shown
};

TEST_F(SpriteDrawTest, DrawsItsTextureScaledAroundTheAnchor) {
    bigPicture();
    show();
    EXPECT_EQ(qbtest::pixelAt({517, 425}), kRed);
    EXPECT_EQ(qbtest::pixelAt({817, 425}), kWhite);
    EXPECT_EQ(qbtest::pixelAt({517, 325}), kBlack);
    EXPECT_EQ(qbtest::pixelAt({100, 100}), kBlack);  // outside: cleared
    EXPECT_EQ(qbtest::pixelAt({667, 600}), kBlack);
}

TEST_F(SpriteDrawTest, FlipsMirrorThePicture) {
    Sprite* s = bigPicture();
    s->setFlippedX(true);
    show();
    EXPECT_EQ(qbtest::pixelAt({517, 425}), kWhite);
    EXPECT_EQ(qbtest::pixelAt({817, 425}), kRed);
    s->setFlippedX(false);
    s->setFlippedY(true);
    EXPECT_EQ(qbtest::pixelAt({517, 425}), kBlack);
    EXPECT_EQ(qbtest::pixelAt({517, 325}), kRed);
}

TEST_F(SpriteDrawTest, ATextureRectangleShowsOnlyThatPart) {
    // The rectangle is in texture pixels counted from the top left. Scaled by 100 it covers x
    // 567..767 and y 325..425.
    Sprite* s = Sprite::createWithTexture(fourByTwo(), Rect(1, 0, 2, 1));  // green, blue
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(2, 1));
    s->setScale(100);
    s->setPosition(667, 375);
    scene->addChild(s);
    show();
    EXPECT_EQ(qbtest::pixelAt({617, 375}), kGreen);
    EXPECT_EQ(qbtest::pixelAt({717, 375}), kBlue);
    EXPECT_EQ(qbtest::pixelAt({667, 435}), kBlack);  // above the 100 points tall quad
}

TEST_F(SpriteDrawTest, RotationIsClockwise) {
    Sprite* s = Sprite::createWithTexture(fourByTwo(50));
    s->setScale(2);
    s->setPosition(667, 375);
    scene->addChild(s);
    // The 400 x 200 picture now stands 400 tall, covering x 567..767 and y 175..575. Its coloured
    // row fills the right half with red at the top; a counter-clockwise turn would put that row on
    // the left.
    s->setRotation(90);  // the picture's top edge now faces right
    show();
    EXPECT_EQ(qbtest::pixelAt({717, 525}), kRed);
    EXPECT_EQ(qbtest::pixelAt({717, 225}), kWhite);
    EXPECT_EQ(qbtest::pixelAt({617, 400}), kBlack);
    EXPECT_EQ(qbtest::pixelAt({517, 425}), kBlack);  // where red was before turning
}

TEST_F(SpriteDrawTest, TheNodeColourTintsAndGrayIsReal) {
    Sprite* white = Sprite::createWithTexture(plain(kWhite));
    white->setScale(100);
    white->setPosition(300, 375);
    white->setColor(Color3B(255, 128, 0));
    scene->addChild(white);
    Sprite* red = Sprite::createWithTexture(plain(kRed));
    red->setScale(100);
    red->setPosition(900, 375);
    red->setGray(true);
    scene->addChild(red);
    show();
    // A tint multiplies: white times (255, 128, 0) gives the tint itself. Pure red turns gray by
    // its luminance weight, 0.299 * 255 = 76, where a plain average would give 85.
    expectNearColor(qbtest::pixelAt({300, 375}), Color4B(255, 128, 0, 255));
    expectNearColor(qbtest::pixelAt({900, 375}), Color4B(76, 76, 76, 255));
}

TEST_F(SpriteDrawTest, OpacityCascadesAndColourOnlyWhereEnabled) {
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor(Color3B(0, 255, 0));
    scene->addChild(parent);
    Sprite* s = Sprite::createWithTexture(plain(kWhite));
    s->setScale(100);
    s->setPosition(667, 375);
    parent->addChild(s);
    show();
    // Half opacity reaches the child by default and mixes white with the black background to 128;
    // the parent's green has no effect until colour cascading is switched on.
    expectNearColor(qbtest::pixelAt({667, 375}), Color4B(128, 128, 128, 255));
    parent->setCascadeColorEnabled(true);
    expectNearColor(qbtest::pixelAt({667, 375}), Color4B(0, 128, 0, 255));
    parent->setCascadeOpacityEnabled(false);
    expectNearColor(qbtest::pixelAt({667, 375}), Color4B(0, 255, 0, 255));
}

TEST_F(SpriteDrawTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
    Node* parent = Node::create();
    scene->addChild(parent);
    bigPicture(parent);
    parent->setVisible(false);
    show();
    EXPECT_EQ(qbtest::pixelAt({517, 425}), kBlack);
}

TEST_F(SpriteDrawTest, ZOrderDecidesWhatIsOnTop) {
    Sprite* red = Sprite::createWithTexture(plain(kRed));
    Sprite* blue = Sprite::createWithTexture(plain(kBlue));
    for (Sprite* s : {red, blue}) {
        s->setScale(100);
        s->setPosition(667, 375);
    }
    // Red goes in first but with the higher order, so insertion order alone would leave blue on
    // top.
    scene->addChild(red, 2);
    scene->addChild(blue, 1);
    show();
    EXPECT_EQ(qbtest::pixelAt({667, 375}), kRed);
    red->setLocalZOrder(0);
    EXPECT_EQ(qbtest::pixelAt({667, 375}), kBlue);
}

TEST_F(SpriteDrawTest, AdditiveBlendAddsColours) {
    Sprite* green = Sprite::createWithTexture(plain(kGreen));
    Sprite* red = Sprite::createWithTexture(plain(kRed));
    for (Sprite* s : {green, red}) {
        s->setScale(100);
        s->setPosition(667, 375);
        scene->addChild(s);
    }
    // Red is added last and so drawn over green; with normal blending the result would be plain
    // red.
    red->setBlendMode(BlendMode::ADDITIVE);
    show();
    expectNearColor(qbtest::pixelAt({667, 375}), Color4B(255, 255, 0, 255));
}

TEST_F(SpriteDrawTest, LayerColorFillsItsRectangleWithItsAlpha) {
    Sprite* white = Sprite::createWithTexture(plain(kWhite));
    white->setScale(1000);
    white->setPosition(667, 375);
    scene->addChild(white);
    LayerColor* mask = LayerColor::create(Color4B(0, 0, 0, 100), 600, 300);
    mask->setPosition(100, 100);
    scene->addChild(mask);
    show();
    // Placed by its lower left corner, the layer covers x 100..700 and y 100..400. Black at alpha
    // 100 leaves 255 * (1 - 100 / 255) = 155 of the white.
    expectNearColor(qbtest::pixelAt({400, 250}), Color4B(155, 155, 155, 255));
    EXPECT_EQ(qbtest::pixelAt({800, 250}), kWhite);
}

TEST_F(SpriteDrawTest, RadialProgressSweepsClockwiseFromTwelve) {
    ProgressTimer* p = ProgressTimer::create(Sprite::createWithTexture(plain(kWhite)));
    p->setScale(200);  // 400 x 400 points
    p->setPosition(667, 375);
    // 25 percent is 90 degrees, exactly the upper right quarter. The later 70 percent is 252
    // degrees, past the lower left probe at 225 but short of the upper left one at 315.
    p->setPercentage(25);
    scene->addChild(p);
    show();
    EXPECT_EQ(qbtest::pixelAt({767, 475}), kWhite);  // upper right quarter
    EXPECT_EQ(qbtest::pixelAt({767, 275}), kBlack);
    EXPECT_EQ(qbtest::pixelAt({567, 475}), kBlack);
    p->setPercentage(70);
    EXPECT_EQ(qbtest::pixelAt({767, 275}), kWhite);
    EXPECT_EQ(qbtest::pixelAt({567, 275}), kWhite);
    EXPECT_EQ(qbtest::pixelAt({567, 475}), kBlack);
    // The sweep now runs counter-clockwise, still from twelve, so the same 25 percent fills the
    // upper left quarter.
    p->setReverseDirection(true);
    p->setPercentage(25);
    EXPECT_EQ(qbtest::pixelAt({567, 475}), kWhite);
    EXPECT_EQ(qbtest::pixelAt({767, 475}), kBlack);
    p->setPercentage(0);
    EXPECT_EQ(qbtest::pixelAt({567, 475}), kBlack);
}

TEST_F(SpriteDrawTest, BarProgressGrowsFromItsMidpoint) {
    ProgressTimer* p = ProgressTimer::create(Sprite::createWithTexture(fourByTwo(50)));
    p->setType(ProgressTimer::Type::BAR);
    p->setMidpoint(Vec2(0, 0.5f));
    p->setBarChangeRate(Vec2(1, 0));
    p->setScale(2);
    p->setPosition(667, 375);
    p->setPercentage(50);
    scene->addChild(p);
    show();
    EXPECT_EQ(qbtest::pixelAt({517, 425}), kRed);  // the left half shows the left pixels
    EXPECT_EQ(qbtest::pixelAt({617, 425}), kGreen);
    EXPECT_EQ(qbtest::pixelAt({717, 425}), kBlack);  // the right half is empty
}

TEST_F(SpriteDrawTest, DrawNodeFillsDotsAndRectangles) {
    DrawNode* d = DrawNode::create();
    d->drawDot(Vec2(300, 300), 50, Color4F(0, 0, 1, 1));
    d->drawSolidRect(Vec2(800, 200), Vec2(900, 300), Color4F(1, 0, 0, 1));
    scene->addChild(d);
    show();
    EXPECT_EQ(qbtest::pixelAt({300, 300}), kBlue);
    // This point is about 42 from the centre, inside the radius of 50; (345, 345) is about 64
    // away.
    EXPECT_EQ(qbtest::pixelAt({330, 330}), kBlue);
    EXPECT_EQ(qbtest::pixelAt({345, 345}), kBlack);  // outside the circle, inside its box
    EXPECT_EQ(qbtest::pixelAt({850, 250}), kRed);
    EXPECT_EQ(d->getShapeCount(), 2u);
    d->clear();
    EXPECT_EQ(qbtest::pixelAt({300, 300}), kBlack);
}

}  // namespace
