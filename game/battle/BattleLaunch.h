// The desktop program's direct ways into a battle: --start SET[:LEVEL] opens a level once the
// splash has handed over to the main menu (the content is loaded by then), exactly as the
// chooser does; --autoplay lets the bot play. Both act from one per-frame hook on the
// director's scheduler, installed at start-up.
#pragma once

namespace BattleLaunch {

// Installs the hook for what launchOptions() asks; with neither option it does nothing.
void install();
// changeScene(3), then the set and level handed to the new battle. False (with a log line)
// for a set the content does not hold; a level outside the set starts level 0.
bool openBattle(int setId, int level);

}  // namespace BattleLaunch
