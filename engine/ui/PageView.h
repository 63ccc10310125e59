// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Layout.h"

namespace eng::ui {

// Horizontal pages of its own size; a drag moves them, a release turns to the nearest page
// (or the next one after a quick flick) and reports TURNING.
class PageView : public Layout {
public:
    enum class EventType { TURNING };
    using ccPageViewCallback = std::function<void(Ref*, EventType)>;
    static PageView* create();
    bool init() override;

    void addPage(Layout* page);
    void insertPage(Layout* page, int index);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    const std::vector<Layout*>& getPages() const { return m_pages; }
    Layout* getPage(ssize_t index) const;
    ssize_t getCurrentPageIndex() const { return m_current; }
    void setCurrentPageIndex(ssize_t index);  // at once, no event
    void scrollToPage(ssize_t index);         // animated; reports TURNING when it lands
    void addEventListener(const ccPageViewCallback& callback) { m_callback = callback; }
    void setContentSize(const Size& size) override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // Widgets on the pages hand their touches on here, so a drag that starts on a button
    // still turns the page.
    void interceptTouchEvent(Widget::TouchEventType type, Touch* touch);
    // True once a touch has moved far enough to drag the pages (it then clicks nothing).
    bool isDraggingPages() const { return m_dragging && m_pagesMoved; }

protected:
    PageView() = default;
    void layoutPages();
    void update(float dt);
    std::vector<Layout*> m_pages;  // children
    ssize_t m_current = 0;
    float m_offset = 0;  // current scroll, points (0 = page 0)
    float m_target = 0;
    bool m_scrolling = false, m_dragging = false;
    float m_dragStartOffset = 0;
    double m_dragStartTime = 0;  // game time, to tell a flick from a slow drag
    bool m_pagesMoved = false;
    ccPageViewCallback m_callback;
};

}  // namespace eng::ui
