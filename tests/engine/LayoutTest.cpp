// SPDX-License-Identifier: MIT
// Layout panels: background colour and clipping are real pixels.
#include <gtest/gtest.h>

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Layout.h"
#include "support/TestEnv.h"
#include "tests/engine/TestPictures.h"

using eng::Vec2;

TEST(LayoutTest, ClipsItsChildrenToItsBoxAndFillsItsBackground) {
    qbtest::ensureView();
    qbtest::resetDirector();
    auto* panel = eng::ui::Layout::create();
    panel->setContentSize(eng::Size(200, 100));
    panel->setPosition(Vec2(100, 100));
    panel->setBackGroundColor(eng::Color3B(0, 0, 255));
    auto* big = eng::Sprite::create(qbtest::solidPicture("big_red.png", 150, 150, eng::Color4B(255, 0, 0, 255)));
    big->setPosition(Vec2(200, 50));  // reaches past the right and top edges
    panel->addChild(big);
    auto* scene = eng::Scene::create();
    scene->addChild(panel);
    qbtest::runScene(scene);

    EXPECT_GT(qbtest::pixelAt(Vec2(290, 150)).r, 200);         // inside: the child
    EXPECT_GT(qbtest::lastFramePixel(Vec2(110, 110)).b, 200);  // inside: the background
    EXPECT_GT(qbtest::lastFramePixel(Vec2(320, 150)).r, 200);  // unclipped: the child shows outside

    panel->setClippingEnabled(true);
    EXPECT_GT(qbtest::pixelAt(Vec2(290, 150)).r, 200);
    EXPECT_EQ(qbtest::lastFramePixel(Vec2(320, 150)), eng::Color4B(0, 0, 0, 255));
    EXPECT_EQ(qbtest::lastFramePixel(Vec2(290, 210)), eng::Color4B(0, 0, 0, 255));
    qbtest::resetDirector();
}
