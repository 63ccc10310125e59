// SPDX-License-Identifier: MIT
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"

namespace eng::ui {

namespace {

// Places pages side by side, one view width apart, and shows them through a clipped box by
// changing a single scroll offset. Touches feed interceptTouchEvent(), which moves the offset
// during a drag and on release picks a page for scrollToPage(). That call only sets a target; the
// scheduled update() moves the offset towards it and reports TURNING on arrival. The current page
// index changes as soon as the target is chosen, before the pages get there.
constexpr float kDragThreshold = 10;  // points before a touch counts as a drag
constexpr float kFlickDistance = 30;  // a quick drag this long turns the page
constexpr double kFlickTime = 0.3;    // seconds
constexpr float kScrollSpeed = 3000;  // points per second, at least

}  // namespace

PageView* PageView::create() {
    auto* p = new PageView();
    if (!p->init()) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool PageView::init() {
    if (!Layout::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    setClippingEnabled(true);
    setTouchEnabled(true);
    schedule([this](float dt) { update(dt); }, 0, "page_view_scroll");
    return true;
}

void PageView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // The offset is in points, so it is rebuilt from the page index when the width changes: page 2
    // lies at 600 for a width of 300 and at 800 for 400. The pages themselves are not resized.
    m_offset = float(m_current) * size.width;
    layoutPages();
}

void PageView::addPage(Layout* page) { insertPage(page, int(m_pages.size())); }

void PageView::insertPage(Layout* page, int index) {
    // A null page, or one already in the view, is ignored.
    if (!page || std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end()) return;
    // An index out of range is pulled to the nearest end, so 9 in a view of three pages appends.
    index = std::max(0, std::min(index, int(m_pages.size())));
    m_pages.insert(m_pages.begin() + index, page);
    addChild(page);
    layoutPages();
}

void PageView::removePageAtIndex(ssize_t index) {
    if (index < 0 || index >= ssize_t(m_pages.size())) return;
    Layout* page = m_pages[size_t(index)];
    m_pages.erase(m_pages.begin() + index);
    removeChild(page);
    // Removing the last of three pages while it is current moves the index from 2 to 1; an emptied
    // view goes back to 0.
    if (m_current >= ssize_t(m_pages.size())) m_current = std::max<ssize_t>(0, ssize_t(m_pages.size()) - 1);
    m_offset = float(m_current) * m_contentSize.width;
    layoutPages();
}

void PageView::removeAllPages() {
    for (Layout* page : m_pages) removeChild(page);
    m_pages.clear();
    m_current = 0;
    m_offset = m_target = 0;
    m_scrolling = m_dragging = m_pagesMoved = false;
}

Layout* PageView::getPage(ssize_t index) const {
    return index >= 0 && index < ssize_t(m_pages.size()) ? m_pages[size_t(index)] : nullptr;
}

void PageView::setCurrentPageIndex(ssize_t index) {
    if (m_pages.empty()) return;
    m_current = std::max<ssize_t>(0, std::min(index, ssize_t(m_pages.size()) - 1));
    m_offset = m_target = float(m_current) * m_contentSize.width;
    m_scrolling = false;
    layoutPages();
}

// The index is clamped to the existing pages. Scrolling to the page already in view still reports
// TURNING, on the next update().
void PageView::scrollToPage(ssize_t index) {
    if (m_pages.empty()) return;
    m_current = std::max<ssize_t>(0, std::min(index, ssize_t(m_pages.size()) - 1));
    m_target = float(m_current) * m_contentSize.width;
    m_scrolling = true;
}

void PageView::layoutPages() {
    // With a width of 300 and an offset of 450, page 1 sits at -150 and page 2 at 150, so each
    // shows half.
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setPosition(Vec2(float(i) * m_contentSize.width - m_offset, 0));
}

void PageView::update(float dt) {
    if (!m_scrolling) return;
    float remaining = m_target - m_offset;
    // Far from the target the step is a share of the distance, and within 300 points the constant
    // speed takes over. For dt = 0.016, 1000 points left give a step of 160, while 200 left give
    // 48. The cap of 1 keeps a long frame from asking for more than the whole distance.
    float step = std::max(kScrollSpeed * dt, std::fabs(remaining) * std::min(1.0f, 10 * dt));
    if (std::fabs(remaining) <= step) {
        m_offset = m_target;
        m_scrolling = false;
        layoutPages();
        // The scroll is already finished here, so the callback may start another one, and the
        // reference covers a callback that removes the view.
        RefPtr<PageView> keep(this);
        if (m_callback) m_callback(this, EventType::TURNING);
        return;
    }
    m_offset += remaining > 0 ? step : -step;
    layoutPages();
}

void PageView::interceptTouchEvent(Widget::TouchEventType type, Touch* touch) {
    switch (type) {
        case TouchEventType::BEGAN:
            m_dragging = true;
            m_pagesMoved = false;
            m_scrolling = false;
            m_dragStartOffset = m_offset;
            m_dragStartTime = Director::getInstance()->getGameTime();
            break;
        case TouchEventType::MOVED: {
            if (!m_dragging) return;
            float dx = touch->getLocation().x - touch->getStartLocation().x;
            // The threshold counts only until it is first crossed. After that the full distance
            // applies, even if the finger comes back close to its start.
            if (!m_pagesMoved && std::fabs(dx) < kDragThreshold) return;
            m_pagesMoved = true;
            float last = std::max(0.0f, float(m_pages.size()) - 1) * m_contentSize.width;
            // Dragging left gives a negative dx and raises the offset. The limits stop the drag at
            // the first and last page: three pages 300 wide allow 0 to 600.
            m_offset = std::max(0.0f, std::min(last, m_dragStartOffset - dx));
            layoutPages();
            break;
        }
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED: {
            if (!m_dragging) return;
            bool moved = m_pagesMoved;
            m_dragging = m_pagesMoved = false;
            if (!moved || m_pages.empty() || m_contentSize.width <= 0) return;
            float dx = touch->getLocation().x - touch->getStartLocation().x;
            // Rounds to the nearest page: at a width of 300, an offset of 140 gives page 0 and 160
            // gives page 1.
            ssize_t target = ssize_t(std::lround(m_offset / m_contentSize.width));
            // A 40-point drag to the left from page 0 within 0.3 s rounds back to 0 and is then
            // raised to 1. When rounding has already chosen another page the flick adds nothing,
            // so it cannot skip one.
            bool quick = Director::getInstance()->getGameTime() - m_dragStartTime < kFlickTime;
            // A quick flick turns one page even when the drag was short.
            if (quick && std::fabs(dx) >= kFlickDistance && target == m_current) target = m_current + (dx < 0 ? 1 : -1);
            // A flick at either end can yield -1 or one past the last page; scrollToPage() clamps
            // it.
            scrollToPage(target);
            break;
        }
    }
}

bool PageView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) return false;
    interceptTouchEvent(TouchEventType::BEGAN, touch);
    return true;
}

void PageView::onTouchMoved(Touch* touch, Event* event) {
    // The drag state is updated first, so isDraggingPages() is current when the base class handles
    // the move.
    interceptTouchEvent(TouchEventType::MOVED, touch);
    Layout::onTouchMoved(touch, event);
}

void PageView::onTouchEnded(Touch* touch, Event* event) {
    // The order is reversed here: the base class handles the release while isDraggingPages() still
    // tells a drag from a click, and only then is the drag state cleared.
    Layout::onTouchEnded(touch, event);
    interceptTouchEvent(TouchEventType::ENDED, touch);
}

void PageView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    interceptTouchEvent(TouchEventType::CANCELED, touch);
}

}  // namespace eng::ui
