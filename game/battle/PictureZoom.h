// SPDX-License-Identifier: MIT
// How far the battle's pictures are zoomed and where: one scale and one centre for both
// pictures, in the space of a picture frame (both frames have one size).
//
// The window is the picture's own rectangle at 1x; the frame clips the zoomed picture to it.
// The centre is kept where the zoomed picture still covers the whole window, so no edge of
// the frame ever shows behind it.
#pragma once

#include "engine/base/Types.h"

class PictureZoom {
public:
    static constexpr float kMinScale = 1;
    static constexpr float kMaxScale = 3;

    // Also returns to 1x.
    void setWindow(const eng::Rect& window);
    const eng::Rect& window() const { return m_window; }
    float scale() const { return m_scale; }
    // Where the picture's centre lies, in frame space.
    eng::Vec2 centre() const { return m_centre; }
    bool isZoomed() const { return m_scale > kMinScale; }
    bool contains(const eng::Vec2& at) const;

    // Scales to `scale` (cut to 1x..3x) so that the picture point under `at` stays under it;
    // near an edge, zooming out moves it as little as the window allows.
    void zoomAround(const eng::Vec2& at, float scale);
    void panBy(const eng::Vec2& delta);
    void reset();

    // The picture point (picture pixels, origin bottom-left) shown at `at` in frame space.
    eng::Vec2 pictureAt(const eng::Vec2& at) const;

private:
    void keepWindowCovered();

    eng::Rect m_window;
    float m_scale = kMinScale;
    eng::Vec2 m_centre;
};
