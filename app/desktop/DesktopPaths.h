// SPDX-License-Identifier: MIT
// Where the desktop program finds its content and keeps its saves, and the checks that
// turn a bad place into a clear error before the game starts.
#pragma once

#include <string>
#include <vector>

// The content root (the directory holding res/), made absolute: the flag when given, else
// the first candidate that holds res/ (the installed data directory beside the program,
// the source tree it was built from, the configured install prefix). "" when none does.
std::string findAssetRoot(const std::string& flag, const std::vector<std::string>& candidates);

// The data directory that sits beside an installed program, as Debian lays out a game:
// <exe dir>/../share/games/quibbet (/usr/games/quibbet, /usr/share/games/quibbet).
std::string installedDataDirBeside(const std::string& executable);

// Without --data-dir: $QUIBBET_DATA_DIR, else $XDG_DATA_HOME/quibbet, else
// $HOME/.local/share/quibbet. "" when none is usable.
std::string defaultDataDir(const char* quibbetDataDir, const char* xdgDataHome, const char* home);

// The files under root that the game cannot start without and that are missing ("" when
// all are there), as "res/xml/modle_c.xml, ..." for the message.
std::string missingContent(const std::string& root);

// Creates dir (and its parents) when missing; false with a message when it cannot.
bool ensureDirectory(const std::string& dir, std::string& error);
// False with a message when no file can be created in dir (the saves would be lost).
bool isWritableDirectory(const std::string& dir, std::string& error);
// False with a message when a file at path cannot be written (a directory stands there, or
// its folder is missing or not writable); nothing is left behind.
bool canWriteFile(const std::string& path, std::string& error);
