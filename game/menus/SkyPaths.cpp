// SPDX-License-Identifier: MIT
#include "menus/SkyPaths.h"

#include <cmath>

namespace SkyPaths {

// Turns random numbers and the screen's scales into positions and flight times for the menu sky,
// without keeping any state. ufoTarget() joins bandX() and bandY() into a point, and
// ufoFlightTime() gives the time to reach one.
float firstLapTime(float x, float pathLength, float lapTime) { return (pathLength - x) * lapTime / pathLength; }

int bandX(long rx, const Screen& s) {
    // With width 1280 and scale 1 the span is 930, so rx = 1000 gives 70 + 170 = 240.
    const int span = static_cast<int>(s.width - 350 * s.scaleX);
    // A screen narrower than the margins leaves no band: stay at its left end.
    const long offset = span > 0 ? rx % span : 0;
    return static_cast<int>(static_cast<float>(offset) + 170 * s.scaleX);
}

// yRange must not be 0. With base 420, range 310 and scale 1, ry = 700 gives 420 + 80 = 500.
int bandY(long ry, float yBase, int yRange, const Screen& s) {
    return static_cast<int>(yBase * s.scaleY + static_cast<int>(static_cast<float>(ry % yRange) * s.scaleY));
}

eng::Vec2 ufoTarget(long rx, long ry, const Screen& s) {
    const int y = bandY(ry, 420, 310, s);
    const int x = bandX(rx, s);
    return eng::Vec2(static_cast<float>(x), static_cast<float>(y));
}

float ufoFlightTime(const eng::Vec2& from, const eng::Vec2& to) {
    const double dx = std::fabs(double(to.x) - from.x), dy = std::fabs(double(to.y) - from.y);
    return static_cast<float>(std::pow(dx * dx + dy * dy, 0.5) / 100);
}

}  // namespace SkyPaths
