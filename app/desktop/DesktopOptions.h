// SPDX-License-Identifier: MIT
// The desktop program's command line.
#pragma once

#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "LaunchOptions.h"
#include "engine/base/Log.h"
#include "engine/platform/RendererChoice.h"
#include "ui/UiLanguage.h"

struct DesktopOptions {
    std::string assets;      // content root holding res/; empty: found automatically
    std::string dataDir;     // writable directory; empty: the XDG default
    std::string screenshot;  // PNG of the last frame
    std::string inputFile;   // touch script
    std::string lang;        // "en" or "zh" for this run; empty: the remembered one
    std::string makeLevel;   // a photo to make a level of, instead of playing
    bool headless = false;
    bool fullscreen = false;
    bool autoplay = false;
    bool verbose = false;  // every log line on stderr, not only warnings
    bool relaxed = false;  // single player without the clock, for this run only
    long frames = -1;      // -1: until the window closes
    int windowWidth = 1334, windowHeight = 750;
    bool clockPinned = false;
    time_t clockSeconds = 0;
    eng::RendererMode renderer = eng::RendererMode::AUTO;
    bool rendererGiven = false;  // --renderer was given: QUIBBET_RENDERER is not read
    StartMode start = StartMode::NONE;
    int startSet = -1, startLevel = -1;  // for StartMode::SET
    bool startNewest = false;            // --start mine: the set's newest level, known once it is read
};

// The window sizes the program accepts: a side outside this range or a stronger aspect
// would make a design area of absurd size (the design keeps the frame's aspect).
constexpr int kMinWindowSide = 240, kMaxWindowSide = 8192;
constexpr int kMaxWindowAspect = 4;  // the longer side at most 4 times the shorter
// The last second of the year 9999 (UTC): beyond it the saves' 32-bit day numbers and the
// pinned clock's arithmetic would overflow. Where time_t has 32 bits (the browser build),
// its own end (2038) comes first.
constexpr long long kMaxClockSeconds =
    std::numeric_limits<time_t>::max() < 253402300799LL ? std::numeric_limits<time_t>::max() : 253402300799LL;

// Frames step back to back only for a headless run of a known length; an open-ended
// headless run is paced at the frame rate like a window, so it does not spin a core.
bool stepsBackToBack(const DesktopOptions& options);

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
// What the options ask of the game at start (--start, --autoplay), for launchOptions().
LaunchOptions launchOptionsOf(const DesktopOptions& options);
// Hands the options' start to launchOptions(), and --relaxed to the player's options for
// this run only: what a host does once its files are set up.
void applyLaunchOptions(const DesktopOptions& options);
// --version: the version and the licences, the code's and the content's.
std::string versionText(const std::string& version);

// The renderer the window draws with: --renderer, else QUIBBET_RENDERER (may be null), else
// auto. False, naming what was wrong in `error`, for a variable that names no mode.
bool resolveRenderer(DesktopOptions& options, const char* quibbetRenderer, std::string& error);

// What reaches stderr: every line with --verbose or QUIBBET_LOG=debug, else warnings only.
eng::LogLevel logThresholdFor(bool verbose, const char* quibbetLog);

// The caption language a locale asks for, from LC_ALL, LC_MESSAGES and LANG (the first one
// set, as POSIX reads them): Chinese for "zh...", English for any other language. False
// when none is set or the first is "C" or "POSIX" (no language at all).
bool languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang, UiLanguage& language);

constexpr int kExitUsage = 2;      // unknown flag, bad value, malformed or unreadable input script
constexpr int kExitCannotRun = 1;  // missing content, unwritable saves or screenshot
