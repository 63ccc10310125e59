// SPDX-License-Identifier: MIT
#pragma once
// The whole content check over one content tree: tables, every level, the asset manifest.
#include "LevelCheck.h"
#include "Report.h"

#include <string>

namespace check {

struct CheckOptions {
    std::string root;      // the asset root: the folder that holds res/
    std::string manifest;  // empty: no asset manifest is checked
    int jobs = 2;          // levels are checked on this many threads
};

struct CheckSummary {
    int sets = 0, chapters = 0;
    LevelStats stats;
};

Report checkContent(const CheckOptions& options, CheckSummary& summary);

// The levels the game made in a data directory: each folder dataDir/SET/NAME (names not
// starting with a dot, which are unfinished) is one level with the files NAME_00.jpg ...
// NAME_2.txt. `levels` is how many there were.
Report checkDataLevels(const std::string& dataDir, int jobs, int& levels, LevelStats& stats);

}  // namespace check
