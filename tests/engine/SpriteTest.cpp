#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

// A 4x2 picture: top row red, green, blue, white; bottom row all black (rows top to bottom).
Texture2D* smallPicture() {
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255,
                          0,   0, 0, 255, 0, 0,   0, 255, 0, 0, 0,   255, 0,   0,   0,   255};
    return Texture2D::createWithPixels(4, 2, px);
}

class SpriteDrawTest : public qbtest::SceneTest {};

TEST_F(SpriteDrawTest, DrawsItsTextureScaledAroundTheAnchor) {
    Scene* scene = Scene::create();
    Sprite* s = Sprite::createWithTexture(smallPicture());
    ASSERT_NE(s, nullptr);
    s->setScale(100);  // 400 x 200 points, centred at (667, 375)
    s->setPosition(667, 375);
    scene->addChild(s);
    qbtest::runScene(scene);

    EXPECT_EQ(qbtest::pixelAt({517, 425}), Color4B(255, 0, 0, 255));    // top-left quarter: red
    EXPECT_EQ(qbtest::pixelAt({817, 425}), Color4B(255, 255, 255, 255));  // top-right: white
    EXPECT_EQ(qbtest::pixelAt({517, 325}), Color4B(0, 0, 0, 255));      // bottom row: black
    EXPECT_EQ(qbtest::pixelAt({100, 100}), Color4B(0, 0, 0, 255));      // outside: cleared
}

}  // namespace
