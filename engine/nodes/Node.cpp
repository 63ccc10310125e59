// SPDX-License-Identifier: MIT
#include "engine/nodes/Node.h"

// [SECTION] creation and stage hooks
// [SECTION] transform
// [SECTION] tree
// [SECTION] actions and timers
// [SECTION] drawing

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/sched/Scheduler.h"

namespace eng {

namespace {
// Implements the tree of nodes: parents retain children, hooks carry entering and leaving down the
// tree, and visit draws it in z-order. Timers, actions and event listeners live in the director's
// managers, keyed by node, so a node pauses, resumes and drops them by passing itself. m_running
// ties the parts together: it decides whether addChild enters a child at once and whether new
// timers and actions start paused. Hooks may change the tree, so the hook walks use retained
// copies of the child list. The arrival counter here is shared by all nodes and breaks ties
// between equal z-orders.
unsigned s_nextArrival = 0;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

// A snapshot of the children, retained, so hooks may change the tree while it is walked.
std::vector<RefPtr<Node>> retainedCopy(const std::vector<Node*>& children) {
    return std::vector<RefPtr<Node>>(children.begin(), children.end());
}
}  // namespace

// ---------------------------------------------------------------------------------------
// [SECTION] creation and stage hooks

Node::Node() : m_orderOfArrival(s_nextArrival++) {}

Node* Node::create() {
    auto* n = new (std::nothrow) Node();
    if (n && n->init()) {
        n->autorelease();
        return n;
    }
    delete n;
    return nullptr;
}

// The managers refer to this node as a target, so it is taken out of them before its memory goes.
// A child may survive through another reference, so its parent pointer is cleared before the
// release; otherwise it would point at a dead node.
Node::~Node() {
    Director* d = Director::getInstance();
    d->getActionManager()->removeAllActionsFromTarget(this);
    d->getScheduler()->unscheduleAllForTarget(this);
    d->getEventDispatcher()->removeEventListenersForTarget(this);
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
}

bool Node::init() { return true; }

void Node::onEnter() {
    // Set before the children are walked, so a child that a hook adds meanwhile is entered by
    // addChild. Such a child is not in the copy, and would otherwise be missed.
    m_running = true;
    resume();
    // The copy can be out of date: an earlier sibling's hook may have removed this child or
    // already caused it to enter. The test skips both, so onEnter does not run twice.
    for (auto& child : retainedCopy(m_children))
        if (child->m_parent == this && !child->m_running) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (auto& child : retainedCopy(m_children))
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    pause();
    // Cleared before the walk, so a child added by an exit hook is not entered under a node that
    // is leaving.
    m_running = false;
    for (auto& child : retainedCopy(m_children))
        if (child->m_parent == this && child->m_running) child->onExit();
}

// Leaves m_running and the parent links alone. removeChild calls it after onExit; with cleanup
// off, timers and actions stay paused and go on at the next onEnter.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto& child : retainedCopy(m_children)) child->cleanup();
}

// ---------------------------------------------------------------------------------------
// [SECTION] transform

void Node::setPosition(const Vec2& p) { m_position = p; }
void Node::setAnchorPoint(const Vec2& a) { m_anchor = a; }
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) { m_ignoreAnchor = ignore; }
void Node::setContentSize(const Size& s) { m_contentSize = s; }
void Node::setScale(float s) { m_scaleX = m_scaleY = s; }
void Node::setScaleX(float s) { m_scaleX = s; }
void Node::setScaleY(float s) { m_scaleY = s; }
void Node::setRotation(float degreesClockwise) { m_rotation = degreesClockwise; }

