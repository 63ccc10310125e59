// SPDX-License-Identifier: MIT
// Push buttons pressed with touches through the real dispatcher.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/Button.h"
#include "support/TestEnv.h"
#include "tests/engine/TestPictures.h"

using eng::Vec2;
using eng::ui::Button;
using eng::ui::Widget;
using Phase = eng::ui::Widget::TouchEventType;

namespace {

// Presses buttons with simulated touches and checks the reported phases, the clicks and the
// picture shown. Most tests start with addButton, which hooks up both listeners, puts the button
// in the scene and runs it, so touches and pixel reads work as soon as it returns. The listeners
// record into m_phases and m_clicks, which the tests compare after each gesture. The last two
// tests need no scene and look only at the button object.
class ButtonTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Each picture is strong in one channel (220) and weak in the others (20), so a single
        // pixel tells which one is drawn.
        m_red = qbtest::solidPicture("red.png", 200, 100, eng::Color4B(220, 20, 20, 255));
        m_blue = qbtest::solidPicture("blue.png", 200, 100, eng::Color4B(20, 20, 220, 255));
        m_green = qbtest::solidPicture("green.png", 200, 100, eng::Color4B(20, 220, 20, 255));
        m_scene = eng::Scene::create();
    }
    // A button centred at (400, 300), 200 x 100.
    Button* addButton(const std::string& pressed = "", const std::string& disabled = "") {
        Button* b = Button::create(m_red, pressed, disabled);
        b->setPosition(Vec2(400, 300));
        b->addTouchEventListener([this](eng::Ref*, Phase p) { m_phases.push_back(p); });
        b->addClickEventListener([this](eng::Ref*) { ++m_clicks; });
        m_scene->addChild(b);
        // Run only after the button is in the scene, so that touches and pixel reads find it.
        qbtest::runScene(m_scene);
        return b;
    }
    std::string m_red, m_blue, m_green;
    eng::Scene* m_scene = nullptr;
    std::vector<Phase> m_phases;
    int m_clicks = 0;
};

}  // namespace

TEST_F(ButtonTest, TapInsideReportsBeganThenEndedAndClicks) {
    Button* b = addButton();
    EXPECT_EQ(b->getContentSize(), eng::Size(200, 100));
    // The button spans x 300 to 500 and y 250 to 350, so this point is one unit inside both edges.
    qbtest::tap(Vec2(301, 251));  // near the lower-left corner, still inside
    EXPECT_EQ(m_phases, (std::vector<Phase>{Phase::BEGAN, Phase::ENDED}));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(ButtonTest, ReleaseOutsideIsACancelAndTouchesOutsideAreIgnored) {
    addButton();
    qbtest::touchDown(Vec2(400, 300));
    qbtest::touchMove(Vec2(700, 300));
    // x = 700 is 200 units past the right edge. Where the finger lifts decides between ENDED and
    // CANCELED.
    qbtest::touchUp(Vec2(700, 300));
    EXPECT_EQ(m_phases, (std::vector<Phase>{Phase::BEGAN, Phase::MOVED, Phase::CANCELED}));
    m_phases.clear();
    qbtest::tap(Vec2(510, 300));
    EXPECT_TRUE(m_phases.empty());
    // Covers both gestures: the cancelled press did not click either.
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(ButtonTest, WithoutPressedPictureThePictureZoomsWhileHeld) {
    Button* b = addButton();
    // The title is given so that the test can see it zoom together with the picture.
    b->setTitleText("go");
    qbtest::touchDown(Vec2(400, 300));
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(b->getTitleRenderer()->getScale(), 1.1f);
    qbtest::touchMove(Vec2(700, 300));  // off the button: back to normal
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.0f);
    // The touch still belongs to the button after leaving it, so coming back shows it pressed
    // again.
    qbtest::touchMove(Vec2(400, 300));
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.1f);
    qbtest::touchUp(Vec2(400, 300));
    EXPECT_FLOAT_EQ(b->getRendererNormal()->getScale(), 1.0f);
    EXPECT_FALSE(b->isHighlighted());
}

