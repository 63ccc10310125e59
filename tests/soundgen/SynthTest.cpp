// SPDX-License-Identifier: MIT
#include "Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Songs.h"

namespace {

// Renders sounds into sample buffers and judges them by their largest absolute sample, which the
// helper here takes over a half-open index range cut off at the buffer's length; an empty range
// gives 0. The cases cover the wrap of a loop, the level and fades that finish leaves, and the
// loudness and length of the game's sounds.
float peak(const std::vector<float>& s, size_t from, size_t to) {
    float p = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// A note struck just before a loop's end rings on at its start, so the join is seamless;
// a one-shot effect simply ends.
TEST(SynthTest, LoopWrapsRingingNotesOntoItsStartAndOneShotsDoNot) {
    for (bool loop : {true, false}) {
        snd::Buffer b(1.0, loop);
        b.add({0.9, 0.1, 69, 1.0, snd::Instrument::Bell});
        // The first tenth of a second lies well before the strike at 0.9, so sound there can come
        // only from a wrapped tail.
        const float head = peak(b.samples(), 0, snd::kRate / 10);
        if (loop)
            EXPECT_GT(head, 0.1f);
        else
            EXPECT_EQ(head, 0.0f);
    }
}

TEST(SynthTest, FinishBringsThePeakToTheLevelAndFadesBothEnds) {
    snd::Buffer b(0.5, true);
    // The sine swings to 3 and the offset adds 0.5, so the raw signal reaches about 3.5 and has to
    // be scaled down.
    b.addSignal(0, 0.5, [](double t) { return 3.0 * std::sin(2 * snd::kPi * 220 * t) + 0.5; });
    b.finish(0.8, 0.004);
    const std::vector<float>& s = b.samples();
    EXPECT_NEAR(peak(s, 0, s.size()), 0.8f, 0.01f);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_LT(std::fabs(s.back()), 0.01f);
}

TEST(SynthTest, EverySoundIsAudibleAndNeverClips) {
    std::vector<snd::Buffer> sounds;
    // The loops go in first: the length check below takes indexes 0 to 4 as the menu loop and the
    // four battle loops.
    sounds.push_back(snd::menuLoop());
    for (int i = 1; i <= 4; ++i) sounds.push_back(snd::battleLoop(i));
    sounds.push_back(snd::buttonClick());
    sounds.push_back(snd::findChime());
    sounds.push_back(snd::missBuzz());
    sounds.push_back(snd::curtainSweep());
    sounds.push_back(snd::winJingle());
    sounds.push_back(snd::failJingle());
    sounds.push_back(snd::challengeEnd());
    for (size_t i = 0; i < sounds.size(); ++i) {
        const std::vector<float>& s = sounds[i].samples();
        const float p = peak(s, 0, s.size());
        EXPECT_GT(p, 0.5f) << "sound " << i;
        EXPECT_LE(p, 0.81f) << "sound " << i;
        // peak passes over a NaN, because std::max keeps its first argument when the comparison is
        // false, so samples are also checked one by one.
        for (float v : s) ASSERT_TRUE(std::isfinite(v)) << "sound " << i;
    }
    // The loops are the length the game expects of a background track.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_GE(sounds[i].seconds(), 14.9) << "loop " << i;
        EXPECT_LE(sounds[i].seconds(), 30.0) << "loop " << i;
    }
}

}  // namespace