// Scale and rotation turn about the anchor; the anchor sits at the position (or, when the
// anchor is ignored, the lower-left corner does).
AffineTransform Node::getNodeToParentTransform() const {
    const float rad = m_rotation * float(M_PI) / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vec2 ap = getAnchorPointInPoints();
    AffineTransform t;
    // Clockwise in a y-up space: (1,0) turns towards (0,-1).
    t.a = cs * m_scaleX;
    t.b = -sn * m_scaleX;
    t.c = sn * m_scaleY;
    t.d = cs * m_scaleY;
    // Example with position (200,100), size 100x50, anchor (0.5,0.5), scale 2 and no rotation: the
    // anchor offset is (50,25), so tx = 200 - 2*50 = 100 and ty = 100 - 2*25 = 50, and the anchor
    // lands back on (200,100). With the anchor ignored the pivot is (250,125), so the corner sits
    // at the position only while the node is unscaled and unrotated.
    const Vec2 pivot = m_ignoreAnchor ? m_position + ap : m_position;
    t.tx = pivot.x - (t.a * ap.x + t.c * ap.y);
    t.ty = pivot.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through this node's transform first and
    // the root's last. The root's own transform is included.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Shifts the origin from the lower-left corner to the anchor: in a 100x50 node anchored at its
    // middle, node point (60,25) becomes (10,0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const { return getNodeToParentTransform().applyToBox(Rect(Vec2::ZERO, m_contentSize)); }

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return true;
}

// ---------------------------------------------------------------------------------------
// [SECTION] tree

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

// The shorter overloads fill what is missing from the child itself, so its earlier z-order and tag
// are kept. They test for null because they read the child before the tag overload can reject it.
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->m_tag : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    if (child->m_parent) {
        log("Node::addChild: child already has a parent");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child");
        return;
    }
    child->retain();
    child->m_tag = tag;
    child->m_localZOrder = localZOrder;
    // A fresh number puts the child after its siblings of equal z-order, even if it was created
    // before them.
    child->m_orderOfArrival = s_nextArrival++;
    child->m_parent = this;
    m_children.push_back(child);
    m_childrenDirty = true;
    // Runs last, when parent, tag and list entry are all in place for the hooks to see. Under a
    // parent that is not running, the child waits for the parent's own onEnter.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    addChild(child, localZOrder, child ? child->m_tag : INVALID_TAG);
    // The parent test keeps a child refused because it belongs elsewhere from being renamed. The
    // name is set after the add, so an onEnter triggered by the add still sees the old one.
    if (child && child->m_parent == this) child->m_name = name;
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->m_parent != this) return;
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end()) return;
    RefPtr<Node> keep(child);  // the hooks below may drop other references
    // Exit and cleanup run while the parent link is still set, so overrides can still use
    // getParent and getScene.
    if (child->m_running) child->onExit();
    if (cleanupChild) child->cleanup();
    it = std::find(m_children.begin(), m_children.end(), child);  // hooks may change the list
    if (it != m_children.end()) m_children.erase(it);
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanupChild);
}

void Node::removeChildByName(const std::string& name, bool cleanupChild) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanupChild);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanupChildren) {
    // Goes through removeChild so that each child gets its hooks. A child that an earlier hook
    // already took away fails the parent test there and is skipped; one added meanwhile is not in
    // the copy and stays.
    for (auto& child : retainedCopy(m_children)) removeChild(child.get(), cleanupChildren);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

namespace {
std::vector<RefPtr<Node>>& pendingRemovals() {
    static std::vector<RefPtr<Node>> pending;
    return pending;
}
}  // namespace

void Node::removeFromParentLater() {
    std::vector<RefPtr<Node>>& pending = pendingRemovals();
    const auto same = [this](const RefPtr<Node>& n) { return n.get() == this; };
    // Asking twice queues the node once. The queue entry is a counted reference, which is what
    // keeps the node alive until the flush.
    if (std::none_of(pending.begin(), pending.end(), same)) pending.emplace_back(this);
}

void Node::flushPendingRemovals() {
    // A removal's exit hooks may ask for more removals: those run in the same flush.
    while (!pendingRemovals().empty()) {
        std::vector<RefPtr<Node>> batch;
        // The swap empties the shared queue before any hook runs, so a hook that queues another
        // node does not grow the vector being walked. A node that has lost its parent by now is
        // simply let go.
        batch.swap(pendingRemovals());
        for (const RefPtr<Node>& node : batch) node->removeFromParent();
    }
}

void Node::removeFromParentAndCleanup(bool cleanupThis) {
    if (m_parent) m_parent->removeChild(this, cleanupThis);
}

Node* Node::getChildByTag(int tag) const {
    // Returns the first match in the current list order, which sorting can change. INVALID_TAG is
    // compared like any other value and finds the first child without a tag.
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

Node* Node::findDescendantByName(const std::string& name) const {
    for (Node* c : m_children) {
        if (c->m_name == name) return c;
        // A match deep under the first child wins over a second child that matches directly. The
        // starting node itself is not tested.
        if (Node* d = c->findDescendantByName(name)) return d;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    // Null when the topmost node is not a Scene, as in a subtree that has not been attached yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZOrder(int z) {
    if (m_localZOrder == z) return;
    // Keeps the arrival number, so among equals the node takes its place by age; reorderChild
    // hands out a new number and puts the child last among them.
    m_localZOrder = z;
    if (m_parent) m_parent->m_childrenDirty = true;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->m_parent != this) return;
    child->m_orderOfArrival = s_nextArrival++;
    child->m_localZOrder = localZOrder;
    m_childrenDirty = true;
}

void Node::sortAllChildren() {
    if (!m_childrenDirty) return;
    // Z-order and arrival pairs (0,5), (-1,7), (0,2) become (-1,7), (0,2), (0,5). Erasing a child
    // keeps the order, so removal does not need to set the dirty flag.
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* l, const Node* r) {
        if (l->m_localZOrder != r->m_localZOrder) return l->m_localZOrder < r->m_localZOrder;
        return l->m_orderOfArrival < r->m_orderOfArrival;
    });
    m_childrenDirty = false;
}

