// SPDX-License-Identifier: MIT
#include "engine/platform/Application.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/GLView.h"

namespace eng {

Application* Application::s_instance = nullptr;

Application::Application() { s_instance = this; }

Application::~Application() {
    if (s_instance == this) s_instance = nullptr;
}

Application* Application::getInstance() { return s_instance; }

void Application::enterBackground() {
    if (m_inBackground) return;
    m_inBackground = true;
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!m_inBackground) return;
    m_inBackground = false;
    applicationWillEnterForeground();
}

namespace {
// Sleeps until `deadline` (SDL ticks, ms) while handling window events as they come.
bool waitUntil(GLView* view, double deadline) {
    for (;;) {
        const double now = double(SDL_GetTicks64());
        if (now >= deadline) return view ? view->pollEvents() : true;
        const int left = std::max(1, int(std::ceil(deadline - now)));
        if (view) {
            if (!view->waitEvents(left)) return false;
        } else {
            SDL_Delay(Uint32(left));
        }
    }
}

// A stall longer than this (a debugger, a dragged window) is not made up for.
constexpr int kMaxFramesBehind = 4;
}  // namespace

// Every frame advances the game by exactly one animation interval; the loop keeps to the
// wall clock by sleeping until each frame is due (frames that draw nothing new present
// nothing, so an idle screen costs next to no time). In a browser the page's animation
// frames drive the same step: it runs each frame that is due and never sleeps.
struct Application::Loop {
    RunOptions options;
    long frame = 0;
    double due = 0;
};

bool Application::stepLoop(Loop& loop, bool paced) {
    Director* director = Director::getInstance();
    if (director->isEnding() || (loop.options.frames >= 0 && loop.frame >= loop.options.frames)) return false;
    RefPtr<GLView> view = director->getOpenGLView();
    if (view && !view->pollEvents()) return false;  // the window was closed
    if (m_inBackground || !director->isAnimating()) {
        // Nothing to draw: sleep on events instead of spinning.
        if (paced && view && !view->waitEvents(100)) return false;
        if (paced && !view) SDL_Delay(100);
        loop.due = double(SDL_GetTicks64());
        return true;
    }
    const double interval = std::max(director->getAnimationInterval(), 0.0);
    if (!paced && !loop.options.fastSteps && double(SDL_GetTicks64()) < loop.due) return true;  // not due yet
    if (loop.options.beforeFrame) loop.options.beforeFrame(loop.frame);
    director->stepFrame(float(interval));
    ++loop.frame;
    if (!loop.options.fastSteps) {
        loop.due += interval * 1000.0;
        const double now = double(SDL_GetTicks64());
        if (now - loop.due > kMaxFramesBehind * interval * 1000.0) loop.due = now;
        if (paced && !waitUntil(director->getOpenGLView(), loop.due)) return false;
    }
    return true;
}

int Application::finishLoop(const Loop& loop) {
    Director* director = Director::getInstance();
    if (!loop.options.screenshot.empty()) {
        GLView* view = director->getOpenGLView();
        if (!view || !view->saveScreenshot(loop.options.screenshot)) {
            warn("Application: no screenshot written to '%s'", loop.options.screenshot.c_str());
            return 1;  // asked for and not delivered: not a normal end
        }
    }
    return 0;
}

int Application::run(const RunOptions& options) {
    initGLContextAttrs();
    if (!applicationDidFinishLaunching()) {
        warn("Application: start-up failed");
        return 1;
    }
    // Lives as long as the loop: in a browser, run() hands the loop to the page and never
    // returns, and nothing on this stack survives that.
    auto loop = std::make_unique<Loop>(Loop{options, 0, double(SDL_GetTicks64())});
#ifdef __EMSCRIPTEN__
    emscripten_set_main_loop_arg(
        [](void* arg) {
            auto* l = static_cast<Loop*>(arg);
            if (!getInstance()->stepLoop(*l, false)) {
                emscripten_cancel_main_loop();
                const int code = getInstance()->finishLoop(*l);
                if (l->options.onEnd) l->options.onEnd(code);
            }
        },
        loop.release(), 0, true);
    return 0;  // not reached
#else
    while (stepLoop(*loop, true)) {
    }
    return finishLoop(*loop);
#endif
}

}  // namespace eng
