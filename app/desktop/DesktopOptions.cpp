// SPDX-License-Identifier: MIT
#include "DesktopOptions.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>

#include "data/FolderLevels.h"
#include "progress/PlayerOptions.h"

namespace {

// long long: a clock second needs more than 32 bits where long has only those (wasm32).
bool parseLong(const std::string& text, long long min, long long max, long long& out) {
    // strtoll would skip leading blanks and accept a plus sign, and would read an empty text as 0,
    // so these are refused first. A minus sign gets through and is left to the range check.
    if (text.empty() || text[0] == '+' || isspace(static_cast<unsigned char>(text[0]))) return false;
    // strtoll sets errno on overflow but does not clear it on success; a value left by an earlier
    // call would make a good number fail.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // end must have reached the terminator: "12x" stops at the x and is refused. out is written
    // only on success, so callers keep their default otherwise.
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

// "WxH" with both sides in the accepted range and an aspect of at most 4:1 either way.
bool parseWindow(const std::string& text, int& w, int& h) {
    // Splits at the first x. In "800x600x2" the height text becomes "600x2", which parseLong
    // refuses.
    size_t x = text.find('x');
    long long lw = 0, lh = 0;
    if (x == std::string::npos) return false;
    if (!parseLong(text.substr(0, x), kMinWindowSide, kMaxWindowSide, lw) ||
        !parseLong(text.substr(x + 1), kMinWindowSide, kMaxWindowSide, lh))
        return false;
    // Multiplying avoids the rounding of an integer division: 1000x250 is exactly 4:1 and passes,
    // 1001x250 fails because 1001 is more than 1000, though 1001 / 250 would still give 4. Both
    // sides are already within range, so the product cannot overflow.
    if (std::max(lw, lh) > kMaxWindowAspect * std::min(lw, lh)) return false;
    w = int(lw);
    h = int(lh);
    return true;
}

// "challenge", "two", "daily", "mine", or "SET:LEVEL" / "SET", non-negative; without a level
// the set resumes where the player left it (level -1 here).
bool parseStart(const std::string& text, DesktopOptions& o) {
    // Assigned on every call, so a later --start replaces an earlier one: after "--start mine
    // --start 3" it is false again.
    o.startNewest = text == "mine";
    if (o.startNewest) {
        o.start = StartMode::SET;
        // Only the set is known at this point. The level stays at -1, and startNewest records that
        // the newest one is wanted.
        o.startSet = folder_levels::kMine.setId;
        o.startLevel = -1;
        return true;
    }
    if (text == "challenge" || text == "two" || text == "daily") {
        o.start = text == "challenge" ? StartMode::CHALLENGE : text == "two" ? StartMode::TWO_PLAYER : StartMode::DAILY;
        // Clears the numbers an earlier --start may have stored.
        o.startSet = o.startLevel = -1;
        return true;
    }
    size_t colon = text.find(':');
    long long ls = 0, ll = -1;
    // Without a colon, substr gets npos and takes the whole text, so "7" and "7:2" share this
    // line. "7" gives set 7 and level -1, "7:2" gives set 7 and level 2; "7:" and "7:-1" are
    // refused because a written level must be a number from 0.
    if (!parseLong(text.substr(0, colon), 0, INT_MAX, ls)) return false;
    if (colon != std::string::npos && !parseLong(text.substr(colon + 1), 0, INT_MAX, ll)) return false;
    // Mode, set and level are stored only after both numbers have parsed, and the INT_MAX limit
    // makes the casts exact.
    o.start = StartMode::SET;
    o.startSet = int(ls);
    o.startLevel = int(ll);
    return true;
}

// What a flag's value must look like, for the error message.
std::string expected(const std::string& flag) {
    // Built from the constants parseWindow checks against, so the message follows them when they
    // change. Each hint starts with a space because parseArgs appends it directly to the flag's
    // name.
    if (flag == "--window")
        return " (WxH, each side " + std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) +
               " pixels, the longer at most " + std::to_string(kMaxWindowAspect) + " times the shorter)";
    if (flag == "--start") return " (SET, SET:LEVEL, challenge, two, daily or mine)";
    if (flag == "--frames") return " (a whole number from 1)";
    if (flag == "--renderer") return " (software, accelerated or auto)";
    if (flag == "--clock") return " (seconds since 1970, at most " + std::to_string(kMaxClockSeconds) + ")";
    return "";
}

using ValueSetter = std::function<bool(const std::string&, DesktopOptions&)>;

// A flag whose value is a non-empty text stored as it is.
ValueSetter textFlag(std::string DesktopOptions::*field) {
    // Stores first and judges after. An empty value as in "--assets=" is stored too, but the false
    // result makes parseArgs return a fresh failure without these options.
    return [field](const std::string& v, DesktopOptions& o) {
        o.*field = v;
        return !v.empty();
    };
}

// Being in this map is what makes a flag take a value: parseArgs then uses the text after '=' or
// consumes the next argument. Each setter parses into the options and returns false for a value it
// does not accept. A new flag also needs its line in usageText(), and a hint in expected() if its
// format is to be explained.
const std::map<std::string, ValueSetter>& valueFlags() {
    static const std::map<std::string, ValueSetter> flags = {
        {"--assets", textFlag(&DesktopOptions::assets)},
        {"--data-dir", textFlag(&DesktopOptions::dataDir)},
        {"--screenshot", textFlag(&DesktopOptions::screenshot)},
        {"--input", textFlag(&DesktopOptions::inputFile)},
        {"--make-level", textFlag(&DesktopOptions::makeLevel)},
        {"--frames",
         [](const std::string& v, DesktopOptions& o) {
             long long n = 0;
             // Zero and negative counts are refused, which leaves the default of -1 free to mean a
             // run without a frame limit.
             if (!parseLong(v, 1, INT_MAX, n)) return false;
             o.frames = long(n);
             return true;
         }},
        {"--window",
         [](const std::string& v, DesktopOptions& o) { return parseWindow(v, o.windowWidth, o.windowHeight); }},
        {"--clock",
         [](const std::string& v, DesktopOptions& o) {
             long long s = 0;
             if (!parseLong(v, 0, kMaxClockSeconds, s)) return false;
             // A separate flag is needed because 0 is a valid time: "--clock 0" pins the clock to
             // the start of 1970, while clockSeconds is also 0 when nothing was given.
             o.clockPinned = true;
             o.clockSeconds = time_t(s);
             return true;
         }},
        {"--lang",
         [](const std::string& v, DesktopOptions& o) {
             o.lang = v;
             return v == "en" || v == "zh";
         }},
        {"--start", [](const std::string& v, DesktopOptions& o) { return parseStart(v, o); }},
        {"--renderer",
         [](const std::string& v, DesktopOptions& o) {
             // Noted even for "--renderer auto", which names the default: resolveRenderer needs to
             // know that the flag was given, not merely which mode it left.
             o.rendererGiven = true;
             return eng::parseRendererMode(v, o.renderer);
         }},
    };
    return flags;
}

// Maps each switch to the member it turns on, so parseArgs handles them all with one assignment.
// They start out false and no flag turns one off again.
const std::map<std::string, bool DesktopOptions::*>& switchFlags() {
    static const std::map<std::string, bool DesktopOptions::*> flags = {
        {"--headless", &DesktopOptions::headless}, {"--fullscreen", &DesktopOptions::fullscreen},
        {"--autoplay", &DesktopOptions::autoplay}, {"--verbose", &DesktopOptions::verbose},
        {"--relaxed", &DesktopOptions::relaxed},
    };
    return flags;
}

// Starts from a fresh ParsedArgs, so options read before the error are dropped and the caller sees
// only defaults and the message.
ParsedArgs fail(const std::string& message) {
    ParsedArgs result;
    result.action = ParsedArgs::Action::FAIL;
    result.error = message;
    return result;
}

}  // namespace

