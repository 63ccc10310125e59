// SPDX-License-Identifier: MIT
// Screen-adaptation values, computed once at start (by the splash screen) from the
// box the screens are built in (kit/Arrangement.h: the window, in landscape) against the
// 1334 x 750 design space.
#pragma once

class ScreenUtil {
public:
    ScreenUtil() = default;
    virtual ~ScreenUtil() = default;

    static void init();

    static float width;  // the box's width in pixels (the design width in landscape)
    static float height;
    static float halfWidth;
    static float halfHeight;
    static float scaleX;         // width / 1334
    static float scaleY;         // height / 750
    static float standardScale;  // the smaller of scaleX and scaleY
    // The larger of scaleX and scaleY: a picture drawn for the design area, scaled by it,
    // covers the whole screen (what is too much lies beyond an edge).
    static float coverScale() { return scaleX > scaleY ? scaleX : scaleY; }
};
