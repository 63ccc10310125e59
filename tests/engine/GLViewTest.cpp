#include "engine/platform/GLView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Director.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

class GLViewTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        qbtest::SceneTest::SetUp();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    Director* director = Director::getInstance();
};

TEST_F(GLViewTest, TheDesignAreaKeepsItsAspectWithBars) {
    RefPtr<GLView> testView(director->getOpenGLView());
    RefPtr<GLView> wide(GLView::createWithRect("wide", Rect(0, 0, 800, 400)));
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->isHeadless());
    EXPECT_EQ(wide->getFrameSize(), Size(800, 400));
    wide->setDesignResolutionSize(400, 400, ResolutionPolicy::SHOW_ALL);
    // 200 pixel bars left and right; y up in design space.
    EXPECT_EQ(wide->windowToDesign(200, 0), Vec2(0, 400));
    EXPECT_EQ(wide->windowToDesign(400, 300), Vec2(200, 100));

    director->setOpenGLView(wide.get());
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 400, 400));
    qbtest::runScene(scene);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(wide->readPixels(rgba, w, h));
    EXPECT_EQ(w, 800);
    auto red = [&](int x, int y) { return rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; };
    EXPECT_EQ(red(100, 200), 0);    // bar
    EXPECT_EQ(red(400, 200), 255);  // design area
    EXPECT_EQ(red(700, 200), 0);    // bar
    director->setOpenGLView(testView.get());
}

TEST_F(GLViewTest, MouseButtonsBecomeTouchesInDesignSpace) {
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    std::vector<Vec2> began, moved, ended;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        began.push_back(t->getLocation());
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) { moved.push_back(t->getLocation()); };
    l->onTouchEnded = [&](Touch* t, Event*) { ended.push_back(t->getLocation()); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 50;
    SDL_PushEvent(&e);
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 110;
    m.motion.y = 60;
    SDL_PushEvent(&m);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.x = 120;
    e.button.y = 70;
    SDL_PushEvent(&e);
    EXPECT_TRUE(director->getOpenGLView()->pollEvents());
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0], Vec2(100, 700));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], Vec2(110, 690));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], Vec2(120, 680));
}

TEST_F(GLViewTest, AScreenshotToAnUnwritablePlaceFailsWithALogLine) {
    qbtest::LogCapture log;
    EXPECT_FALSE(director->getOpenGLView()->saveScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace
