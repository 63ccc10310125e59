// SPDX-License-Identifier: MIT
#include "engine/platform/GLView.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"

using namespace eng;

namespace {

// Checks the view between SDL and the engine in both directions. Outward, scenes are drawn and the
// frame counter or the pixels read back show what was presented; inward, SDL events are pushed
// into the queue and pollEvents turns them into touches, keys, wheel turns or dropped files. Most
// tests use the director's headless view. Tests that install a view of their own keep a reference
// to the old one and put it back, because the director and the running scene go on using whichever
// view is set.
class GLViewTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        qbtest::SceneTest::SetUp();
        // Events left in the queue would otherwise be delivered by the first pollEvents of a test
        // and spoil its counts.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    Director* director = Director::getInstance();
};

// Each step: what the frame changes, and whether it is drawn and presented.
TEST_F(GLViewTest, AFrameIsDrawnOnlyWhenWhatShowsChanges) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    LayerColor* box = LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
    scene->addChild(box);
    qbtest::runScene(scene);
    GLView* view = director->getOpenGLView();
    // Declared outside the table because one step creates the curtain and the last one removes it.
    // The steps therefore share state and depend on their order.
    LayerColor* curtain = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
    };
    const Step steps[] = {
        {"nothing", [] {}, false},
        {"a fade", [&] { box->setOpacity(100); }, true},
        {"the same fade again", [&] { box->setOpacity(100); }, false},
        {"a move", [&] { box->setPosition(50, 0); }, true},
        {"a full-screen opaque curtain",
         [&] {
             curtain = LayerColor::create(Color4B(0, 255, 0, 255));
             scene->addChild(curtain, 5);
         },
         true},
        {"a move under the curtain", [&] { box->setPosition(200, 0); }, false},
        {"a lost window", [&] { view->redrawNextFrame(); }, true},
        {"the curtain gone", [&] { curtain->removeFromParent(); }, true},
    };
    for (const Step& step : steps) {
        const uint64_t before = view->getPresentedFrames();
        step.change();
        // Three frames are run after each change, yet at most one is presented: the first shows
        // the change, and the other two find nothing new.
        qbtest::stepFrames(3);
        EXPECT_EQ(view->getPresentedFrames() - before, step.drawn ? 1u : 0u) << step.what;
    }
    // The screen shows the last state: the box where it went last, under no curtain.
    EXPECT_GT(qbtest::lastFramePixel({250, 50}).r, 90);
    // The box is 100 wide and now starts at x 200, so it covers 250 but no longer 100, where the
    // blue background has no red. At opacity 100 its red comes to about 100 of 255, hence the
    // limit of 90 above.
    EXPECT_EQ(qbtest::lastFramePixel({100, 50}).r, 0);

    // Without the shortcuts every frame is drawn in full.
    view->setOptimisedDrawing(false);
    const uint64_t before = view->getPresentedFrames();
    qbtest::stepFrames(3);
    // Nothing changes during these three frames, so with the shortcuts on the difference would be
    // 0.
    EXPECT_EQ(view->getPresentedFrames() - before, 3u);
    view->setOptimisedDrawing(true);
}

TEST_F(GLViewTest, TheDesignAreaKeepsItsAspectWithBars) {
    // This reference keeps the director's view alive while another one takes its place.
    RefPtr<GLView> testView(director->getOpenGLView());
    RefPtr<GLView> wide(GLView::createWithRect("wide", Rect(0, 0, 800, 400)));
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->isHeadless());
    EXPECT_EQ(wide->getFrameSize(), Size(800, 400));
    // A square of 400 fits a frame of 800 by 400 at scale 1, which leaves (800 - 400) / 2 = 200
    // pixels on each side. Window point (400, 300) thus becomes x 400 - 200 = 200 and y 400 - 300
    // = 100.
    wide->setDesignResolutionSize(400, 400, ResolutionPolicy::SHOW_ALL);
    // 200 pixel bars left and right; y up in design space.
    EXPECT_EQ(wide->windowToDesign(200, 0), Vec2(0, 400));
    EXPECT_EQ(wide->windowToDesign(400, 300), Vec2(200, 100));

    // The view has to be installed before the scene runs, or the frame would be drawn into the
    // other one.
    director->setOpenGLView(wide.get());
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 400, 400));
    qbtest::runScene(scene);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(wide->readPixels(rgba, w, h));
    EXPECT_EQ(w, 800);
    // Rows follow each other without gaps, four bytes to a pixel, red first. The layer is white,
    // so red alone tells it from a black bar.
    auto red = [&](int x, int y) { return rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; };
    EXPECT_EQ(red(100, 200), 0);    // bar
    EXPECT_EQ(red(400, 200), 255);  // design area
    EXPECT_EQ(red(700, 200), 0);    // bar
    director->setOpenGLView(testView.get());
}

// SDL hands the dropped path over to be freed by its taker: the view frees it whether or not
// a handler is set (ASan's leak check would name a lost one).
TEST_F(GLViewTest, AFileDroppedOnTheWindowReachesTheDropHandler) {
    auto drop = [](const char* path) {
        SDL_Event e{};
        e.type = SDL_DROPFILE;
        // The copy must come from SDL's own allocator, since whoever takes a drop event releases
        // the path with SDL_free.
        e.drop.file = SDL_strdup(path);
        SDL_PushEvent(&e);
    };
    std::vector<std::string> dropped;
    GLView::setFileDropHandler([&](const std::string& path) { dropped.push_back(path); });
    drop("/home/me/Pictures/cat.jpg");
    // A space and a multi-byte character have to arrive byte for byte.
    drop("/tmp/a b/\xe7\x8c\xab.png");
    EXPECT_TRUE(director->getOpenGLView()->pollEvents());
    EXPECT_EQ(dropped, (std::vector<std::string>{"/home/me/Pictures/cat.jpg", "/tmp/a b/\xe7\x8c\xab.png"}));
    // The handler belongs to the class and not to one view, and it refers to a local vector, so it
    // must be removed before this test returns.
    GLView::setFileDropHandler(nullptr);
    drop("/tmp/ignored.jpg");
    EXPECT_TRUE(director->getOpenGLView()->pollEvents());
    EXPECT_EQ(dropped.size(), 2u);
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

    // The whole drag is queued first and delivered by a single pollEvents. SDL copies an event
    // when it is pushed, so the same variable can be changed and used again for the release.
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
    // SDL counts y from the top and the design space from the bottom: in a view 750 high, 50
    // becomes 700, and likewise 60 becomes 690 and 70 becomes 680.
    EXPECT_EQ(began[0], Vec2(100, 700));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], Vec2(110, 690));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], Vec2(120, 680));
}

// The design size of a 1920x1080 frame is 1334 x 750.375: drawn as a whole, it leaves no
// black row or column at any edge.
TEST_F(GLViewTest, AFractionalDesignSizeCoversTheWholeFrame) {
    RefPtr<GLView> testView(director->getOpenGLView());
    // Each design size has the proportions of its frame, for example 1080 * 1334 / 1920 = 750.375.
    // No bars are due, so a black pixel at an edge can only come from rounding.
    for (const auto& [frame, design] :
         {std::pair{Size(1920, 1080), Size(1334, 750.375f)}, std::pair{Size(1024, 768), Size(1334, 1000.5f)},
          std::pair{Size(800, 1280), Size(1334, 2134.4f)}}) {
        RefPtr<GLView> view(GLView::createWithRect("frame", Rect(Vec2::ZERO, frame)));
        ASSERT_TRUE(view);
        view->setDesignResolutionSize(design.width, design.height, ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view.get());
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(255, 255, 255, 255), design.width, design.height));
        qbtest::runScene(scene);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(view->readPixels(rgba, w, h));
        auto red = [&](int x, int y) { return int(rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]); };
        // The four corners, plus the middle of the last row and of the last column, where a size
        // rounded down would leave a gap.
        for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1},
                            std::pair{w / 2, h - 1}, std::pair{w - 1, h / 2}})
            EXPECT_EQ(red(x, y), 255) << frame.width << "x" << frame.height << " at " << x << "," << y;
        // The director gets its old view back inside the loop, before this round's view is
        // released.
        director->setOpenGLView(testView.get());
    }
}

namespace {
// SDL gives finger places as fractions of the window from its top left corner, not as pixels.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

// Two fingers down at once are two touches: each is claimed and ended on its own, and a
// held finger does not keep the other from a whole tap. The mouse stays touch 0.
TEST_F(GLViewTest, EveryFingerIsATouchOfItsOwn) {
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    std::vector<std::pair<int, Vec2>> began;
    std::vector<int> ended;
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [&](Touch* t, Event*) {
        began.emplace_back(t->getID(), t->getLocation());
        return true;
    };
    l->onTouchEnded = [&](Touch* t, Event*) { ended.push_back(t->getID()); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);

    // Finger 11 stays down while 22 and then 33 make whole taps, and it is lifted last. The ends
    // must therefore come as 22, 33, 11, although 11 began first.
    SDL_Event first = fingerEvent(SDL_FINGERDOWN, 11, 0.25f, 0.5f);
    SDL_Event second = fingerEvent(SDL_FINGERDOWN, 22, 0.75f, 0.5f);
    SDL_Event secondUp = fingerEvent(SDL_FINGERUP, 22, 0.75f, 0.5f);
    SDL_Event third = fingerEvent(SDL_FINGERDOWN, 33, 0.5f, 0.0f);
    SDL_Event thirdUp = fingerEvent(SDL_FINGERUP, 33, 0.5f, 0.0f);
    SDL_Event firstUp = fingerEvent(SDL_FINGERUP, 11, 0.25f, 0.5f);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    for (SDL_Event* e : {&first, &second, &secondUp, &third, &thirdUp, &firstUp, &mouse}) SDL_PushEvent(e);
    EXPECT_TRUE(director->getOpenGLView()->pollEvents());

    // Four beginnings but three ends, as the mouse button is not released. The third finger is
    // compared with the first alone: the second was already lifted, so its number may be used
    // again.
    ASSERT_EQ(began.size(), 4u);
    EXPECT_NE(began[0].first, began[1].first);
    EXPECT_NE(began[2].first, began[0].first);
    EXPECT_NE(began[0].first, 0);
    EXPECT_EQ(began[3].first, 0) << "the mouse";
    // Normalised finger places in the 1334 x 750 test view.
    EXPECT_NEAR(began[0].second.x, 333.5f, 1e-3);
    // The fractions scale to the view and y is turned over: 0.25 * 1334 = 333.5, half the height
    // is 375, and 0 at the top becomes 750.
    EXPECT_NEAR(began[0].second.y, 375, 1e-3);
    EXPECT_NEAR(began[2].second.y, 750, 1e-3);
    EXPECT_EQ(ended, (std::vector<int>{began[1].first, began[2].first, began[0].first}));
}

TEST_F(GLViewTest, KeysReachKeyboardListeners) {
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    std::vector<KeyCode> keys;
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [&](KeyCode key, Event*) { keys.push_back(key); };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    // Six keys go in and five codes come out: Escape and the Android back key both give BACK, and
    // Q gives nothing.
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_m, SDLK_F11, SDLK_l, SDLK_q}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_ESCAPE;
    // An automatic repeat of a held key must not count as another press, or BACK would appear a
    // third time.
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    EXPECT_TRUE(director->getOpenGLView()->pollEvents());
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::BACK, KeyCode::BACK, KeyCode::M, KeyCode::F11, KeyCode::L}));
    EXPECT_FALSE(director->getOpenGLView()->isFullscreen()) << "a headless view has no fullscreen";
}

TEST_F(GLViewTest, WheelTurnsReachMouseListenersAtTheDesignPointUnderThePointer) {
    Scene* scene = Scene::create();
    qbtest::runScene(scene);
    std::vector<std::pair<Vec2, float>> turns;
    auto* l = EventListenerMouse::create();
    l->onMouseScroll = [&](const Vec2& at, float delta, Event*) { turns.emplace_back(at, delta); };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    GLView* view = director->getOpenGLView();
    // The view's own conversion supplies the expected point, so the test does not depend on the
    // scale.
    const Vec2 expected = view->windowToDesign(100, 50);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 50;
    e.wheel.preciseY = 2;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
    // With the flipped direction SDL reports the opposite sign, so -1 has to reach the listener as
    // 1.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling: the same hand movement
    e.wheel.preciseY = -1;
    SDL_PushEvent(&e);
    // No vertical part means no call, which is why three events give two turns.
    e.wheel.preciseY = 0;  // a sideways turn
    e.wheel.preciseX = 1;
    SDL_PushEvent(&e);
    EXPECT_TRUE(view->pollEvents());
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].first, expected);
    EXPECT_FLOAT_EQ(turns[0].second, 2);
    EXPECT_FLOAT_EQ(turns[1].second, 1);
}

