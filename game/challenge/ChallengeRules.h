// SPDX-License-Identifier: MIT
// The numbers of a challenge run: its clock, the time a finished pair gives back, and the
// four-digit score counter.
#pragma once

namespace ChallengeRules {

constexpr float kRunTime = 300;  // the bar's total, and the cap of every refill

// The time the bar refills to after a finished pair: 4.7 s more, at most allTime. The sum
// is taken in double precision, as (left + 5) - 0.3, then stored as a float.
inline float refillTarget(float timeLeft, float allTime) {
    const float target = static_cast<float>((static_cast<double>(timeLeft) + 5) - 0.3);
    return target > allTime ? allTime : target;
}

// One digit of the counter: place 0 is the ones, 3 the thousands. Scores of 10000 or more
// show their last four digits.
inline int scoreDigit(int score, int place) {
    int unit = 1;
    for (int i = 0; i < place; ++i) unit *= 10;
    return score % (unit * 10) / unit;
}

}  // namespace ChallengeRules
