// SPDX-License-Identifier: MIT
// The numbers behind the menus' drifting decorations, as plain values so they can be
// checked without a window. r is one fresh non-negative lrand48() value each time.
#pragma once

#include "engine/base/Types.h"

namespace SkyPaths {

struct Screen {
    float width;  // ScreenUtil::width
    float scaleX, scaleY;
};

// A cloud starting at x on a path of length pathLength (screen width plus its own width)
// reaches the right edge after (pathLength - x) * lapTime / pathLength seconds.
float firstLapTime(float x, float pathLength, float lapTime);

// A point of the band the UFO and the stars wander in: x between 170 * scaleX and
// width - 180 * scaleX (rx), y from yBase * scaleY up by (ry mod yRange) * scaleY.
// Both are truncated to whole points, as the game stores them.
int bandX(long rx, const Screen& s);
int bandY(long ry, float yBase, int yRange, const Screen& s);
// Where the UFO flies next.
eng::Vec2 ufoTarget(long rx, long ry, const Screen& s);
// Seconds to fly from one point to another at 100 points a second.
float ufoFlightTime(const eng::Vec2& from, const eng::Vec2& to);

}  // namespace SkyPaths