TEST_F(GLViewTest, AScreenshotToAnUnwritablePlaceFailsWithALogLine) {
    qbtest::LogCapture log;
    // A path in a folder that does not exist must give false and a log entry, not end the program.
    EXPECT_FALSE(director->getOpenGLView()->saveScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_FALSE(log.lines().empty());
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The old value is copied, because the
    // pointer from getenv may go stale once the environment changes. The name is kept as a bare
    // pointer and has to outlive the object; a string literal does.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        if (old) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_had)
            setenv(m_name, m_old.c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    // Tells a variable that was unset from one that was set to an empty string, so the destructor
    // can restore either.
    bool m_had = false;
    std::string m_old;
};

TEST_F(GLViewTest, WithoutADisplayAWindowedViewSaysSoAndRunsHeadless) {
    // SDL's dummy driver opens no real window, so the request for one has to fall back.
    ScopedEnv noDisplay("SDL_VIDEODRIVER", "dummy");
    const GLViewOptions saved = GLView::getDefaultOptions();
    GLViewOptions windowed = saved;
    windowed.headless = false;
    GLView::setDefaultOptions(windowed);
    qbtest::LogCapture log;
    ::testing::internal::CaptureStdout();
    RefPtr<GLView> view(GLView::createWithRect("quibbet", Rect(0, 0, 640, 360)));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");  // through the log only
    // The defaults are shared by views created later, so they are restored before the first
    // assertion that could leave the test.
    GLView::setDefaultOptions(saved);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isHeadless());
    EXPECT_EQ(view->getFrameSize(), Size(640, 360));
    ASSERT_EQ(log.lines().size(), 1u) << log.text();
    EXPECT_NE(log.lines()[0].find("running headless"), std::string::npos) << log.text();
}

// Needs a display (for example: xvfb-run engine_tests --gtest_filter='*RealWindow*').
TEST_F(GLViewTest, ARealWindowLetterboxesCapturesItsLastFrameAndSwitchesFullscreen) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Without an X display, or with the dummy driver, no real window can be had, and the test is
    // skipped rather than failed.
    if (!std::getenv("DISPLAY") || (driver && std::string(driver) == "dummy")) GTEST_SKIP() << "no display";
    const GLViewOptions saved = GLView::getDefaultOptions();
    GLViewOptions windowed = saved;
    windowed.headless = false;
    GLView::setDefaultOptions(windowed);
    RefPtr<GLView> window(GLView::createWithRect("quibbet", Rect(0, 0, 600, 600)));
    GLView::setDefaultOptions(saved);
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->isHeadless());
    // The width decides the scale: 600 / 1334 is about 0.45, so the design area is about 337
    // pixels high and leaves bars of about 131 above and below. Row 5 lies in the upper bar, the
    // centre in the blue layer.
    window->setDesignResolutionSize(1334, 750, ResolutionPolicy::SHOW_ALL);
    RefPtr<GLView> testView(director->getOpenGLView());
    director->setOpenGLView(window.get());
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    qbtest::runScene(scene);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    // The result is kept and asserted only after the director has its old view back, because a
    // failed ASSERT returns at once.
    const bool read = window->readPixels(rgba, w, h);
    // F11 fills the screen and switches back (one window per process: a second one in the
    // same X connection is not always granted).
    auto pressF11 = [&] {
        // Pushing and polling together makes each press take effect before the next check.
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&e);
        window->pollEvents();
    };
    EXPECT_FALSE(window->isFullscreen());
    pressF11();
    EXPECT_TRUE(window->isFullscreen());
    pressF11();
    EXPECT_FALSE(window->isFullscreen());
    // Back at its own size, with or without a window manager to put it back.
    window->pollEvents();
    EXPECT_EQ(window->getFrameSize(), Size(600, 600));
    director->setOpenGLView(testView.get());
    ASSERT_TRUE(read);
    // The offset of 2 picks the blue byte of the pixel.
    auto blue = [&](int x, int y) { return rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 2]; };
    EXPECT_EQ(blue(w / 2, h / 2), 255);
    EXPECT_EQ(blue(w / 2, 5), 0);  // the bar above the design area
}

}  // namespace
