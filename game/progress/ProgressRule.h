// SPDX-License-Identifier: MIT
// Which level a set starts at after a win. Plain values, so every way into a level (the
// chooser, the level map, --start) and its test share one rule.
#pragma once

#include <cstddef>

namespace progress_rule {

// The level after `won`, or 0 after the set's last level (the set starts over).
int nextIndex(int won, size_t levels);

// The index a set keeps after level `won` is won, when it had reached `reached` (hasRecord
// false: no record yet). Winning the level reached, or one past it, moves on as before,
// the wrap after the last level included; winning an earlier level again keeps the level
// reached, so a replay never sets the player back.
int keptIndex(bool hasRecord, int reached, int won, size_t levels);

// A level of the map can be played when it is not past the one reached, or was won before
// (a set that wrapped to 0 keeps its won levels open).
bool isOpen(int level, int reached, bool wonBefore);

}  // namespace progress_rule
