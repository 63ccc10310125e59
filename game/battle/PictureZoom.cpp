// SPDX-License-Identifier: MIT
#include "battle/PictureZoom.h"

#include <algorithm>  // Required for: std::clamp()

namespace {
// Keeps the scale and centre of the zoom and turns frame points into picture points. Changes to
// either end in reset() or keepWindowCovered(), which hold the window filled.
eng::Vec2 middleOf(const eng::Rect& r) {
    return eng::Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}
}  // namespace

void PictureZoom::setWindow(const eng::Rect& window) {
    m_window = window;
    reset();
}

bool PictureZoom::contains(const eng::Vec2& at) const {
    return at.x >= m_window.getMinX() && at.x <= m_window.getMaxX() && at.y >= m_window.getMinY() &&
           at.y <= m_window.getMaxY();
}

void PictureZoom::zoomAround(const eng::Vec2& at, float scale) {
    const float next = std::clamp(scale, kMinScale, kMaxScale);
    const eng::Vec2 half(m_window.size.width / 2, m_window.size.height / 2);
    // Must be read before m_scale changes, because pictureAt works with the current scale and
    // centre.
    const eng::Vec2 point = pictureAt(at);
    m_scale = next;
    // Solves pictureAt for the centre at the new scale. Window width 100, centre x 50, at.x 70,
    // from 1x to 2x: the point is 70 and the centre becomes 70 - 20 * 2 = 30.
    m_centre = eng::Vec2(at.x - (point.x - half.x) * next, at.y - (point.y - half.y) * next);
    keepWindowCovered();
}

void PictureZoom::panBy(const eng::Vec2& delta) {
    m_centre = eng::Vec2(m_centre.x + delta.x, m_centre.y + delta.y);
    keepWindowCovered();
}

void PictureZoom::reset() {
    m_scale = kMinScale;
    m_centre = middleOf(m_window);
}

eng::Vec2 PictureZoom::pictureAt(const eng::Vec2& at) const {
    return eng::Vec2((at.x - m_centre.x) / m_scale + m_window.size.width / 2,
                     (at.y - m_centre.y) / m_scale + m_window.size.height / 2);
}

void PictureZoom::keepWindowCovered() {
    const eng::Vec2 middle = middleOf(m_window);
    // Half of what the zoomed picture has beyond the window: width 100 at 2x gives 50 each way. At
    // 1x it is 0, which pins the centre to the middle.
    const float slackX = m_window.size.width * (m_scale - 1) / 2;
    const float slackY = m_window.size.height * (m_scale - 1) / 2;
    m_centre.x = std::clamp(m_centre.x, middle.x - slackX, middle.x + slackX);
    m_centre.y = std::clamp(m_centre.y, middle.y - slackY, middle.y + slackY);
}
