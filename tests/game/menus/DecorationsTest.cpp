// SPDX-License-Identifier: MIT
// The menus' moving decorations: the gift-box timeline node, the main menu's sky and the
// chooser's stars and meteors, and that they pass under the title and the buttons.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/menus/MenuFixture.h"
#include "menus/AnimalNode.h"
#include "menus/ChooseModel.h"
#include "menus/ChooseModelFly.h"
#include "menus/WelcomFly.h"
#include "menus/WelcomLayer.h"
#include "support/TestEnv.h"
#include "ui/UiHelp.h"

namespace {

using menu_fixture::currentLayer;

// The decorations are checked in two ways: by position, stepping a simulated clock of 32 frames a
// second, and by pixels, comparing captures of the whole screen. Position tests add a decoration
// to the bare scene made in SetUp. The pixel test shows the real screens, parks a decoration on a
// target and compares captures from drawnScreen() only at the places listed by opaquePixels().
// Those places are byte offsets into a 1334 x 750 RGBA frame stored from the top row down, so the
// capture must keep that size and layout.
std::vector<uint8_t> drawnScreen() {
    eng::Director::getInstance()->drawScene();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    eng::Director::getInstance()->getOpenGLView()->readPixels(rgba, w, h);
    return rgba;
}

// The screen pixels (index into an RGBA frame of the 1334 x 750 view) that a picture shown
// unscaled by this node covers fully: only there must nothing drawn under it show.
std::vector<size_t> opaquePixels(const eng::Node* node, const std::string& file) {
    std::vector<size_t> pixels;
    // Reads the picture straight from the source tree, apart from the engine. If that fails the
    // list stays empty, and the caller's minimum of 1000 pixels stops the case.
    SDL_Surface* loaded = IMG_Load((qbtest::sourceDir() + file).c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << file;
        return pixels;
    }
    // RGBA32 puts alpha in the fourth byte of a pixel whatever the file's format or the machine's
    // byte order. The first surface is freed at once; the converted one is kept until the scan is
    // over.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // The mapping below takes one picture pixel for one screen pixel. The content width ties the
    // node to this picture, and the bounding box shows that the node's own scale leaves that width
    // unchanged.
    EXPECT_EQ(node->getContentSize().width, float(s->w)) << file;
    EXPECT_EQ(node->getBoundingBox().size.width, float(s->w)) << file << " is drawn scaled";
    // The picture's top-left corner in screen rows from the top.
    const eng::Vec2 topLeft = node->convertToWorldSpace(eng::Vec2(0, node->getContentSize().height));
    // Subtracting from 750 turns a height above the bottom into a row from the top: world y 700
    // becomes row 50.
    const int left = int(std::lround(topLeft.x)), top = int(std::lround(750 - topLeft.y));
    for (int y = 0; y < s->h; ++y) {
        // Steps by pitch, not by width times 4, because a surface's rows may be padded.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const int sx = left + x, sy = top + y;
            // Only alpha 255 qualifies, since a softer edge lets what lies beneath show through.
            // Points outside the view are skipped because their offsets would fall outside the
            // frame or on another row.
            if (row[x * 4 + 3] == 255 && sx >= 0 && sx < 1334 && sy >= 0 && sy < 750)
                pixels.push_back((size_t(sy) * 1334 + size_t(sx)) * 4);
        }
    }
    SDL_FreeSurface(s);
    return pixels;
}

// The main menu's sky layer.
WelcomFly* welcomSky() {
    // The layer is used without a check, so the main menu must be on show. Null comes back only
    // when the menu has no sky among its direct children.
    for (eng::Node* child : currentLayer<WelcomLayer>()->getChildren()) {
        if (auto* sky = dynamic_cast<WelcomFly*>(child)) return sky;
    }
    return nullptr;
}

// Turns a missing sky into a null sprite, so the table's lambdas need no check of their own and
// the test's assertion on the decoration reports it.
template <class Pick>
eng::Node* skySprite(Pick pick) {
    WelcomFly* sky = welcomSky();
    return sky ? pick(sky) : nullptr;
}

