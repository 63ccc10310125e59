// SPDX-License-Identifier: MIT
// The numbers of a two-player match: the clocks, the refill step and the outcome.
#pragma once

namespace TwoPlayerRules {

constexpr float kMatchTime = 240;  // each player's clock

// Results handed to the result dialog.
enum MatchResult : int {
    RESULT_PLAYER_1 = 1,
    RESULT_PLAYER_2 = 2,
    RESULT_DRAW = 3,
};

// More finds win; equal counts (0 : 0 too) are a draw.
inline MatchResult matchResult(int player1Score, int player2Score) {
    if (player2Score < player1Score) return RESULT_PLAYER_1;
    if (player1Score < player2Score) return RESULT_PLAYER_2;
    return RESULT_DRAW;
}

// Seconds added per tick while a bar refills: the target cut to whole seconds, / 32 as a
// float, / 0.3 in double precision, kept as a float (25 for 240). Not cut to whole seconds.
inline float barFillStep(float target) {
    return static_cast<float>(static_cast<float>(static_cast<int>(target)) / 32.0f / 0.3);
}

}  // namespace TwoPlayerRules