// Reads from left to right and stops at the first help, version or error, so "--frames 10 --help"
// shows the help while an unknown flag before --help fails. When a value flag is repeated, the
// last one wins.
ParsedArgs parseArgs(const std::vector<std::string>& args) {
    ParsedArgs result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        size_t eq = flag.find('=');
        // Only arguments that begin with "--" are split, and at the first '=': "--data-dir=/a=b"
        // gives the value "/a=b". Other text stays whole and ends up as an unknown option.
        if (flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        if (flag == "--help" || flag == "-h") {
            result.action = ParsedArgs::Action::HELP;
            return result;
        }
        if (flag == "--version") {
            result.action = ParsedArgs::Action::VERSION;
            return result;
        }
        if (auto sw = switchFlags().find(flag); sw != switchFlags().end()) {
            // Even "--headless=false" is an error, since a switch is on by being present.
            if (inlineValue) return fail(flag + " takes no value");
            result.options.*(sw->second) = true;
            continue;
        }
        auto setter = valueFlags().find(flag);
        if (setter == valueFlags().end()) return fail("unknown option '" + args[i] + "'");
        // inlineValue, not an empty value, decides whether to read on: "--start=" goes to its
        // setter with an empty text and does not swallow the next argument. Without '=', the next
        // argument is taken whatever it looks like, even if it starts with "--".
        if (!inlineValue) {
            if (i + 1 >= args.size()) return fail(flag + " needs a value");
            value = args[++i];
        }
        if (!setter->second(value, result.options))
            return fail("bad value '" + value + "' for " + flag + expected(flag));
    }
    return result;
}

