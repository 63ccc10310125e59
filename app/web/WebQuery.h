// SPDX-License-Identifier: MIT
// The page's URL query read as the desktop program's flags, so that one parser (parseArgs)
// checks both: start=SET[:LEVEL]|challenge|two, lang=en|zh, clock=SECONDS, autoplay=1.
#pragma once

#include <string>
#include <vector>

// query: location.search, with or without its leading '?'. Every known key becomes one
// "--flag=value" argument (so a value can never become a flag of its own); unknown keys
// are ignored; a key given twice counts once, the last. autoplay is on for 1, true, yes or
// no value at all.
std::vector<std::string> webQueryArgs(const std::string& query);

// "--window=WxH" for a viewport of w x h CSS pixels, brought into the sizes the program
// accepts (each side 240 to 8192, the longer at most 4 times the shorter) keeping what it
// can of the aspect: the design area takes this aspect and later sizes letterbox it.
std::string webWindowArg(int w, int h);
