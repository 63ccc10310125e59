// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Node.h"

namespace eng::ui {

// Base of the UI controls. A touch-enabled widget claims touches that begin inside its
// box (when visible and enabled), reports the four phases to its listener and follows the
// press state: pressed while the finger is on it, normal when it leaves or is released.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class TextureResType { LOCAL = 0, PLIST = 1 };
    enum class BrightStyle { NONE = -1, NORMAL, HIGHLIGHT };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    ~Widget() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void addTouchEventListener(const ccWidgetTouchCallback& callback) { m_touchCallback = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { m_clickCallback = callback; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // The unify-size setting: content size follows the pictures.
    void setUnifySizeEnabled(bool e) { m_unifySize = e; }
    bool isUnifySizeEnabled() const { return m_unifySize; }
    void ignoreContentAdaptWithSize(bool ignore) { m_ignoreSize = ignore; }

    // True when the design point lies in the widget's box (edges included).
    virtual bool hitTest(const Vec2& worldPoint) const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    Widget();
    // Press-state hooks.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    void updatePressState();

    ccWidgetTouchCallback m_touchCallback;
    ccWidgetClickCallback m_clickCallback;
    RefPtr<EventListenerTouchOneByOne> m_listener;
    bool m_enabled = true, m_bright = true, m_highlighted = false, m_touchEnabled = false;
    bool m_unifySize = false, m_ignoreSize = true;
    BrightStyle m_brightStyle = BrightStyle::NONE;
};

}  // namespace eng::ui
