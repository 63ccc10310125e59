// The desktop program's command line.
#pragma once

#include <ctime>
#include <string>
#include <vector>

struct DesktopOptions {
    std::string assets;       // content root holding res/; empty: found automatically
    std::string dataDir;      // writable directory; empty: the XDG default
    std::string screenshot;   // PNG of the last frame
    std::string inputFile;    // touch script
    std::string lang;         // "en" or "zh" for this run; empty: the remembered one
    bool headless = false;
    bool fullscreen = false;
    bool autoplay = false;
    long frames = -1;         // -1: until the window closes
    int windowWidth = 1334, windowHeight = 750;
    bool clockPinned = false;
    time_t clockSeconds = 0;
    int startSet = -1, startLevel = -1;
};

struct ParsedArgs {
    enum class Action { RUN, HELP, VERSION, FAIL };
    Action action = Action::RUN;
    DesktopOptions options;
    std::string error;  // for FAIL: what was wrong, naming the flag
};

// args: the arguments after the program name. Flags take their value as the next argument
// or after '=' (--frames=64).
ParsedArgs parseArgs(const std::vector<std::string>& args);
std::string usageText();

constexpr int kExitUsage = 2;  // unknown flag, bad value, malformed input script
