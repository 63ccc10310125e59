// SPDX-License-Identifier: MIT
#include "engine/sched/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using eng::Scheduler;

namespace {

// Steps a Scheduler by hand and checks in which frames callbacks run, what dt they receive, and
// how pausing, unscheduling and rescheduling affect them. Each test builds its own Scheduler and
// uses addresses of local ints as targets, so no timer carries over between tests. The step of
// 1/32 s is a power of two, so its sums are exact in float and intervals such as 0.25 s fall on a
// whole number of frames.
constexpr float kDt = 1.0f / 32;

// Steps `frames` frames and records in which frame (1-based) the callback ran.
void run(Scheduler& s, int frames, int& frame) {
    for (int i = 0; i < frames; ++i) {
        // Raised before update so that the callback, which holds the counter by reference, records
        // the frame now running.
        ++frame;
        s.update(kDt);
    }
}

struct IntervalCase {
    const char* name;
    float interval;
    float delay;
    // Counts the runs after the first one: 4 gives five firings, 0 gives a single one.
    unsigned repeat;
    std::vector<int> expectedFrames;  // within the first 40 frames
};

class SchedulerIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(SchedulerIntervalTest, FiresInTheFramesWhereEnoughTimeHasGathered) {
    const IntervalCase& c = GetParam();
    Scheduler s;
    int tag = 0, frame = 0;
    std::vector<int> fired;
    // schedule takes repeat before delay, the reverse of the field order in IntervalCase.
    s.schedule([&](float) { fired.push_back(frame); }, &tag, c.interval, c.repeat, c.delay, false, "k");
    run(s, 40, frame);
    EXPECT_EQ(fired, c.expectedFrames);
}

// With the remainder carried, firing n comes in the first frame at or past n * 0.11 s. The third
// is due at 0.33 s, or 10.56 steps, so frame 11; a timer restarted from zero would give 12.
INSTANTIATE_TEST_SUITE_P(
    Timers, SchedulerIntervalTest,
    ::testing::Values(
        // every frame
        IntervalCase{"EveryFrame", 0, 0, 4, {1, 2, 3, 4, 5}},
        // one tick of 1/32 s fires every frame, as the ring and curtain timers expect
        IntervalCase{"OneTickIntervalEveryFrame", kDt, 0, 2, {1, 2, 3}},
        // 0.25 s is 8 frames
        IntervalCase{"QuarterSecondEveryEightFrames", 0.25f, 0, Scheduler::REPEAT_FOREVER, {8, 16, 24, 32, 40}},
        // 0.11 s: 4 frames gather 0.125, the 0.015 left over carries into the next round
        IntervalCase{
            "RemainderCarriesOver", 0.11f, 0, Scheduler::REPEAT_FOREVER, {4, 8, 11, 15, 18, 22, 25, 29, 32, 36, 39}},
        // once after a delay of 0.5 s (16 frames)
        IntervalCase{"OnceAfterADelay", 0, 0.5f, 0, {16}},
        // after a delay, then every 0.25 s, three times in all
        IntervalCase{"DelayThenInterval", 0.25f, 0.5f, 2, {16, 24, 32}}),
    [](const ::testing::TestParamInfo<IntervalCase>& info) { return std::string(info.param.name); });

TEST(SchedulerTest, PassesTheGatheredTimeAsDt) {
    Scheduler s;
    int tag = 0;
    std::vector<float> dts;
    s.schedule([&](float dt) { dts.push_back(dt); }, &tag, 0.25f, false, "k");
    for (int i = 0; i < 8; ++i) s.update(kDt);
    // Must be fatal, since dts[0] is read next.
    ASSERT_EQ(dts.size(), 1u);
    EXPECT_FLOAT_EQ(dts[0], 0.25f);
}

TEST(SchedulerTest, SchedulingAnExistingKeyOnlyChangesTheInterval) {
    Scheduler s;
    int tag = 0, a = 0, b = 0;
    s.schedule([&](float) { ++a; }, &tag, 0, false, "k");
    // The key is taken, so this callback is dropped and the first one now waits 0.25 s. It runs
    // once in 8 frames, where interval 0 would have given 8 runs.
    s.schedule([&](float) { ++b; }, &tag, 0.25f, false, "k");
    for (int i = 0; i < 8; ++i) s.update(kDt);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST(SchedulerTest, KeysAreSeparatePerTarget) {
    Scheduler s;
    int t1 = 0, t2 = 0, n1 = 0, n2 = 0;
    s.schedule([&](float) { ++n1; }, &t1, 0, false, "k");
    s.schedule([&](float) { ++n2; }, &t2, 0, false, "k");
    // Both timers share the key, so only the target address tells them apart.
    s.unschedule("k", &t1);
    s.update(kDt);
    EXPECT_FALSE(s.isScheduled("k", &t1));
    EXPECT_TRUE(s.isScheduled("k", &t2));
    EXPECT_EQ(n1, 0);
    EXPECT_EQ(n2, 1);
}

TEST(SchedulerTest, CallbacksMayUnscheduleAndScheduleDuringTheUpdate) {
    Scheduler s;
    int tag = 0, other = 0, selfRuns = 0, otherRuns = 0, lateRuns = 0;
    s.schedule(
        [&](float) {
            ++selfRuns;
            // The lambda goes on using its captures after removing itself, so the scheduler has to
            // keep a running callback alive until it returns.
            s.unschedule("self", &tag);
            s.unschedule("other", &other);  // later in the list: must not run this frame
            s.schedule([&](float) { ++lateRuns; }, &tag, 0, false, "late");
        },
        &tag, 0, false, "self");
    s.schedule([&](float) { ++otherRuns; }, &other, 0, false, "other");
    s.update(kDt);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(otherRuns, 0);
    EXPECT_EQ(lateRuns, 0);  // added in a callback: starts with the next frame
    s.update(kDt);
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(lateRuns, 1);
}

TEST(SchedulerTest, RescheduleUnderTheSameKeyFromItsOwnCallback) {
    Scheduler s;
    int tag = 0, first = 0, second = 0;
    s.schedule(
        [&](float) {
            ++first;
            // Has to come before the new schedule call: while the key exists, scheduling only
            // changes the interval and drops the new callback. The second one then runs in frames
            // 2 and 3.
            s.unschedule("k", &tag);
            s.schedule([&](float) { ++second; }, &tag, 0, false, "k");
        },
        &tag, 0, false, "k");
    for (int i = 0; i < 3; ++i) s.update(kDt);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(SchedulerTest, PausedTargetsGatherNoTime) {
    Scheduler s;
    int tag = 0, n = 0;
    s.schedule([&](float) { ++n; }, &tag, 0.25f, false, "k");
    for (int i = 0; i < 4; ++i) s.update(kDt);
    s.pauseTarget(&tag);
    EXPECT_TRUE(s.isTargetPaused(&tag));
    // 100 steps are 3.125 s, far beyond the interval, so any time gathered while paused would show
    // as a run.
    for (int i = 0; i < 100; ++i) s.update(kDt);
    EXPECT_EQ(n, 0);
    s.resumeTarget(&tag);
    // 4 + 3 steps make 0.21875 s, still short of 0.25.
    for (int i = 0; i < 3; ++i) s.update(kDt);
    EXPECT_EQ(n, 0);
    s.update(kDt);
    EXPECT_EQ(n, 1);  // four frames before the pause and four after
}

TEST(SchedulerTest, TimersOfAPausedTargetStartPaused) {
    Scheduler s;
    int tag = 0, n = 0;
    // No timer exists for this target yet, so the pause has to be remembered for the target
    // itself.
    s.pauseTarget(&tag);
    s.schedule([&](float) { ++n; }, &tag, 0, false, "k");
    s.update(kDt);
    EXPECT_EQ(n, 0);
    s.resumeTarget(&tag);
    s.update(kDt);
    EXPECT_EQ(n, 1);
}

TEST(SchedulerTest, UnscheduleAllStopsEverything) {
    Scheduler s;
    int a = 0, b = 0, n = 0;
    s.schedule([&](float) { ++n; }, &a, 0, false, "x");
    s.schedule([&](float) { ++n; }, &b, 0, false, "y");
    s.unscheduleAllForTarget(&a);
    s.update(kDt);
    EXPECT_EQ(n, 1);
    s.unscheduleAll();
    s.update(kDt);
    EXPECT_EQ(n, 1);
}

}  // namespace
