// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

// Owns the running scene, the scheduler, the action manager and the event dispatcher.
// One frame (stepFrame): carry out pending removals, apply a pending scene replacement,
// tick timers then actions, carry out the removals they asked for,
// update audio, draw, drain the autorelease pool. Input is delivered by the caller
// (GLView::pollEvents or a test) before the frame.
class Director {
public:
    static Director* getInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view.get(); }

    void runWithScene(Scene* scene);
    // Takes effect at the next frame; getRunningScene() returns the old scene until then.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_running.get(); }

    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double getAnimationInterval() const { return m_interval; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool isDisplayStats() const { return m_displayStats; }
    // The frame loop: while stopped, Application::run delivers events but steps no frames.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    Size getWinSize() const;          // design size
    Size getWinSizeInPixels() const;  // equals the design size (content scale 1)
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_dispatcher.get(); }
    TextureCache* getTextureCache() const;

    void stepFrame(float dt);
    uint64_t getTotalFrames() const { return m_frames; }
    double getGameTime() const { return m_gameTime; }

    // Draws the running scene to the view without advancing time.
    void drawScene();
    // Drops the scene, timers, actions, listeners and caches: a fresh director for tests.
    void reset();

    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

private:
    Director();
    void applyNextScene();
    RefPtr<GLView> m_view;
    RefPtr<Scene> m_running, m_next;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_dispatcher;
    double m_interval = 1.0 / 60;
    bool m_displayStats = false;
    bool m_animating = true;
    bool m_ending = false;
    uint64_t m_frames = 0;
    double m_gameTime = 0;
};

}  // namespace eng