bool resolveRenderer(DesktopOptions& options, const char* quibbetRenderer, std::string& error) {
    // A flag beats the variable, and with neither the renderer keeps the AUTO it was created with.
    if (options.rendererGiven || !quibbetRenderer) return true;
    if (eng::parseRendererMode(quibbetRenderer, options.renderer)) return true;
    error = "bad value '" + std::string(quibbetRenderer) + "' for QUIBBET_RENDERER" + expected("--renderer");
    return false;
}

eng::LogLevel logThresholdFor(bool verbose, const char* quibbetLog) {
    // The variable has to be exactly "debug"; null or any other text leaves the decision to
    // --verbose.
    const bool debug = verbose || (quibbetLog && std::string(quibbetLog) == "debug");
    return debug ? eng::LogLevel::DEBUG : eng::LogLevel::WARNING;
}

bool languageOfLocale(const char* lcAll, const char* lcMessages, const char* lang, UiLanguage& language) {
    std::string locale;
    for (const char* value : {lcAll, lcMessages, lang}) {
        // An empty variable counts as unset, so the next one is tried. The first one with text
        // decides alone: LC_ALL=C with LANG=zh_CN.UTF-8 ends with false, and LANG is not looked
        // at.
        if (value && value[0] != '\0') {
            locale = value;
            break;
        }
    }
    // "C.UTF-8" is still the C locale, with another character set.
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return false;
    // Written only when a language was found; on false the caller's value stays. "zh_TW.UTF-8" is
    // cut to "zh_TW" and gives Chinese, "de_DE@euro" is cut to "de_DE" and gives English.
    language = name.rfind("zh", 0) == 0 ? UiLanguage::CHINESE : UiLanguage::ENGLISH;
    return true;
}

// The test for more than 0 leaves out the default of -1. A windowed run with --frames 100 is still
// paced, as headless is required too.
bool stepsBackToBack(const DesktopOptions& options) { return options.headless && options.frames > 0; }

std::string versionText(const std::string& version) {
    return "quibbet " + version +
           "\n"
           "Copyright (c) quibbet maintainers\n"
           "The program is free software under the MIT licence; its content (res/) is\n"
           "dedicated to the public domain under CC0-1.0. There is NO WARRANTY.\n";
}

