// Where the desktop program finds its content and keeps its saves.
#pragma once

#include <string>

// The content root (the directory holding res/): the flag when given, else the source
// tree the program was built from, else the installed data directory. "" when none holds res/.
std::string findAssetRoot(const std::string& flag, const std::string& sourceDir, const std::string& installDir);

// The flag when given, else $XDG_DATA_HOME/quibbet, else $HOME/.local/share/quibbet.
// "" when neither variable is usable.
std::string defaultDataDir(const char* xdgDataHome, const char* home);

// Creates dir (and its parents) when missing; false with a message when it cannot.
bool ensureDirectory(const std::string& dir, std::string& error);
