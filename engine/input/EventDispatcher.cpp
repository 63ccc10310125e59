// SPDX-License-Identifier: MIT
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

namespace eng {

// Keeps one list of registered listeners and offers them touches, keys and wheel turns in priority
// order. An input call takes a freshly sorted snapshot, so handlers may add or remove listeners
// while it runs; each listener is checked again just before its callback. Touches also carry state
// between calls: a begin stores a shared Touch under its id and records which listeners claimed
// it, and later moves and the end go to those claimants alone. A begin must therefore come before
// any other phase of the same id.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new (std::nothrow) EventListenerTouchOneByOne();
    if (l) l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new (std::nothrow) EventListenerKeyboard();
    if (l) l->autorelease();
    return l;
}

EventListenerMouse* EventListenerMouse::create() {
    auto* l = new (std::nothrow) EventListenerMouse();
    if (l) l->autorelease();
    return l;
}

namespace {
// Draw order of every node in the tree: a higher number is drawn later, so on top.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // The two loops below split the children at z-order 0, which works only on a sorted list. A
    // node with children at z -1 and 0 gives the first child 0, itself 1 and the second child 2.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}
}  // namespace

// Adds a listener ranked by where its node is drawn. One that is already registered is ignored, so
// it has one node at most and one matching release on removal. The node itself is not retained. On
// a node that is not running the listener starts paused and is not asked until
// resumeEventListenersForTarget clears that.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->m_registered) return;
    listener->retain();
    listener->m_node = node;
    listener->m_sceneGraph = true;
    listener->m_fixedPriority = 0;
    listener->m_paused = !node->isRunning();
    listener->m_registered = true;
    m_listeners.push_back(listener);
}

// With no node, the listener starts unpaused, and isAskable skips the running and visibility tests
// for it.
void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || listener->m_registered) return;
    listener->retain();
    listener->m_node = nullptr;
    listener->m_sceneGraph = false;
    listener->m_fixedPriority = priority;
    listener->m_paused = false;
    listener->m_registered = true;
    m_listeners.push_back(listener);
}

// Removal takes the listener out at once; a dispatch in progress holds its own references.
void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) return;
    m_listeners.erase(it);
    // A dispatch in progress may still hold this listener in its snapshot; the cleared flag is
    // what makes it pass the listener over.
    listener->m_registered = false;
    listener->m_node = nullptr;
    // Released last, since this may destroy the listener and the fields above must be written
    // before that.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Collected first, because removeEventListener erases from m_listeners and would upset a loop
    // running over it.
    std::vector<EventListener*> doomed;
    for (EventListener* l : m_listeners)
        if (l->m_node == node) doomed.push_back(l);
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all = m_listeners;
    for (EventListener* l : all) removeEventListener(l);
    // With the touches forgotten, a later move or end under an old id finds no entry and is
    // dropped.
    m_touches.clear();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node) {
    for (EventListener* l : m_listeners)
        if (l->m_node == node) l->m_paused = true;
}

void EventDispatcher::resumeEventListenersForTarget(Node* node) {
    for (EventListener* l : m_listeners)
        if (l->m_node == node) l->m_paused = false;
}

// The four touch entry points differ only in the phase; dispatch does the work for all of them.
void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location) { dispatch(Phase::BEGAN, id, location); }
void EventDispatcher::dispatchTouchMoved(int id, const Vec2& location) { dispatch(Phase::MOVED, id, location); }
void EventDispatcher::dispatchTouchEnded(int id, const Vec2& location) { dispatch(Phase::ENDED, id, location); }
void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location) { dispatch(Phase::CANCELLED, id, location); }

void EventDispatcher::dispatchKeyPressed(KeyCode key) {
    ++m_dispatching;
    EventKeyboard event(key);
    // The list is fixed before the first handler runs, so a listener added by a handler first
    // hears the next key press.
    for (const RefPtr<EventListener>& ref : orderedListeners()) {
        auto* l = dynamic_cast<EventListenerKeyboard*>(ref.get());
        // Tested for each listener in turn, since an earlier handler may have removed, disabled or
        // paused this one.
        if (!l || !isAskable(l) || !l->onKeyPressed) continue;
        RefPtr<Node> keepNode(l->m_node);  // a handler may remove its own node
        l->onKeyPressed(key, &event);
        if (event.isStopped()) break;
    }
    --m_dispatching;
}

void EventDispatcher::dispatchMouseScroll(const Vec2& location, float delta) {
    ++m_dispatching;
    Event event(Event::Type::MOUSE);
    for (const RefPtr<EventListener>& ref : orderedListeners()) {
        auto* l = dynamic_cast<EventListenerMouse*>(ref.get());
        if (!l || !isAskable(l) || !l->onMouseScroll) continue;
        RefPtr<Node> keepNode(l->m_node);  // a handler may remove its own node
        l->onMouseScroll(location, delta, &event);
        if (event.isStopped()) break;
    }
    --m_dispatching;
}

