// SPDX-License-Identifier: MIT
// Nine-slice sprites and image widgets: corners keep their size while the box stretches.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/nodes/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Scale9Sprite.h"
#include "support/TestEnv.h"
#include "tests/engine/TestPictures.h"

using eng::Color4B;
using eng::Vec2;
using eng::ui::Scale9Sprite;

namespace {

// 30 x 30: red 10 x 10 corners, blue everywhere else.
std::string cornerPicture() {
    std::string path = qbtest::scratchDir() + "corners.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    // The second corner starts at 20 because 30 - 10 = 20, which gives four squares and leaves a
    // blue cross 10 wide.
    for (int x : {0, 20})
        for (int y : {0, 20}) {
            SDL_Rect r{x, y, 10, 10};
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// The thresholds leave room for small rounding in drawing. Black and gray pass neither check, so a
// point outside the sprite is not mistaken for part of it.
bool isRed(Color4B c) { return c.r > 200 && c.b < 50; }
bool isBlue(Color4B c) { return c.b > 200 && c.r < 50; }

class Scale9SpriteTest : public qbtest::SceneTest {
protected:
    // Shows `node` with its lower-left corner at (100, 100).
    void show(eng::Node* node) {
        node->setAnchorPoint(Vec2::ZERO);
        node->setPosition(Vec2(100, 100));
        auto* scene = eng::Scene::create();
        scene->addChild(node);
        qbtest::runScene(scene);
        // The colour is dropped; the call is there to have a frame drawn, which at() then reads.
        // Call show() before at(), and again after a change to the node.
        qbtest::pixelAt(Vec2(0, 0));
    }
    // Takes points relative to the node's lower-left corner; the 100 must match the position set
    // in show().
    static Color4B at(float x, float y) { return qbtest::lastFramePixel(Vec2(100 + x, 100 + y)); }
};

}  // namespace

TEST_F(Scale9SpriteTest, CornersKeepTheirSizeWhenStretched) {
    // The rectangle is the stretching middle of the picture, which leaves a fixed border of 10 on
    // every side.
    Scale9Sprite* s = Scale9Sprite::create(eng::Rect(10, 10, 10, 10), cornerPicture());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getOriginalSize(), eng::Size(30, 30));
    s->setPreferredSize(eng::Size(300, 100));
    show(s);
    qbtest::keepScreenshot("nine_slice.png");
    for (auto p : {Vec2(5, 5), Vec2(295, 5), Vec2(5, 95), Vec2(295, 95)})
        EXPECT_TRUE(isRed(at(p.x, p.y))) << p.x << "," << p.y;
    // Each point lies just past a corner or well inside. At x = 285, for example, the right-hand
    // corner, which begins at 290, has not started yet.
    for (auto p : {Vec2(15, 5), Vec2(150, 5), Vec2(150, 50), Vec2(5, 50), Vec2(285, 95)})
        EXPECT_TRUE(isBlue(at(p.x, p.y))) << p.x << "," << p.y;
    EXPECT_EQ(at(305, 50), Color4B(0, 0, 0, 255));
}

TEST_F(Scale9SpriteTest, ZeroInsetsMeanTheMiddleThird) {
    Scale9Sprite* s = Scale9Sprite::create(cornerPicture());
    s->setContentSize(eng::Size(200, 200));
    show(s);
    // A third of 30 is 10, so the corners come out as with explicit insets, and the upper right
    // one covers 190 to 200 on both axes.
    EXPECT_TRUE(isRed(at(195, 195)));
    EXPECT_TRUE(isBlue(at(100, 195)));
}

TEST_F(Scale9SpriteTest, WithoutNineSliceThePictureStretchesWhole) {
    Scale9Sprite* s = Scale9Sprite::create(cornerPicture());
    s->setScale9Enabled(false);
    s->setContentSize(eng::Size(300, 300));
    show(s);
    // The scale is 300 / 30 = 10. With slicing on, this point would be blue, because the corner
    // would end at 10.
    EXPECT_TRUE(isRed(at(90, 90)));  // a corner is now 100 x 100
}

TEST_F(Scale9SpriteTest, GrayLookIsRealPixels) {
    Scale9Sprite* s = Scale9Sprite::create(cornerPicture());
    s->setGray(true);
    show(s);
    Color4B c = at(5, 5);
    // The point lies in a red corner, where the channels would otherwise be 255 apart; near-equal
    // channels mean gray.
    EXPECT_NEAR(c.r, c.g, 3);
    EXPECT_NEAR(c.g, c.b, 3);
}

TEST_F(Scale9SpriteTest, ImageViewWithNineSliceStretchesToItsSize) {
    auto* v = eng::ui::ImageView::create(cornerPicture());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->getContentSize(), eng::Size(30, 30));
    v->setScale9Enabled(true);
    v->setCapInsets(eng::Rect(10, 10, 10, 10));
    v->setContentSize(eng::Size(400, 120));
    show(v);
    EXPECT_TRUE(isRed(at(395, 115)));
    EXPECT_TRUE(isBlue(at(200, 60)));
    // Tells slicing from plain stretching: stretched whole, the corner would be 133 wide and 40
    // high and this point red.
    EXPECT_TRUE(isBlue(at(15, 115)));
}

TEST_F(Scale9SpriteTest, MissingPictureGivesNullWithALogLine) {
    // One capture serves both lookups, by file and by frame name, and each must log the name it
    // was given.
    qbtest::LogCapture log;
    EXPECT_EQ(Scale9Sprite::create("no/such/back.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_TRUE(log.contains("no/such/back.png"));
    EXPECT_TRUE(log.contains("no_such_frame.png"));
}
