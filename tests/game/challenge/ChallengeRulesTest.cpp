// SPDX-License-Identifier: MIT
#include "challenge/ChallengeRules.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/ChapterDraw.h"
#include "engine/base/Clock.h"

namespace {

// Checks the time refill and counter digits of the challenge, and the draw that picks the next
// chapter. The rule tests are plain tables of input and expected result. The draw tests hand the
// last index back in, as a run does. Because the draw takes its seed from the clock, the first of
// them pins the process-wide clock and releases it at the end.
TEST(ChallengeRules, AFinishedPairGivesBack4Point7SecondsUpToTheCap) {
    const struct {
        // 295.3 + 4.7 just reaches 300, while 298 + 4.7 would be 302.7 and is cut to 300.
        float left, target;
    } cases[] = {{100, 104.7f}, {0.25f, 4.95f}, {295.3f, 300}, {298, 300}, {300, 300}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ChallengeRules::refillTarget(c.left, ChallengeRules::kRunTime), c.target) << c.left;
        // EXPECT_FLOAT_EQ forgives a small rounding difference; this exact comparison does not let
        // the cap be passed at all.
        EXPECT_LE(ChallengeRules::refillTarget(c.left, ChallengeRules::kRunTime), ChallengeRules::kRunTime);
    }
}

TEST(ChallengeRules, TheCounterShowsTheLastFourDigits) {
    const struct {
        int score;
        int digits[4];  // ones, tens, hundreds, thousands
    } cases[] = {{0, {0, 0, 0, 0}},    {12, {2, 1, 0, 0}},    {305, {5, 0, 3, 0}},
                 {9999, {9, 9, 9, 9}}, {10000, {0, 0, 0, 0}}, {12345, {5, 4, 3, 2}}};
    for (const auto& c : cases) {
        for (int place = 0; place < 4; ++place) {
            // Place 0 is the ones digit: 12345 gives 5, 4, 3, 2, and its leading 1 is dropped.
            EXPECT_EQ(ChallengeRules::scoreDigit(c.score, place), c.digits[place]) << c.score << " place " << place;
        }
    }
}

// The draw reseeds with the wall clock: a pinned clock that moves on a few seconds per pair,
// as in a run, makes each start second one reproducible run.
TEST(ChapterDraw, NeverTheSameEntryTwiceInARowButEveryEntryComes) {
    for (time_t second = 1700000000; second < 1700000040; ++second) {
        eng::sys::pinClock(second);
        std::set<int> seen;
        // No index is -1, so the first pick may be any of the three.
        int last = -1;
        for (int pair = 0; pair < 30; ++pair) {
            const int pick = ChapterDraw::nextIndex(3, last);
            ASSERT_GE(pick, 0);
            ASSERT_LT(pick, 3);
            ASSERT_NE(pick, last) << "second " << second << " pair " << pair;
            seen.insert(pick);
            last = pick;
            eng::sys::advanceClock(7);
        }
        EXPECT_EQ(seen.size(), 3u);
    }
    eng::sys::unpinClock();
}

TEST(ChapterDraw, AShortListGivesItsOnlyEntryOrNothing) {
    EXPECT_EQ(ChapterDraw::nextIndex(1, -1), 0);
    // With a single entry the repeat is allowed, since there is nothing else to give.
    EXPECT_EQ(ChapterDraw::nextIndex(1, 0), 0);
    EXPECT_EQ(ChapterDraw::nextIndex(0, -1), -1);
    // Two entries alternate.
    EXPECT_EQ(ChapterDraw::nextIndex(2, 0), 1);
    EXPECT_EQ(ChapterDraw::nextIndex(2, 1), 0);
}

}  // namespace
