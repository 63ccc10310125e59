#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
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
bool waitUntil(GLView* view, Uint64 deadline) {
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= deadline) return view ? view->pollEvents() : true;
        const int left = int(deadline - now);
        if (view) {
            if (!view->waitEvents(left)) return false;
        } else {
            SDL_Delay(Uint32(left));
        }
    }
}
}  // namespace

int Application::run(const RunOptions& options) {
    initGLContextAttrs();
    if (!applicationDidFinishLaunching()) {
        log("Application: start-up failed");
        return 1;
    }
    Director* director = Director::getInstance();
    long frame = 0;
    Uint64 last = SDL_GetTicks64();
    while (!director->isEnding() && (options.frames < 0 || frame < options.frames)) {
        RefPtr<GLView> view = director->getOpenGLView();
        if (view && !view->pollEvents()) break;  // the window was closed
        if (m_inBackground || !director->isAnimating()) {
            // Nothing to draw: sleep on events instead of spinning.
            if (view && !view->waitEvents(100)) break;
            if (!view) SDL_Delay(100);
            last = SDL_GetTicks64();
            continue;
        }
        if (options.beforeFrame) options.beforeFrame(frame);
        const double interval = director->getAnimationInterval();
        float dt = float(interval);
        if (!options.fastSteps) {
            const Uint64 now = SDL_GetTicks64();
            // Measured time, but a long stall (a debugger, a dragged window) is one frame.
            dt = float(std::clamp(double(now - last) / 1000.0, 0.0, std::max(interval * 4, 0.25)));
            last = now;
        }
        director->stepFrame(dt);
        ++frame;
        if (!options.fastSteps) {
            const Uint64 deadline = last + Uint64(std::max(interval, 0.0) * 1000.0);
            if (!waitUntil(director->getOpenGLView(), deadline)) break;
        }
    }
    if (!options.screenshot.empty()) {
        GLView* view = director->getOpenGLView();
        if (!view || !view->saveScreenshot(options.screenshot)) {
            log("Application: no screenshot written to '%s'", options.screenshot.c_str());
            return 1;  // asked for and not delivered: not a normal end
        }
    }
    return 0;
}

}  // namespace eng
