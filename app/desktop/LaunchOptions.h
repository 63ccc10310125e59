// SPDX-License-Identifier: MIT
// What the desktop program asks of the game at start: a direct way into a battle, and the
// bot. The program fills it from its flags; the launch hook reads it.
#pragma once

enum class StartMode {
    NONE,        // the usual way: splash, then the main menu
    SET,         // a chapter set's level (--start SET[:LEVEL])
    CHALLENGE,   // the challenge run (--start challenge)
    TWO_PLAYER,  // the two-player match (--start two)
    DAILY,       // the day's level (--start daily)
};

struct LaunchOptions {
    StartMode start = StartMode::NONE;
    int startSet = -1;      // for StartMode::SET
    int startLevel = -1;    // level index within that set; -1: where the player left it
    bool autoplay = false;  // a bot taps the differences (--autoplay)
};

LaunchOptions& launchOptions();
