// SPDX-License-Identifier: MIT
#include "engine/core/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "engine/platform/GLView.h"
#include "engine/sched/Scheduler.h"

namespace eng {

// Drives the game frame by frame around one running scene. A first scene is entered at once, while
// a later one waits in m_next until stepFrame swaps it in, ahead of that frame's timers, actions
// and drawing. Without a view, sizes come from the default view options and drawing does nothing,
// yet time still advances.
Director* Director::getInstance() {
    static Director* instance = new Director();  // lives for the whole process
    return instance;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_dispatcher(std::make_unique<EventDispatcher>()) {}

void Director::setOpenGLView(GLView* view) { m_view = view; }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (m_running) {
        replaceScene(scene);
        return;
    }
    m_running = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!m_running) {
        runWithScene(scene);
        return;
    }
    // A second call before the next frame overwrites this, so only the last scene asked for is
    // entered.
    m_next = scene;
}

namespace {
Size fallbackDesignSize() {
    const GLViewOptions& o = GLView::getDefaultOptions();
    return Size(float(o.frameWidth), float(o.frameHeight));
}
}  // namespace

Size Director::getWinSize() const { return m_view ? m_view->getDesignResolutionSize() : fallbackDesignSize(); }
Size Director::getWinSizeInPixels() const { return getWinSize(); }
Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : fallbackDesignSize(); }
Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2::ZERO; }

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

void Director::stepFrame(float dt) {
    Node::flushPendingRemovals();  // asked for between frames
    if (m_next) applyNextScene();
    ++m_frames;
    m_gameTime += dt;
    sys::advanceClock(dt);
    m_scheduler->update(dt);
    m_actionManager->update(dt);
    AudioEngine::update(dt);
    Node::flushPendingRemovals();  // asked for by timers and actions: gone before the draw
    drawScene();
    // Drained last, so objects put in the pool during this frame stay there until the draw is
    // over.
    AutoreleasePool::getInstance()->clear();
}

// The old scene leaves and is let go before the new one enters, so what the old screen
// loaded is released first.
void Director::applyNextScene() {
    // The request is taken out of m_next before any callback runs. A replaceScene called from
    // onExit or onEnter is therefore kept for the next frame and not wiped here.
    RefPtr<Scene> next = m_next;
    m_next.reset();
    // Replacing the running scene with itself does nothing: it neither exits nor enters again.
    if (next.get() == m_running.get()) return;
    if (m_running) {
        m_running->onExit();
        m_running->cleanup();
    }
    m_running = next;
    next.reset();
    m_running->onEnter();
    m_running->onEnterTransitionDidFinish();
}

void Director::drawScene() {
    if (!m_view) return;
    // A local reference, so the view lasts until endFrame even if a node swaps the director's view
    // while being visited.
    RefPtr<GLView> view = m_view;
    view->beginFrame();
    if (m_running) m_running->visit(view->getRenderer(), DrawState());
    view->endFrame();
}

void Director::reset() {
    Node::flushPendingRemovals();
    // The local reference keeps the scene alive through onExit and cleanup, while getRunningScene
    // already returns null. It is let go before the timers, actions, listeners and caches are
    // emptied. The view, the animation interval and the stats flag keep their values.
    RefPtr<Scene> old = m_running;
    m_running.reset();
    m_next.reset();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    old.reset();
    m_scheduler->unscheduleAll();
    m_actionManager->removeAllActions();
    m_dispatcher->removeAllEventListeners();
    AutoreleasePool::getInstance()->clear();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    m_frames = 0;
    m_gameTime = 0;
    m_animating = true;
    m_ending = false;
}

}  // namespace eng
