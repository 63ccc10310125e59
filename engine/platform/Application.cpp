// SPDX-License-Identifier: MIT
#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
// nothing, so an idle screen costs next to no time).
int Application::run(const RunOptions& options) {
    initGLContextAttrs();
    if (!applicationDidFinishLaunching()) {
        warn("Application: start-up failed");
        return 1;
    }
    Director* director = Director::getInstance();
    long frame = 0;
    double due = double(SDL_GetTicks64());
    while (!director->isEnding() && (options.frames < 0 || frame < options.frames)) {
        RefPtr<GLView> view = director->getOpenGLView();
        if (view && !view->pollEvents()) break;  // the window was closed
        if (m_inBackground || !director->isAnimating()) {
            // Nothing to draw: sleep on events instead of spinning.
            if (view && !view->waitEvents(100)) break;
            if (!view) SDL_Delay(100);
            due = double(SDL_GetTicks64());
            continue;
        }
        if (options.beforeFrame) options.beforeFrame(frame);
        const double interval = std::max(director->getAnimationInterval(), 0.0);
        director->stepFrame(float(interval));
        ++frame;
        if (!options.fastSteps) {
            due += interval * 1000.0;
            const double now = double(SDL_GetTicks64());
            if (now - due > kMaxFramesBehind * interval * 1000.0) due = now;
            if (!waitUntil(director->getOpenGLView(), due)) break;
        }
    }
    if (!options.screenshot.empty()) {
        GLView* view = director->getOpenGLView();
        if (!view || !view->saveScreenshot(options.screenshot)) {
            warn("Application: no screenshot written to '%s'", options.screenshot.c_str());
            return 1;  // asked for and not delivered: not a normal end
        }
    }
    return 0;
}

}  // namespace eng