// ---------------------------------------------------------------------------------------
// [SECTION] actions and timers

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // On a node that is not running the action is added paused; the resume in onEnter starts it.
    actionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { actionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return actionManager()->getNumberOfRunningActionsInTarget(this); }

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // The node outlives its own callback even if the callback removes it from the tree.
    auto guarded = [this, callback](float dt) {
        RefPtr<Node> keep(this);
        callback(dt);
    };
    // Starts paused when the node is off stage, just as actions do, and onEnter resumes it.
    scheduler()->schedule(guarded, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

// Also stops delivery to event listeners bound to this node. Children are not touched; onExit
// reaches them by its own walk.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

// ---------------------------------------------------------------------------------------
// [SECTION] drawing

DrawState Node::childState(const DrawState& parentState) const {
    DrawState s;
    s.toWorld = parentState.toWorld.concat(getNodeToParentTransform());
    // Adding 127 rounds to the nearest value instead of down: 150 under 100 gives 15127 / 255 =
    // 59, where plain division gives 58. Full opacity on either side leaves the other unchanged.
    s.opacity = uint8_t((unsigned(m_opacity) * parentState.opacity + 127) / 255);
    s.color = Color3B(uint8_t((unsigned(m_color.r) * parentState.color.r + 127) / 255),
                      uint8_t((unsigned(m_color.g) * parentState.color.g + 127) / 255),
                      uint8_t((unsigned(m_color.b) * parentState.color.b + 127) / 255));
    return s;
}

// Children below zero, then the node, then the rest. What the children receive carries
// this node's opacity and colour only where cascading is on.
void Node::visit(Renderer* renderer, const DrawState& parentState) {
    if (!m_visible) return;
    const DrawState mine = childState(parentState);
    DrawState down = mine;
    // Resetting to full opacity cuts off the ancestors' share as well as this node's, since both
    // are already multiplied into the state. White does the same for colour, which is the default
    // case.
    if (!m_cascadeOpacity) down.opacity = 255;
    if (!m_cascadeColor) down.color = Color3B::WHITE;
    // Has to come before the loops: the first one stops at the first child that is not below zero
    // and relies on the negative ones being in front.
    sortAllChildren();
    RefPtr<Node> keep(this);
    size_t i = 0;
    // Uses an index and reads the size on each step, because drawing code may alter the list and
    // would invalidate iterators. Children at -1, 0 and 2 draw as -1, this node, 0, 2, so a child
    // at zero covers its parent.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) m_children[i]->visit(renderer, down);
    draw(renderer, mine);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, down);
}

void Node::draw(Renderer*, const DrawState&) {}

}  // namespace eng
