// SPDX-License-Identifier: MIT
#include "battle/PictureGesture.h"

#include <algorithm>  // Required for: std::find_if(), std::remove_if()
#include <cmath>      // Required for: std::abs(), std::hypot(), std::pow()

namespace {
float distance(const eng::Vec2& a, const eng::Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }
eng::Vec2 middle(const eng::Vec2& a, const eng::Vec2& b) { return eng::Vec2((a.x + b.x) / 2, (a.y + b.y) / 2); }
}  // namespace

void PictureGesture::began(int id, const eng::Vec2& location) {
    m_fingers.erase(std::remove_if(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; }),
                    m_fingers.end());
    m_fingers.push_back(Finger{id, location, location});
}

void PictureGesture::moved(int id, const eng::Vec2& location) {
    auto it = find(id);
    if (it == m_fingers.end()) return;
    const eng::Vec2 before = it->last;
    it->last = location;
    if (!m_screen.acceptsZoom()) return;
    if (m_fingers.size() >= 2) {
        pinch(*it, before);
    } else {
        pan(*it, before);
    }
}

void PictureGesture::pinch(const Finger& moving, const eng::Vec2& before) {
    const Finger& a = m_fingers[0];
    const Finger& b = m_fingers[1];
    if (&moving != &a && &moving != &b) return;  // a third finger takes no part
    const eng::Vec2 otherNow = &moving == &a ? b.last : a.last;
    const float was = distance(before, otherNow), now = distance(moving.last, otherNow);
    if (m_mode != Mode::PINCH && std::abs(now - distance(a.start, b.start)) < kPinchSlop) return;
    m_mode = Mode::PINCH;
    if (was <= 0) return;
    // Zoom around where the fingers were, then follow their middle.
    const eng::Vec2 midBefore = middle(before, otherNow), midNow = middle(moving.last, otherNow);
    m_zoom.zoomAround(m_screen.toFrameSpace(midBefore), m_zoom.scale() * now / was);
    m_zoom.panBy(m_screen.toFrameSpace(midNow) - m_screen.toFrameSpace(midBefore));
    m_screen.applyZoom();
}

void PictureGesture::pan(const Finger& moving, const eng::Vec2& before) {
    if (m_mode == Mode::NONE) {
        // At 1x there is nothing to pan: the finger stays a tap however far it goes.
        if (!m_zoom.isZoomed() || distance(moving.start, moving.last) < kDragSlop) return;
        m_mode = Mode::PAN;
    }
    if (m_mode != Mode::PAN) return;  // the last finger of a pinch
    m_zoom.panBy(m_screen.toFrameSpace(moving.last) - m_screen.toFrameSpace(before));
    m_screen.applyZoom();
}

void PictureGesture::ended(int id, const eng::Vec2& location) {
    if (lift(id)) return;  // the end of a pan or a pinch
    if (!m_screen.acceptsTaps()) return;
    if (m_zoom.isZoomed()) {
        zoomedTap(location);
        return;
    }
    m_screen.judgeTap(location);
}

void PictureGesture::cancelled(int id) { lift(id); }

bool PictureGesture::lift(int id) {
    auto it = find(id);
    if (it != m_fingers.end()) m_fingers.erase(it);
    const bool wasGesture = m_mode != Mode::NONE;
    if (m_fingers.empty()) m_mode = Mode::NONE;
    return wasGesture;
}

void PictureGesture::wheel(const eng::Vec2& location, float notches) {
    if (!m_screen.acceptsZoom() || !m_zoom.contains(m_screen.toFrameSpace(location))) return;
    m_zoom.zoomAround(m_screen.toFrameSpace(location), m_zoom.scale() * std::pow(kWheelStep, notches));
    m_screen.applyZoom();
}

void PictureGesture::zoomedTap(const eng::Vec2& location) {
    if (m_tapWaiting) {
        m_screen.stopWaitingForSecondTap();
        m_tapWaiting = false;
        if (distance(location, m_waitingTap) <= kDoubleTapReach) {
            m_zoom.reset();
            m_screen.applyZoom();
            return;
        }
        m_screen.judgeTap(m_waitingTap);  // two taps apart: the first counts now
        // Judging it may have ended the battle; at 1x again the second needs no wait.
        if (!m_screen.acceptsTaps() || !m_zoom.isZoomed()) {
            if (m_screen.acceptsTaps()) m_screen.judgeTap(location);
            return;
        }
    }
    m_tapWaiting = true;
    m_waitingTap = location;
    m_screen.waitForSecondTap(kDoubleTapTime);
}

void PictureGesture::secondTapMissed() {
    m_tapWaiting = false;
    if (m_screen.acceptsTaps()) m_screen.judgeTap(m_waitingTap);
}

void PictureGesture::forgetWaitingTap() {
    m_tapWaiting = false;
    m_screen.stopWaitingForSecondTap();
}

std::vector<PictureGesture::Finger>::iterator PictureGesture::find(int id) {
    return std::find_if(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; });
}
