// SPDX-License-Identifier: MIT
#include "twoplayer/TwoPlayerRules.h"

#include <gtest/gtest.h>

namespace {

// The cases cover wins for either player and draws, with zero finds on one side and on both, so a
// 0:0 match must give a draw.
TEST(TwoPlayerRules, MoreFindsWinAndEqualCountsDraw) {
    const struct {
        int p1, p2;
        TwoPlayerRules::MatchResult result;
    } cases[] = {{3, 2, TwoPlayerRules::RESULT_PLAYER_1}, {6, 4, TwoPlayerRules::RESULT_PLAYER_1},
                 {1, 0, TwoPlayerRules::RESULT_PLAYER_1}, {2, 3, TwoPlayerRules::RESULT_PLAYER_2},
                 {0, 7, TwoPlayerRules::RESULT_PLAYER_2}, {4, 4, TwoPlayerRules::RESULT_DRAW},
                 {0, 0, TwoPlayerRules::RESULT_DRAW}};
    for (const auto& c : cases) EXPECT_EQ(TwoPlayerRules::matchResult(c.p1, c.p2), c.result) << c.p1 << ":" << c.p2;
}

TEST(TwoPlayerRules, TheRefillStepKeepsItsFraction) {
    EXPECT_FLOAT_EQ(TwoPlayerRules::barFillStep(240), 25);
    EXPECT_FLOAT_EQ(TwoPlayerRules::barFillStep(100.9f), static_cast<float>(100.0f / 32 / 0.3));  // 10.41..
    // Anything below 1 truncates to 0, so the step is 0.
    EXPECT_FLOAT_EQ(TwoPlayerRules::barFillStep(0.5f), 0);
}

}  // namespace
