// Options the desktop program hands to the game. The game reads them; only the desktop
// program (or a test) writes them.
#pragma once

struct LaunchOptions {
    int startSet = -1;    // chapter set to open directly (--start SET[:LEVEL]); -1 when absent
    int startLevel = -1;  // level index within that set; -1: where the player left it
    bool autoplay = false;  // a bot taps the differences (--autoplay)
};

LaunchOptions& launchOptions();
