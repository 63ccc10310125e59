// Zooming both pictures together: the mouse wheel and a two-finger pinch zoom around the
// picture point under them, a drag pans, a double tap returns to 1x. Only while the battle
// runs, and never where zoomAllowed() says no.
#include <algorithm>  // Required for: std::find_if(), std::remove_if()
#include <cmath>      // Required for: std::pow(), std::hypot()

#include "battle/BattleLayer.h"
#include "battle/BattleTimers.h"
#include "ui/ScreenUtil.h"

namespace {
constexpr float kWheelStep = 1.25f;      // scale factor per wheel notch
constexpr float kDragSlop = 10;          // design points a finger moves before a drag starts
constexpr float kPinchSlop = 8;          // change of the fingers' distance before a pinch starts
constexpr float kDoubleTapTime = 0.25f;  // seconds a zoomed tap waits for a second one
constexpr float kDoubleTapReach = 40;    // design points between the two taps of a double tap

float distance(const eng::Vec2& a, const eng::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }
eng::Vec2 middle(const eng::Vec2& a, const eng::Vec2& b) { return eng::Vec2((a.x + b.x) / 2, (a.y + b.y) / 2); }
}  // namespace

void BattleLayer::addZoomInput() {
    auto* wheel = eng::EventListenerMouse::create();
    wheel->onMouseScroll = [this](const eng::Vec2& location, float delta, eng::Event*) {
        if (!m_isRunning || !zoomAllowed() || !m_leftImg || !m_zoom.contains(toFrameSpace(location))) return;
        zoomAround(location, m_zoom.scale() * std::pow(kWheelStep, delta));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(wheel, this);
}

eng::Vec2 BattleLayer::toFrameSpace(const eng::Vec2& location) const {
    const eng::Sprite* frame = location.x < ScreenUtil::halfWidth ? m_leftFrame : m_rightFrame;
    return frame ? frame->convertToNodeSpace(location) : location;
}

void BattleLayer::attachPictures() {
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* frame = side == 0 ? m_leftFrame : m_rightFrame;
        eng::ClipNode*& clip = side == 0 ? m_leftClip : m_rightClip;
        eng::Sprite* picture = side == 0 ? m_leftImg : m_rightImg;
        if (!clip) {
            clip = eng::ClipNode::create();
            frame->addChild(clip, 9);
        }
        if (picture) clip->addChild(picture, 9);
    }
    if (!m_leftImg) return;
    const eng::Size size = m_leftImg->getContentSize();
    const eng::Vec2 at = m_leftImg->getPosition();
    m_zoom.setWindow(eng::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height));
    m_leftClip->setClipRect(m_zoom.window());
    m_rightClip->setClipRect(m_zoom.window());
    applyZoom();
}

void BattleLayer::zoomAround(const eng::Vec2& location, float scale) {
    m_zoom.zoomAround(toFrameSpace(location), scale);
    applyZoom();
}

void BattleLayer::resetZoom() {
    m_zoom.reset();
    applyZoom();
}

void BattleLayer::applyZoom() {
    for (eng::Sprite* picture : {m_leftImg, m_rightImg}) {
        if (!picture) continue;
        picture->setScale(m_zoom.scale());
        picture->setPosition(m_zoom.centre());
    }
}

// ---------------------------------------------------------------------------------------
// gestures

void BattleLayer::zoomTouchBegan(eng::Touch* touch) {
    // A new touch under an old id replaces it: the old one never ends.
    m_fingers.erase(std::remove_if(m_fingers.begin(), m_fingers.end(),
                                   [touch](const ZoomFinger& f) { return f.id == touch->getID(); }),
                    m_fingers.end());
    m_fingers.push_back(ZoomFinger{touch->getID(), touch->getLocation(), touch->getLocation()});
}

void BattleLayer::zoomTouchMoved(eng::Touch* touch) {
    auto it = std::find_if(m_fingers.begin(), m_fingers.end(),
                           [touch](const ZoomFinger& f) { return f.id == touch->getID(); });
    if (it == m_fingers.end()) return;
    const eng::Vec2 before = it->last;
    it->last = touch->getLocation();
    if (!m_isRunning || !zoomAllowed() || !m_leftImg) return;

    if (m_fingers.size() >= 2) {
        const ZoomFinger& a = m_fingers[0];
        const ZoomFinger& b = m_fingers[1];
        if (&*it != &a && &*it != &b) return;
        const eng::Vec2 otherNow = &*it == &a ? b.last : a.last;
        const float was = distance(before, otherNow), now = distance(it->last, otherNow);
        if (m_gesture != Gesture::PINCH && std::abs(now - distance(a.start, b.start)) < kPinchSlop) return;
        m_gesture = Gesture::PINCH;
        if (was <= 0) return;
        // Zoom around where the fingers were, then follow their middle.
        const eng::Vec2 midBefore = middle(before, otherNow), midNow = middle(it->last, otherNow);
        m_zoom.zoomAround(toFrameSpace(midBefore), m_zoom.scale() * now / was);
        m_zoom.panBy(toFrameSpace(midNow) - toFrameSpace(midBefore));
        applyZoom();
        return;
    }
    if (m_gesture == Gesture::NONE) {
        if (!m_zoom.isZoomed() || distance(it->start, it->last) < kDragSlop) return;
        m_gesture = Gesture::PAN;
    }
    if (m_gesture != Gesture::PAN) return;
    m_zoom.panBy(toFrameSpace(it->last) - toFrameSpace(before));
    applyZoom();
}

bool BattleLayer::zoomTouchEnded(eng::Touch* touch) {
    auto it = std::find_if(m_fingers.begin(), m_fingers.end(),
                           [touch](const ZoomFinger& f) { return f.id == touch->getID(); });
    if (it != m_fingers.end()) m_fingers.erase(it);
    const bool consumed = m_gesture != Gesture::NONE;
    if (m_fingers.empty()) m_gesture = Gesture::NONE;
    return consumed;
}

void BattleLayer::deferTap(const eng::Vec2& location) {
    if (m_tapPending) {
        unschedule(battle_timer::kZoomTap);
        m_tapPending = false;
        if (distance(location, m_pendingTap) <= kDoubleTapReach) {
            resetZoom();
            return;
        }
        judgeTap(m_pendingTap);  // two taps apart: the first counts now
        if (!m_isRunning || !m_zoom.isZoomed()) {
            if (m_isRunning) judgeTap(location);
            return;
        }
    }
    m_tapPending = true;
    m_pendingTap = location;
    scheduleOnce(
        [this](float) {
            m_tapPending = false;
            if (m_isRunning) judgeTap(m_pendingTap);
        },
        kDoubleTapTime, battle_timer::kZoomTap);
}
