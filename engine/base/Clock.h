// SPDX-License-Identifier: MIT
// The one seam through which game code reads the wall clock. A pinned clock starts at a
// given second and advances with game time, so headless runs draw the same frames.
#pragma once

#include <ctime>

namespace eng::sys {

time_t now();                        // seconds since 1970-01-01 UTC (like time(nullptr))
void pinClock(time_t startSeconds);  // from now on: start + game time elapsed
void unpinClock();                   // back to the real clock
bool isClockPinned();
void advanceClock(double seconds);  // the director calls this with every frame's dt

}  // namespace eng::sys
