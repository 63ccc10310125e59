// SPDX-License-Identifier: MIT
// The desktop program's direct ways into a battle: --start opens a level, the challenge run
// or the two-player match once the splash has handed over to the main menu (the content is
// loaded by then), exactly as the menus do; --autoplay lets the bot play. Both act from one
// per-frame hook on the director's scheduler, installed at start-up.
#pragma once

#include <string>

#include "LaunchOptions.h"

class XmlCache;

namespace BattleLaunch {

// Installs the hook for what launchOptions() asks; with neither option it does nothing.
void install();
// changeScene(3), then the set and level handed to the new battle. False (with a log line)
// for a set the content does not hold; a level outside the set starts level 0.
bool openBattle(int setId, int level);
// changeScene of the challenge or two-player screen, or the battle on the day's level;
// false for any other mode, and when there is nothing to play (the menu stays).
bool openMode(StartMode mode);
// "" when the tables hold that set and level (level -1: any), else what is wrong, naming
// the sets there are or the set's level range.
std::string checkStart(const XmlCache& tables, int setId, int level);
// The same for what a program was asked to open, before the game starts: a set and level
// the content does not hold would open nothing, so the tables are read now (the game's own
// load starts later, on its thread). "" for the other modes.
std::string checkStart(const LaunchOptions& launch);

}  // namespace BattleLaunch