std::string usageText() {
    // The limits and defaults here are typed out, unlike those in expected(): 240, 8192 and the
    // factor 4 repeat the window constants, and 1334x750 the defaults in DesktopOptions. Change
    // them together.
    return "Usage: quibbet [OPTION]...\n"
           "A spot-the-differences game.\n"
           "\n"
           "  --assets DIR        content root that holds res/ (default: the source tree when\n"
           "                      run from the build tree, else the installed data directory)\n"
           "  --data-dir DIR      where the game keeps its saves (default: $QUIBBET_DATA_DIR,\n"
           "                      else $XDG_DATA_HOME/quibbet, else ~/.local/share/quibbet);\n"
           "                      created when missing; it must be writable\n"
           "  --headless          no window, silent audio; frames are drawn offscreen, 32 a\n"
           "                      second until Ctrl-C (or --frames N)\n"
           "  --frames N          run N frames, then exit 0 (headless: back to back, 1/32 s each)\n"
           "  --screenshot FILE   write a PNG of the last frame drawn\n"
           "  --input FILE        feed a touch script: one event per line,\n"
           "                      \"FRAME down|move|up X Y [ID]\" in design coordinates,\n"
           "                      delivered before that frame (frame 0 is the first);\n"
           "                      \"FRAME wheel X Y NOTCHES\" turns the mouse wheel\n"
           "  --clock SECONDS     pin the game's wall clock to SECONDS since 1970 (UTC); it then\n"
           "                      advances with game time\n"
           "  --window WxH        window (frame) size in pixels (default 1334x750); each side\n"
           "                      240 to 8192, the longer at most 4 times the shorter; taller\n"
           "                      than wide (e.g. 750x1334) holds the game upright\n"
           "  --fullscreen        fill the screen\n"
           "  --renderer MODE     what the window draws with (default: $QUIBBET_RENDERER,\n"
           "                      else auto): accelerated (SDL's GPU renderer), software\n"
           "                      (SDL's software renderer into the window's framebuffer),\n"
           "                      auto (accelerated, unless its OpenGL runs on the CPU, as\n"
           "                      llvmpipe, softpipe or swrast do: then software)\n"
           "  --start SET[:LEVEL] open chapter set SET at level LEVEL directly (without\n"
           "                      LEVEL: at the level reached in that set)\n"
           "  --start challenge   open the challenge run directly\n"
           "  --start two         open the two-player match directly\n"
           "  --start daily       open the day's level directly (made from the UTC date\n"
           "                      into the data directory's \"daily\" folder when missing)\n"
           "  --start mine        open the newest level made from a photo\n"
           "  --make-level PHOTO  make a level of the \"My pictures\" set from a JPEG or PNG\n"
           "                      photo (in the data directory, folder mine/), then exit; no\n"
           "                      window. A photo dropped on the window does the same and\n"
           "                      opens the level\n"
           "  --lang en|zh        captions in English or Chinese for this run (default: the\n"
           "                      language last chosen with the L key, else the locale's:\n"
           "                      Chinese for zh*, English for any other, Chinese for C/POSIX)\n"
           "  --autoplay          a bot plays: single player, a set, its differences; with\n"
           "                      --start challenge, two or daily, that mode (a smoke test and\n"
           "                      attract mode)\n"
           "  --relaxed           single player in relaxed mode for this run: no countdown\n"
           "                      and no cost for a wrong tap (the settings panel remembers it)\n"
           "  --verbose           print every log line on stderr (also QUIBBET_LOG=debug);\n"
           "                      without it only warnings and errors are printed\n"
           "  --version           print the version and exit\n"
           "  --help              print this help and exit\n"
           "\n"
           "Keys: Escape goes back (as a phone's back key: pauses a battle, answers a\n"
           "dialog, leaves the chooser, asks before quitting from the main menu); F11 switches fullscreen;\n"
           "M switches the music on or off (saved, like the menus' switch); L switches the\n"
           "captions between Chinese and English (remembered in the data directory, file \"lang\").\n"
           "The mouse wheel zooms both pictures of a battle (1x to 3x; a drag pans them, a\n"
           "double click goes back to 1x); the two-player battle does not zoom.\n"
           "\n"
           "Without a display (and without --headless) the program says so, runs 160 frames\n"
           "headless (or --frames N) and ends.\n"
           "\n"
           "Exit status: 0 on a normal end, 2 for a bad option, a --start the content does\n"
           "not hold, or an unreadable or malformed input script; 1 when the game cannot run\n"
           "(content missing, saves or screenshot not writable) or --make-level's photo\n"
           "gives no level (unreadable, too large, too small or too flat).\n";
}

LaunchOptions launchOptionsOf(const DesktopOptions& options) {
    // startNewest is not carried over: for --start mine the game gets whatever startLevel holds at
    // this call, which is -1 unless it was set after parsing.
    LaunchOptions launch;
    launch.start = options.start;
    launch.startSet = options.startSet;
    launch.startLevel = options.startLevel;
    launch.autoplay = options.autoplay;
    return launch;
}

void applyLaunchOptions(const DesktopOptions& options) {
    // Replaces the whole object that BattleLaunch::install() reads, so this has to run before the
    // game starts, or install() would find no start mode and add no hook.
    launchOptions() = launchOptionsOf(options);
    // Called only when the flag was given; without it the player's own choice is left alone.
    if (options.relaxed) PlayerOptions::getInstance()->relaxForThisRun();
}
