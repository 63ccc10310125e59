#include "DesktopOptions.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

bool parseLong(const std::string& text, long min, long max, long& out) {
    if (text.empty() || text[0] == '+' || isspace(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = long(v);
    return true;
}

// "WxH" with both sides in 1..16384.
bool parseWindow(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    long lw = 0, lh = 0;
    if (x == std::string::npos) return false;
    if (!parseLong(text.substr(0, x), 1, 16384, lw) || !parseLong(text.substr(x + 1), 1, 16384, lh)) return false;
    w = int(lw);
    h = int(lh);
    return true;
}

// "SET:LEVEL" or "SET", non-negative; without a level the set resumes where the player
// left it (level -1 here).
bool parseStart(const std::string& text, int& set, int& level) {
    size_t colon = text.find(':');
    long ls = 0, ll = -1;
    if (!parseLong(text.substr(0, colon), 0, INT_MAX, ls)) return false;
    if (colon != std::string::npos && !parseLong(text.substr(colon + 1), 0, INT_MAX, ll)) return false;
    set = int(ls);
    level = int(ll);
    return true;
}

using ValueSetter = std::function<bool(const std::string&, DesktopOptions&)>;

const std::map<std::string, ValueSetter>& valueFlags() {
    static const std::map<std::string, ValueSetter> flags = {
        {"--assets", [](const std::string& v, DesktopOptions& o) { o.assets = v; return !v.empty(); }},
        {"--data-dir", [](const std::string& v, DesktopOptions& o) { o.dataDir = v; return !v.empty(); }},
        {"--screenshot", [](const std::string& v, DesktopOptions& o) { o.screenshot = v; return !v.empty(); }},
        {"--input", [](const std::string& v, DesktopOptions& o) { o.inputFile = v; return !v.empty(); }},
        {"--frames", [](const std::string& v, DesktopOptions& o) { return parseLong(v, 1, INT_MAX, o.frames); }},
        {"--window",
         [](const std::string& v, DesktopOptions& o) { return parseWindow(v, o.windowWidth, o.windowHeight); }},
        {"--clock",
         [](const std::string& v, DesktopOptions& o) {
             long s = 0;
             if (!parseLong(v, 0, LONG_MAX, s)) return false;
             o.clockPinned = true;
             o.clockSeconds = time_t(s);
             return true;
         }},
        {"--lang",
         [](const std::string& v, DesktopOptions& o) {
             o.lang = v;
             return v == "en" || v == "zh";
         }},
        {"--start", [](const std::string& v, DesktopOptions& o) { return parseStart(v, o.startSet, o.startLevel); }},
    };
    return flags;
}

const std::map<std::string, bool DesktopOptions::*>& switchFlags() {
    static const std::map<std::string, bool DesktopOptions::*> flags = {
        {"--headless", &DesktopOptions::headless},
        {"--fullscreen", &DesktopOptions::fullscreen},
        {"--autoplay", &DesktopOptions::autoplay},
    };
    return flags;
}

ParsedArgs fail(const std::string& message) {
    ParsedArgs result;
    result.action = ParsedArgs::Action::FAIL;
    result.error = message;
    return result;
}

}  // namespace

ParsedArgs parseArgs(const std::vector<std::string>& args) {
    ParsedArgs result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        size_t eq = flag.find('=');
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
            if (inlineValue) return fail(flag + " takes no value");
            result.options.*(sw->second) = true;
            continue;
        }
        auto setter = valueFlags().find(flag);
        if (setter == valueFlags().end()) return fail("unknown option '" + args[i] + "'");
        if (!inlineValue) {
            if (i + 1 >= args.size()) return fail(flag + " needs a value");
            value = args[++i];
        }
        if (!setter->second(value, result.options)) return fail("bad value '" + value + "' for " + flag);
    }
    return result;
}

std::string usageText() {
    return "Usage: quibbet [OPTION]...\n"
           "A spot-the-differences game.\n"
           "\n"
           "  --assets DIR        content root that holds res/ (default: the source tree when\n"
           "                      run from the build tree, else the installed data directory)\n"
           "  --data-dir DIR      where the game keeps its saves (default:\n"
           "                      $XDG_DATA_HOME/quibbet, else ~/.local/share/quibbet); created\n"
           "                      when missing\n"
           "  --headless          no window, silent audio; frames are drawn offscreen\n"
           "  --frames N          run N frames, then exit 0 (headless: back to back, 1/32 s each)\n"
           "  --screenshot FILE   write a PNG of the last frame drawn\n"
           "  --input FILE        feed a touch script: one event per line,\n"
           "                      \"FRAME down|move|up X Y [ID]\" in design coordinates,\n"
           "                      delivered before that frame (frame 0 is the first);\n"
           "                      \"FRAME wheel X Y NOTCHES\" turns the mouse wheel\n"
           "  --clock SECONDS     pin the game's wall clock to SECONDS since 1970 (UTC); it then\n"
           "                      advances with game time\n"
           "  --window WxH        window (frame) size in pixels (default 1334x750)\n"
           "  --fullscreen        fill the screen\n"
           "  --start SET[:LEVEL] open chapter set SET at level LEVEL directly (without\n"
           "                      LEVEL: at the level reached in that set)\n"
           "  --lang en|zh        captions in English or Chinese for this run (default: the\n"
           "                      language last chosen with the L key, else Chinese)\n"
           "  --autoplay          a bot taps the differences (a smoke test and attract mode)\n"
           "  --version           print the version and exit\n"
           "  --help              print this help and exit\n"
           "\n"
           "Keys in the game:\n"
           "  L                   switch the captions between Chinese and English; the choice\n"
           "                      is remembered in the data directory (file \"lang\")\n"
           "\n"
           "Without a display (and without --headless) the program says so, runs 160 frames\n"
           "headless (or --frames N) and ends.\n"
           "\n"
           "Exit status: 0 on a normal end, 2 for a bad option or input script, 1 when the\n"
           "game could not start.\n";
}
