// SPDX-License-Identifier: MIT
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(ClockTest, APinnedClockAdvancesOnlyWithGameTime) {
    eng::sys::pinClock(86400 * 100);
    EXPECT_TRUE(eng::sys::isClockPinned());
    EXPECT_EQ(eng::sys::now(), 86400 * 100);
    eng::sys::advanceClock(0.75);
    EXPECT_EQ(eng::sys::now(), 86400 * 100);  // whole seconds only
    // The fraction is carried over between calls: 0.75 and 0.25 are exact in binary, so together
    // they make one full second with no rounding error.
    eng::sys::advanceClock(0.25);
    EXPECT_EQ(eng::sys::now(), 86400 * 100 + 1);
    eng::sys::advanceClock(-5);  // time does not run backwards
    EXPECT_EQ(eng::sys::now(), 86400 * 100 + 1);
    eng::sys::unpinClock();
    EXPECT_FALSE(eng::sys::isClockPinned());
    const time_t real = time(nullptr);
    // The two reads may fall on either side of a second's turn, hence the slack of one.
    EXPECT_LE(std::llabs(static_cast<long long>(eng::sys::now() - real)), 1);
}

TEST(ClockTest, AnUnpinnedClockIgnoresGameTime) {
    const time_t before = eng::sys::now();
    eng::sys::advanceClock(3600);
    // Far below 3600, yet wide enough for a slow run.
    EXPECT_LT(eng::sys::now() - before, 60);
}

}  // namespace