// Counts a pixel once however many of its colour bytes differ, and leaves alpha out. The offsets
// must lie inside both frames.
size_t differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const std::vector<size_t>& at) {
    size_t n = 0;
    for (size_t i : at) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] ? 1 : 0;
    return n;
}

class DecorationsTest : public MenuSceneTest {
protected:
    // An empty scene of its own means that its children are just the nodes a test adds, which the
    // child searches and counts below build on.
    void SetUp() override {
        MenuSceneTest::SetUp();
        scene = eng::Scene::create();
        qbtest::runScene(scene);
    }
    eng::Scene* scene = nullptr;
};

TEST_F(DecorationsTest, ATimelineNodeCallsBackAtEachEndAndLeavesItsParentWhenAsked) {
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
            // The callback is handed to create() before node has its value, so it captures the
            // variable by reference and reads it only when an end is reached.
            callback = [&events, &node](AnimalNode* n) {
                EXPECT_EQ(n, node);
                // Whether the node still has a parent at this moment records the order of callback
                // and removal for the check further down.
                events.push_back(n->getParent() ? "end, on stage" : "end, gone");
            };
        }
        node = AnimalNode::create("libao", c.loop, callback, c.removeAtEnd);
        ASSERT_NE(node, nullptr);
        scene->addChild(node);                               // the scene alone holds it: a removed node is gone
        const int lap = node->getTimeline()->getDuration();  // frames of 1/32 s at 32 fps
        ASSERT_GT(lap, 0);
        // Stops two frames short of the first end. The second stretch brings the total to (lap -
        // 2) + (2 * lap + 2) = 3 * lap, so a looping node has just reached its third end.
        qbtest::stepFrames(lap - 2);
        EXPECT_TRUE(events.empty());
        qbtest::stepFrames(2 * lap + 2);
        EXPECT_EQ(static_cast<int>(events.size()), c.endsAfterThreeLaps);
        // The callback runs before the removal.
        for (const std::string& e : events) EXPECT_EQ(e, "end, on stage");
        const auto& children = scene->getChildren();
        // A removed node may already be freed, so its pointer is only compared here and is used
        // again only if the scene still holds it.
        const bool onStage = std::find(children.begin(), children.end(), node) != children.end();
        EXPECT_EQ(onStage, c.stillThere);
        if (onStage) node->removeFromParent();
    }
}

TEST_F(DecorationsTest, ATimelineNodeOfAMissingFileIsNotMade) {
    EXPECT_EQ(AnimalNode::create("no_such_animation", true), nullptr);
    // The name is used twice in the path, once for the folder and once for the file.
    EXPECT_EQ(AnimalNode::fileFor("libao"), "res/animation/libao/libao.csb");
}

TEST_F(DecorationsTest, CloudsDriftRightForeverAndThePlaneCrossesLeftAfterAShortWait) {
    // Seeded before the sky is created, so numbers drawn from this generator while it is being
    // built are the same on every run.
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
    // User data carries no type, so this cast holds only as long as the clouds store a FlyPropData
    // there.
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
            // edge and counted, not failed.
            if (movesRight ? dx < 0 : dx > 0) ++wraps[i];
            last[i] = now[i];
        }
    }
    // The limits are the laps that surely fit into 120 s: two of 50 s, one of 70 s, and for the
    // plane one of 60 s plus a wait of up to 4 s.
    EXPECT_GE(wraps[0], 2);  // 50 s laps
    EXPECT_GE(wraps[1], 1);  // 70 s laps
    EXPECT_GE(wraps[2], 1);  // 60 s crossings and a wait
}

