// SPDX-License-Identifier: MIT
#include "engine/base/Clock.h"

#include <mutex>

namespace eng::sys {

namespace {
// Serves either the system time or a pinned time that moves only through advanceClock(). All
// functions share one PinnedClock and take its mutex, so a reader on another thread sees start and
// elapsed from the same pin.
struct PinnedClock {
    std::mutex mutex;  // the online countdown thread reads the clock too
    bool pinned = false;
    time_t start = 0;
    double elapsed = 0;
};
PinnedClock& clock() {
    static PinnedClock c;
    return c;
}
}  // namespace

time_t now() {
    PinnedClock& c = clock();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (!c.pinned) return time(nullptr);
    // Elapsed time keeps its fraction and is cut only here: start 1000 plus 2.7 gives 1002.
    return c.start + time_t(c.elapsed);
}

void pinClock(time_t startSeconds) {
    PinnedClock& c = clock();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.pinned = true;
    c.start = startSeconds;
    c.elapsed = 0;
}

void unpinClock() {
    PinnedClock& c = clock();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.pinned = false;
}

bool isClockPinned() {
    PinnedClock& c = clock();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.pinned;
}

void advanceClock(double seconds) {
    PinnedClock& c = clock();
    std::lock_guard<std::mutex> lock(c.mutex);
    // Ignoring negative steps keeps pinned time from running backwards.
    if (c.pinned && seconds > 0) c.elapsed += seconds;
}

}  // namespace eng::sys
