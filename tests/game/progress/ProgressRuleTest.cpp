// SPDX-License-Identifier: MIT
#include "progress/ProgressRule.h"

#include <gtest/gtest.h>

namespace {

// Pins down two pure rules with tables of cases: which level index a set keeps after a win, and
// which levels may be played. A win moves the index to the level after it unless a further one was
// reached, and passing the end of the set returns it to 0.
TEST(ProgressRuleTest, AWinKeepsTheFurthestLevelAndWrapsOnlyFromTheLevelReached) {
    struct Case {
        const char* what;
        bool hasRecord;
        int reached, won;
        int kept;
    };
    const Case cases[] = {
        {"a first win", false, 0, 0, 1},
        {"a first win through --start", false, 0, 7, 8},
        {"the level reached", true, 5, 5, 6},
        {"an earlier level again", true, 5, 0, 5},
        {"the level just before the one reached", true, 6, 5, 6},
        {"a level past the one reached", true, 2, 9, 10},
        {"the last level, reached: the set starts over", true, 19, 19, 0},
        {"the last level, from a set that has wrapped", true, 0, 19, 0},
        {"an early level of a set that has wrapped", true, 0, 3, 4},
        {"a damaged record past the set's end", true, 40, 2, 3},
        {"a damaged negative record", true, -3, 2, 3},
    };
    // With 20 levels the indexes run from 0 to 19. Winning 19 would give 20, which becomes 0, and
    // a stored 40 or -3 counts as no record, so winning 2 gives 3.
    for (const Case& c : cases) {
        EXPECT_EQ(progress_rule::keptIndex(c.hasRecord, c.reached, c.won, 20), c.kept) << c.what;
    }
}

TEST(ProgressRuleTest, LevelsUpToTheOneReachedAndThoseWonBeforeAreOpen) {
    EXPECT_TRUE(progress_rule::isOpen(0, 0, false));
    EXPECT_TRUE(progress_rule::isOpen(6, 6, false));
    EXPECT_FALSE(progress_rule::isOpen(7, 6, false));
    EXPECT_TRUE(progress_rule::isOpen(15, 0, true));  // a set that wrapped keeps what was won
}

}  // namespace
