// SPDX-License-Identifier: MIT
#include "engine/ui/Widget.h"

#include "engine/core/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"

namespace eng::ui {

namespace {

// The nearest page view above a widget, which takes over drags.
PageView* pageViewAbove(const Node* n) {
    // The walk starts at the parent, so a page view that is itself touched does not find itself.
    for (Node* p = n->getParent(); p; p = p->getParent())
        if (auto* pv = dynamic_cast<PageView*>(p)) return pv;
    return nullptr;
}

// A point clipped away by a clipping layout above the widget does not touch it.
bool insideClippingAncestors(const Node* n, const Vec2& worldPoint) {
    for (Node* p = n->getParent(); p; p = p->getParent()) {
        auto* layout = dynamic_cast<Layout*>(p);
        // The qualified call tests the layout's plain box, even if a subclass overrides hitTest.
        if (layout && layout->isClippingEnabled() && !layout->Widget::hitTest(worldPoint)) return false;
    }
    return true;
}

}  // namespace

Widget::Widget() { m_anchor = Vec2(0.5f, 0.5f); }

Widget::~Widget() {
    // The listener is missing when Node::init failed, because init creates it only after that
    // call.
    if (m_listener) Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener.get());
}

Widget* Widget::create() {
    auto* w = new Widget();
    if (!w->init()) {
        delete w;
        return nullptr;
    }
    w->autorelease();
    return w;
}

bool Widget::init() {
    if (!Node::init()) return false;
    m_listener = EventListenerTouchOneByOne::createFor(this, true);
    // Registered once; the dispatcher pauses it while the widget is off stage.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
    // Called from init and not from the constructor, so that a subclass's hook is reached. With
    // the default flags the style goes from NONE to NORMAL.
    updatePressState();
    return true;
}

void Widget::onEnter() { Node::onEnter(); }

void Widget::onExit() {
    m_highlighted = false;
    Node::onExit();
}

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Assigned directly and not through setHighlighted, so the press-state hook runs once for the
    // whole change.
    if (!enabled) m_highlighted = false;
    updatePressState();
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    updatePressState();
}

void Widget::setHighlighted(bool highlighted) {
    // A moving finger asks for the same state again and again; stopping here runs the hooks only
    // when it flips.
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    updatePressState();
}

void Widget::setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }

void Widget::setSwallowTouches(bool swallow) {
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const { return m_listener && m_listener->isSwallowTouches(); }

// The point is first brought into the widget's own space, so the box test still holds when the
// widget or a parent is moved or scaled.
bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, m_contentSize.width, m_contentSize.height).containsPoint(p);
}

void Widget::updatePressState() {
    // Disabled or not bright wins over highlighted, so a widget held down while it is disabled
    // changes look at once. There is no comparison with the old style: the hook runs on every
    // call.
    if (!m_enabled || !m_bright) {
        m_brightStyle = BrightStyle::NONE;
        onPressStateChangedToDisabled();
    } else if (m_highlighted) {
        m_brightStyle = BrightStyle::HIGHLIGHT;
        onPressStateChangedToPressed();
    } else {
        m_brightStyle = BrightStyle::NORMAL;
        onPressStateChangedToNormal();
    }
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!m_enabled || !m_touchEnabled || !isVisibleInTree()) return false;
    Vec2 p = touch->getLocation();
    // Refusing here leaves the touch unclaimed, with no highlight set and no callback run.
    if (!hitTest(p) || !insideClippingAncestors(this, p)) return false;
    RefPtr<Widget> keep(this);  // a callback may remove the widget
    setHighlighted(true);
    if (PageView* pv = pageViewAbove(this)) pv->interceptTouchEvent(TouchEventType::BEGAN, touch);
    if (m_touchCallback) m_touchCallback(this, TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    PageView* pv = pageViewAbove(this);
    if (pv) pv->interceptTouchEvent(TouchEventType::MOVED, touch);
    Vec2 p = touch->getLocation();
    // Read after the page view has handled this move, so the very move that starts a page drag
    // also drops the highlight.
    bool dragged = pv && pv->isDraggingPages();
    setHighlighted(!dragged && m_enabled && hitTest(p) && insideClippingAncestors(this, p));
    if (m_touchCallback) m_touchCallback(this, TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    PageView* pv = pageViewAbove(this);
    // Decided before the next two steps: setHighlighted clears the flag it reads, and the page
    // view may end its drag on ENDED.
    bool released = m_highlighted && !(pv && pv->isDraggingPages());
    setHighlighted(false);
    if (pv) pv->interceptTouchEvent(TouchEventType::ENDED, touch);
    // Released off the widget (or after dragging the pages) is a cancel, not a click.
    if (released) {
        // The touch callback hears ENDED before the click callback runs, and keep holds the widget
        // alive if the first one removes it.
        if (m_touchCallback) m_touchCallback(this, TouchEventType::ENDED);
        if (m_clickCallback) m_clickCallback(this);
    } else if (m_touchCallback) {
        m_touchCallback(this, TouchEventType::CANCELED);
    }
}

// Unlike a release, this path does not look at the highlight and never reports a click.
void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    setHighlighted(false);
    if (PageView* pv = pageViewAbove(this)) pv->interceptTouchEvent(TouchEventType::CANCELED, touch);
    if (m_touchCallback) m_touchCallback(this, TouchEventType::CANCELED);
}

}  // namespace eng::ui