TEST_F(DecorationsTest, TheChoosersSkyHasSixStarsWithinTwoSecondsAndTwoMeteors) {
    // No chooser is shown in this scene, so the sheet its sky draws from is loaded by hand before
    // create().
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(ChooseModel::kSheet, ChooseModel::kSheetTexture);
    ChooseModelFly* sky = ChooseModelFly::create();
    ASSERT_NE(sky, nullptr);
    scene->addChild(sky);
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
    // The two nodes are collected once and followed for 30 s, so a meteor must be sent out again
    // as the same node, not replaced by a new one.
    for (eng::Node* child : sky->getChildren()) {
        if (child->getLocalZOrder() == 0) meteors.push_back(child);
    }
    // Starts far to the left, so that the first frame cannot be mistaken for a return to the
    // start.
    std::vector<float> lastX(meteors.size(), -1e9f);
    std::vector<int> crossings(meteors.size(), 0);
    for (int frame = 0; frame < 32 * 30; ++frame) {
        qbtest::stepFrames(1);
        for (size_t i = 0; i < meteors.size(); ++i) {
            const eng::Vec2 p = meteors[i]->getPosition();
            // Meteors fly to the right, so a smaller x means that a new crossing has begun. The
            // slowest round is 4 s of waiting and 6 s of flight, which leaves room for at least
            // two returns in 30 s.
            if (p.x < lastX[i]) ++crossings[i];
            lastX[i] = p.x;
            EXPECT_GE(p.y, 570);
            EXPECT_LT(p.y, 740);
        }
    }
    for (int n : crossings) EXPECT_GE(n, 2);
}

// A decoration parked on the middle of a title or a button: where the picture is opaque the
// screen stays as it is without the decoration, though the decoration is drawn there.
TEST_F(DecorationsTest, TheSkiesPassUnderTheTitleAndTheButtons) {
    const struct {
        const char* name;
        SceneId screen;
        // Plain function pointers, called only after show() has put up the case's screen: the
        // nodes they look for do not exist yet when the table is built.
        eng::Node* (*decoration)();
        eng::Node* (*target)();
        const char* picture;
    } cases[] = {
        {"menu: the upper cloud over the logo", SCENE_WELCOM,
         [] { return skySprite([](WelcomFly* sky) { return sky->getCloud(1); }); },
         [] { return currentLayer<WelcomLayer>()->getChildByTag(WelcomLayer::kLogoTag); }, UiHelp::kLogo},
        {"menu: the lower cloud over the logo", SCENE_WELCOM,
         [] { return skySprite([](WelcomFly* sky) { return sky->getCloud(2); }); },
         [] { return currentLayer<WelcomLayer>()->getChildByTag(WelcomLayer::kLogoTag); }, UiHelp::kLogo},
        {"menu: the plane over the logo", SCENE_WELCOM,
         [] { return skySprite([](WelcomFly* sky) { return sky->getPlane(); }); },
         [] { return currentLayer<WelcomLayer>()->getChildByTag(WelcomLayer::kLogoTag); }, UiHelp::kLogo},
        {"chooser: the UFO over the back button", SCENE_CHOOSE,
         [] { return static_cast<eng::Node*>(currentLayer<ChooseModel>()->getUfo()); },
         [] { return currentLayer<ChooseModel>()->getChildByTag(ChooseModel::kBackTag); },
         "res/general/battle_back.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.screen);
        step(8);  // the chooser's sky comes after a fifth of a second
        eng::Node* decoration = c.decoration();
        eng::Node* target = c.target();
        ASSERT_NE(decoration, nullptr);
        ASSERT_NE(target, nullptr);
        // A running action would move the decoration off the target between the four captures.
        decoration->stopAllActions();
        // The centre is a point in world space, while setPosition() expects the space of the
        // decoration's parent.
        decoration->setPosition(decoration->getParent()->convertToNodeSpace(menu_fixture::centre(target)));
        const std::vector<size_t> opaque = opaquePixels(target, c.picture);
        // With too few pixels the comparison for zero differences would pass without proving
        // anything.
        ASSERT_GT(opaque.size(), 1000u);

        // The four captures change one thing at a time: target alone, neither, decoration alone,
        // both. Neither against decoration alone shows that the decoration really covers the spot;
        // target alone against both shows that it stays hidden beneath.
        decoration->setVisible(false);
        const std::vector<uint8_t> without = drawnScreen();
        target->setVisible(false);
        const std::vector<uint8_t> bare = drawnScreen();
        decoration->setVisible(true);
        const std::vector<uint8_t> decorationAlone = drawnScreen();
        target->setVisible(true);
        const std::vector<uint8_t> both = drawnScreen();

        EXPECT_GT(differing(bare, decorationAlone, opaque), 300u) << "the decoration is not over the picture";
        EXPECT_EQ(differing(without, both, opaque), 0u);
    }
}

}  // namespace