TEST_F(ButtonTest, PressedPictureShowsWhileHeld) {
    Button* b = addButton(m_blue);
    EXPECT_TRUE(b->hasPressedImage());
    EXPECT_GT(qbtest::pixelAt(Vec2(400, 300)).r, 200);
    qbtest::touchDown(Vec2(400, 300));
    EXPECT_TRUE(b->getRendererClicked()->isVisible());
    EXPECT_FALSE(b->getRendererNormal()->isVisible());
    EXPECT_FLOAT_EQ(b->getRendererClicked()->getScale(), 1.0f);  // no zoom with a pressed picture
    eng::Color4B held = qbtest::pixelAt(Vec2(400, 300));
    EXPECT_GT(held.b, 200);
    // The low red shows that the normal picture is not drawn together with the pressed one.
    EXPECT_LT(held.r, 40);
    qbtest::touchUp(Vec2(400, 300));
    EXPECT_GT(qbtest::pixelAt(Vec2(400, 300)).r, 200);
}

TEST_F(ButtonTest, DisabledWithoutDisabledPictureIsGrayAndIgnoresTouches) {
    Button* b = addButton();
    b->setEnabled(false);
    EXPECT_TRUE(b->getRendererNormal()->isGray());
    eng::Color4B p = qbtest::pixelAt(Vec2(400, 300));
    // Gray means equal channels; 3 allows for rounding. The check that red is above 20 rules out
    // black, which would also have equal channels.
    EXPECT_NEAR(p.r, p.g, 3);
    EXPECT_NEAR(p.g, p.b, 3);
    EXPECT_GT(p.r, 20);
    qbtest::tap(Vec2(400, 300));
    EXPECT_TRUE(m_phases.empty());

    b->setEnabled(true);
    EXPECT_FALSE(b->getRendererNormal()->isGray());
    qbtest::tap(Vec2(400, 300));
    // One click in all: the tap on the enabled button counted and the one while it was disabled
    // did not.
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(ButtonTest, DisabledPictureReplacesTheNormalOne) {
    Button* b = addButton("", m_green);
    b->setEnabled(false);
    EXPECT_TRUE(b->getRendererDisabled()->isVisible());
    EXPECT_FALSE(b->getRendererNormal()->isVisible());
    EXPECT_GT(qbtest::pixelAt(Vec2(400, 300)).g, 200);
}

TEST_F(ButtonTest, SwallowsTheTouchSoNothingBelowSeesIt) {
    int below = 0;
    auto* under = eng::Layer::create();
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch*, eng::Event*) {
        ++below;
        // True claims the touch, so the layer would count every touch that gets to it.
        return true;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, under);
    // The lower z-order draws the layer under the button, and listeners with scene graph priority
    // are asked from the top down, so the button goes first.
    m_scene->addChild(under, -1);
    addButton();
    qbtest::tap(Vec2(400, 300));
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(below, 0);
    qbtest::tap(Vec2(900, 600));  // beside the button the layer gets it
    EXPECT_EQ(below, 1);
}

TEST_F(ButtonTest, CallbackMayRemoveTheButton) {
    Button* b = addButton();
    b->addTouchEventListener([](eng::Ref* sender, Phase p) {
        // Takes the button out of the tree from inside its own touch handling, so the code that
        // called this must still be able to finish.
        if (p == Phase::ENDED) static_cast<eng::Node*>(sender)->removeFromParent();
    });
    qbtest::tap(Vec2(400, 300));
    qbtest::stepFrames(1);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
    qbtest::tap(Vec2(400, 300));  // nothing left to press
    // The one click is from the first tap: removing the button during ENDED does not lose it, and
    // the second tap adds none.
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(ButtonTest, MissingPictureGivesAnEmptyButtonAndALogLine) {
    qbtest::LogCapture log;
    Button* b = Button::create("no/such/picture.png");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->hasNormalImage());
    EXPECT_TRUE(log.contains("no/such/picture.png"));
}

TEST_F(ButtonTest, SetUpWithoutArgumentsGivesPictureHoldersLikeCreate) {
    // A subclass that runs the plain set-up, as a generic create helper would.
    struct PlainButton : Button {};
    // Made by hand as a create() would: new, then autorelease, then init, so the pool owns it even
    // if init fails.
    auto* b = new PlainButton();
    b->autorelease();
    ASSERT_TRUE(b->init());
    // The renderers exist before any picture is set, so callers may use them without a null check.
    EXPECT_NE(b->getRendererNormal(), nullptr);
    EXPECT_NE(b->getRendererClicked(), nullptr);
    EXPECT_FALSE(b->hasNormalImage());
}
