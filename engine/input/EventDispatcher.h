// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace eng {

class Node;

class EventListener : public Ref {
public:
    void setEnabled(bool e) { m_enabled = e; }
    bool isEnabled() const { return m_enabled; }
    Node* getAssociatedNode() const { return m_node; }

protected:
    friend class EventDispatcher;
    bool m_enabled = true;
    Node* m_node = nullptr;  // observed; the listener is removed when the node dies
    int m_fixedPriority = 0;
    bool m_sceneGraph = false;  // ordered by its node's place in the drawn tree
    bool m_paused = false;      // its node is paused
    bool m_registered = false;
};

// One touch at a time: a listener whose onTouchBegan returns true claims the touch and
// receives its moves and its end. A swallowing listener that claimed a touch keeps it from
// the listeners below it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    // A listener whose four callbacks go to the handler's onTouchBegan, onTouchMoved,
    // onTouchEnded and onTouchCancelled (virtual there, so overrides receive them).
    template <class Handler>
    static EventListenerTouchOneByOne* createFor(Handler* handler, bool swallow) {
        EventListenerTouchOneByOne* l = create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [handler](Touch* t, Event* e) { return handler->onTouchBegan(t, e); };
        l->onTouchMoved = [handler](Touch* t, Event* e) { handler->onTouchMoved(t, e); };
        l->onTouchEnded = [handler](Touch* t, Event* e) { handler->onTouchEnded(t, e); };
        l->onTouchCancelled = [handler](Touch* t, Event* e) { handler->onTouchCancelled(t, e); };
        return l;
    }
    void setSwallowTouches(bool s) { m_swallow = s; }
    bool isSwallowTouches() const { return m_swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    bool m_swallow = false;
    std::vector<int> m_claimed;  // touch ids
};

// Key presses (no repeats). Every listener hears a press until one stops its propagation.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(KeyCode, Event*)> onKeyPressed;
};

// Mouse wheel turns at a design point; delta > 0 turns away from the user ("up").
// Every listener hears a turn until one stops its propagation.
class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();
    std::function<void(const Vec2& location, float delta, Event*)> onMouseScroll;
};

// Scene-graph priority: the listener of the node drawn on top is asked first. Listeners of
// nodes that are not in the running scene, or not visible (themselves or an ancestor), are
// skipped. Fixed-priority listeners (lower first) come before scene-graph ones for
// priorities < 0 and after them otherwise.
class EventDispatcher {
public:
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node);
    void resumeEventListenersForTarget(Node* node);
    size_t getListenerCount() const { return m_listeners.size(); }

    // Input entry points (the window back end and tests call these); design coordinates.
    void dispatchTouchBegan(int id, const Vec2& location);
    void dispatchTouchMoved(int id, const Vec2& location);
    void dispatchTouchEnded(int id, const Vec2& location);
    void dispatchTouchCancelled(int id, const Vec2& location);
    void dispatchMouseScroll(const Vec2& location, float delta);
    void dispatchKeyPressed(KeyCode key);

private:
    using Phase = EventTouch::EventCode;
    std::vector<RefPtr<EventListener>> orderedListeners() const;
    void dispatch(Phase phase, int id, const Vec2& location);
    bool isAskable(const EventListener* l) const;

    std::vector<EventListener*> m_listeners;  // retained
    std::map<int, RefPtr<Touch>> m_touches;
    int m_dispatching = 0;
};

}  // namespace eng