// Decides whether a listener may be offered new input. Scene-graph listeners also need a running
// node that is visible along with its ancestors; fixed-priority ones need only be registered,
// enabled and unpaused.
bool EventDispatcher::isAskable(const EventListener* l) const {
    if (!l->m_registered || !l->m_enabled || l->m_paused) return false;
    if (!l->m_sceneGraph) return true;
    const Node* n = l->m_node;
    return n && n->isRunning() && n->isVisibleInTree();
}

// Fixed priorities below zero, then the scene graph from the top-most node down, then the
// remaining fixed priorities; ties keep the order of registration.
std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners() const {
    std::unordered_map<const Node*, int> drawOrder;
    int next = 0;
    if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawOrder(scene, drawOrder, next);
    // Ranks compare by group first, then by the number within it. A fixed -5, nodes drawn 0th and
    // 3rd and a fixed 2 become (0,-5), (1,0), (1,-3) and (2,2), so the node drawn 3rd is asked
    // before the one drawn 0th. A node outside the running scene gets (1,1), behind every drawn
    // node.
    auto rank = [&](const EventListener* l) -> std::pair<int, int> {
        if (!l->m_sceneGraph) return {l->m_fixedPriority < 0 ? 0 : 2, l->m_fixedPriority};
        auto it = drawOrder.find(l->m_node);
        return {1, it == drawOrder.end() ? 1 : -it->second};
    };
    // Sorting a copy leaves m_listeners in registration order, which the stable sort relies on for
    // ties.
    std::vector<EventListener*> sorted = m_listeners;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const EventListener* a, const EventListener* b) { return rank(a) < rank(b); });
    return std::vector<RefPtr<EventListener>>(sorted.begin(), sorted.end());
}

void EventDispatcher::dispatch(Phase phase, int id, const Vec2& location) {
    RefPtr<Touch> touch;
    auto found = m_touches.find(id);
    if (phase == Phase::BEGAN) {
        touch = new Touch(id, location);
        touch->release();  // the RefPtr holds the only reference
        m_touches[id] = touch;
        // A new touch under an old id ends the old one's claims.
        for (EventListener* l : m_listeners)
            if (auto* t = dynamic_cast<EventListenerTouchOneByOne*>(l))
                t->m_claimed.erase(std::remove(t->m_claimed.begin(), t->m_claimed.end(), id), t->m_claimed.end());
    } else {
        if (found == m_touches.end()) return;  // never began (or already ended)
        touch = found->second;
        // Ends and cancels move the touch too, so its delta is taken from the last reported point:
        // a begin at (10,10) followed by a move to (15,10) gives (5,0).
        touch->moveTo(location);
        // Forgotten before the handlers run; the local RefPtr keeps the Touch alive until they are
        // done.
        if (phase == Phase::ENDED || phase == Phase::CANCELLED) m_touches.erase(found);
    }

    ++m_dispatching;
    EventTouch event(phase);
    for (const RefPtr<EventListener>& ref : orderedListeners()) {
        auto* l = dynamic_cast<EventListenerTouchOneByOne*>(ref.get());
        if (!l || !l->m_registered) continue;
        RefPtr<Node> keepNode(l->m_node);  // a handler may remove its own node
        if (phase == Phase::BEGAN) {
            if (!isAskable(l) || !l->onTouchBegan) continue;
            // Refusing the touch passes it on to the next listener, unless the handler also
            // stopped the event.
            if (!l->onTouchBegan(touch.get(), &event)) {
                if (event.isStopped()) break;
                continue;
            }
            // The claim lets this listener find the touch again in later phases, whatever its
            // place in the order is by then.
            l->m_claimed.push_back(id);
            if (l->m_swallow || event.isStopped()) break;
            continue;
        }
        auto claim = std::find(l->m_claimed.begin(), l->m_claimed.end(), id);
        if (claim == l->m_claimed.end()) continue;
        // Dropped before the callback and even when the listener cannot be reached, so no claim
        // outlives its touch.
        if (phase != Phase::MOVED) l->m_claimed.erase(claim);
        // A claimant hears the rest of its touch even when hidden meanwhile, but not once
        // its node has left the stage.
        const bool reachable = l->m_registered && l->m_enabled && !l->m_paused &&
                               (!l->m_sceneGraph || (l->m_node && l->m_node->isRunning()));
        if (reachable) {
            if (phase == Phase::MOVED && l->onTouchMoved) l->onTouchMoved(touch.get(), &event);
            if (phase == Phase::ENDED && l->onTouchEnded) l->onTouchEnded(touch.get(), &event);
            if (phase == Phase::CANCELLED && l->onTouchCancelled) l->onTouchCancelled(touch.get(), &event);
        }
        if (l->m_swallow || event.isStopped()) break;
    }
    --m_dispatching;
    // A touch dispatch started from inside a handler ends with the count above zero and leaves the
    // flush to an outer one, so nodes are not flushed while an outer loop is still using them.
    if (m_dispatching == 0) Node::flushPendingRemovals();
}

}  // namespace eng
