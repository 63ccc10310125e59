// SPDX-License-Identifier: MIT
// The battle's repeating timers: the scheduler keys they run under (a timer stops when its
// key is unscheduled) and the tick of the animated ones.
#pragma once

namespace battle_timer {

constexpr float kTick = 1.0f / 32;  // curtains, bar filling, rings: one step a tick

constexpr const char* kOpenAction = "openaction";      // curtains opening
constexpr const char* kOpenBar = "openbar";            // the bar filling up to the target time
constexpr const char* kDownTime = "battle_down_time";  // the countdown, a quarter second a step
constexpr const char* kCloseAction = "closeAction";    // curtains closing
constexpr const char* kSuccRings = "battle_succ";      // the rings of found differences closing
constexpr const char* kTimerBarRed = "timerBar";       // the bar's red flash after a miss
constexpr const char* kZoomTap = "zoom_tap";           // a zoomed tap waiting for its double
constexpr const char* kRevealHold = "reveal_hold";     // the missed differences on show

}  // namespace battle_timer
