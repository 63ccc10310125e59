// SPDX-License-Identifier: MIT
// A photo dropped on the window becomes a level of the "My pictures" set, which opens at
// once. The level maker runs while the main thread waits between frames (about a second),
// as --make-level runs it.
#pragma once

#include <string>

namespace photo_drop {

// Installs the window's drop handler for levels made in dataDir.
void install(const std::string& dataDir);
// Makes the level, adds it to the game's tables and opens it. False, with a warning naming
// what is wrong with the photo, when it gives no level; the game goes on as it was.
bool makeAndOpen(const std::string& photo, const std::string& dataDir);

}  // namespace photo_drop
