// SPDX-License-Identifier: MIT
#include "DesktopOptions.h"
#include "data/FolderLevels.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using Action = ParsedArgs::Action;

// The parser takes the flags alone, without a program name. An empty list must leave the defaults
// in place, with -1 standing for "not given" in the frame count, the set and the level.
TEST(DesktopOptionsTest, DefaultsWithoutFlags) {
    ParsedArgs p = parseArgs({});
    ASSERT_EQ(p.action, Action::RUN);
    EXPECT_FALSE(p.options.headless);
    EXPECT_EQ(p.options.frames, -1);
    EXPECT_EQ(p.options.windowWidth, 1334);
    EXPECT_EQ(p.options.windowHeight, 750);
    EXPECT_FALSE(p.options.clockPinned);
    EXPECT_EQ(p.options.startSet, -1);
    EXPECT_EQ(p.options.startLevel, -1);
    EXPECT_EQ(p.options.start, StartMode::NONE);
    EXPECT_FALSE(p.options.autoplay);
}

// A lone number fills startSet and leaves startLevel at its default of -1, so the pair (3, -1)
// stays distinct both from "3:12" and from no --start at all, which gives (-1, -1).
TEST(DesktopOptionsTest, StartWithoutALevelResumesTheSet) {
    ParsedArgs p = parseArgs({"--start", "3"});
    ASSERT_EQ(p.action, Action::RUN) << p.error;
    EXPECT_EQ(p.options.startSet, 3);
    EXPECT_EQ(p.options.startLevel, -1);
}

// One flag takes either a word or numbers. The result is split over several fields: start tells
// the kind of opening, while startSet, startLevel and startNewest refine it when the kind is SET.
TEST(DesktopOptionsTest, StartOpensTheChallengeTheTwoPlayerMatchOrTheDaysLevel) {
    ParsedArgs p = parseArgs({"--start", "challenge"});
    ASSERT_EQ(p.action, Action::RUN) << p.error;
    EXPECT_EQ(p.options.start, StartMode::CHALLENGE);
    p = parseArgs({"--start=two"});
    ASSERT_EQ(p.action, Action::RUN) << p.error;
    EXPECT_EQ(p.options.start, StartMode::TWO_PLAYER);
    p = parseArgs({"--start", "daily"});
    ASSERT_EQ(p.action, Action::RUN) << p.error;
    EXPECT_EQ(p.options.start, StartMode::DAILY);
    p = parseArgs({"--start", "2:5"});
    EXPECT_EQ(p.options.start, StartMode::SET);
    EXPECT_FALSE(p.options.startNewest);
    // Parsing an empty list again shows that no start mode carries over from one call to the next.
    EXPECT_EQ(parseArgs({}).options.start, StartMode::NONE);
    // The photo set's newest level: the level is known only once the data directory is read.
    p = parseArgs({"--start", "mine"});
    ASSERT_EQ(p.action, Action::RUN) << p.error;
    EXPECT_EQ(p.options.start, StartMode::SET);
    // The set id comes from the folder_levels table rather than a literal, so the test follows the
    // table if the id changes. Since the mode is SET, as for plain numbers, startNewest is what
    // sets "mine" apart.
    EXPECT_EQ(p.options.startSet, folder_levels::kMine.setId);
    EXPECT_TRUE(p.options.startNewest);
    EXPECT_EQ(parseArgs({"--make-level=cat.jpg"}).options.makeLevel, "cat.jpg");
}

// Each side 240..8192 and at most 4:1 either way, so the design area stays sane.
TEST(DesktopOptionsTest, WindowSizesMustBeSane) {
    // These sit on the limits: 240x240 is the smallest allowed, 8192x2048 is exactly 4:1 and
    // 960x3840 exactly 1:4.
    for (const char* ok : {"2160x1080", "1024x768", "800x1280", "240x240", "8192x2048", "960x3840"})
        EXPECT_EQ(parseArgs({"--window", ok}).action, Action::RUN) << ok;
    // Most of these miss by one: 239 and 8193 break the side limits. 8192x2047 is too wide because
    // 4 * 2047 = 8188 is less than 8192, and 1000x4001 is too tall because 4 * 1000 is less than
    // 4001.
    for (const char* bad : {"16384x1", "239x240", "8193x4000", "8192x2047", "1000x4001", "100x100"}) {
        ParsedArgs p = parseArgs({"--window", bad});
        EXPECT_EQ(p.action, Action::FAIL) << bad;
        // A bad ratio must quote the side range too, so 8192x2047 gets this text although both of
        // its sides are within range.
        EXPECT_NE(p.error.find("240 to 8192"), std::string::npos) << p.error;
    }
}

TEST(DesktopOptionsTest, OnlyAHeadlessRunOfKnownLengthStepsBackToBack) {
    struct Case {
        bool headless;
        long frames;
        bool backToBack;
    };
    // All four combinations are listed. Both conditions are needed: a headless run with frames at
    // -1 has no known end, and a run with a window is not stepped this way even when its length is
    // known.
    for (const Case& c :
         {Case{true, 64, true}, Case{true, -1, false}, Case{false, 64, false}, Case{false, -1, false}}) {
        // The options are filled in by hand, so this checks the decision alone, independent of how
        // flags are parsed.
        DesktopOptions o;
        o.headless = c.headless;
        o.frames = c.frames;
        EXPECT_EQ(stepsBackToBack(o), c.backToBack) << c.headless << " " << c.frames;
    }
}

TEST(DesktopOptionsTest, ParsesEveryFlagInBothForms) {
    // "--flag value" and "--flag=value" are mixed in one command line, along with flags that take
    // no value. A value read as the wrong argument would shift all that follows and show up in the
    // checks below.
    ParsedArgs p = parseArgs({"--assets",
                              "/a",
                              "--data-dir=/d",
                              "--headless",
                              "--frames",
                              "64",
                              "--screenshot",
                              "out.png",
                              "--input",
                              "in.txt",
                              "--clock=1700000000",
                              "--window",
                              "2160x1080",
                              "--fullscreen",
                              "--start",
                              "3:12",
                              "--autoplay",
                              "--lang=en",
                              "--verbose",
                              "--renderer=software",
                              "--relaxed"});
    ASSERT_EQ(p.action, Action::RUN) << p.error;
    const DesktopOptions& o = p.options;
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 64);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.inputFile, "in.txt");
    // One flag sets two fields: clockPinned records that a time was given, so clockSeconds needs
    // no reserved value for "not set".
    EXPECT_TRUE(o.clockPinned);
    EXPECT_EQ(o.clockSeconds, 1700000000);
    EXPECT_EQ(o.windowWidth, 2160);
    EXPECT_EQ(o.windowHeight, 1080);
    EXPECT_TRUE(o.fullscreen);
    // "3:12" is split at the colon: set 3, level 12.
    EXPECT_EQ(o.startSet, 3);
    EXPECT_EQ(o.startLevel, 12);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.lang, "en");
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.renderer, eng::RendererMode::SOFTWARE);
    EXPECT_TRUE(o.relaxed);
    // These two are not covered by the defaults test, so the check here proves that the true
    // values above came from the flags.
    EXPECT_FALSE(parseArgs({}).options.verbose);
    EXPECT_FALSE(parseArgs({}).options.relaxed);
}

TEST(DesktopOptionsTest, TheRendererFlagWinsOverQuibbetRendererWhichWinsOverAuto) {
    struct Case {
        std::vector<std::string> args;
        // The value as getenv would give it, where null means unset. Passing it in as an argument
        // keeps the test free of the real environment.
        const char* variable;
        bool ok;
        eng::RendererMode mode;
    };
    // An explicit "--renderer auto" beats "software" in the variable, so the options must tell a
    // flag that was given from the default. With a flag given, a bogus variable is not even an
    // error. Without one it fails, and an empty string counts as a bad value, not as unset.
    const Case cases[] = {
        {{}, nullptr, true, eng::RendererMode::AUTO},
        {{}, "software", true, eng::RendererMode::SOFTWARE},
        {{}, "accelerated", true, eng::RendererMode::ACCELERATED},
        {{"--renderer", "auto"}, "software", true, eng::RendererMode::AUTO},
        {{"--renderer", "accelerated"}, "bogus", true, eng::RendererMode::ACCELERATED},
        {{}, "bogus", false, eng::RendererMode::AUTO},
        {{}, "", false, eng::RendererMode::AUTO},
    };
    for (const Case& c : cases) {
        ParsedArgs p = parseArgs(c.args);
        ASSERT_EQ(p.action, Action::RUN) << p.error;
        std::string error;
        // The outcome is written back into p.options, so the mode checked next is the resolved one
        // and not just what the flag said. On failure it is expected to be AUTO.
        EXPECT_EQ(resolveRenderer(p.options, c.variable, error), c.ok) << (c.variable ? c.variable : "(unset)");
        EXPECT_EQ(p.options.renderer, c.mode) << (c.variable ? c.variable : "(unset)");
        // The message has to name the variable, since no flag on the command line would lead the
        // user to the cause.
        if (!c.ok) {
            EXPECT_NE(error.find("QUIBBET_RENDERER"), std::string::npos) << error;
        }
    }
}

TEST(DesktopOptionsTest, OnlyVerboseOrQuibbetLogDebugLetsDebugLinesThrough) {
    // Unlike the renderer variable, an unknown or empty value here is no error and falls back to
    // WARNING. The last row shows that the flag wins: verbose with "warning" still gives DEBUG.
    struct Case {
        bool verbose;
        const char* env;
        eng::LogLevel threshold;
    } cases[] = {
        {false, nullptr, eng::LogLevel::WARNING},   {false, "", eng::LogLevel::WARNING},
        {false, "warning", eng::LogLevel::WARNING}, {false, "DEBUGGING", eng::LogLevel::WARNING},
        {false, "debug", eng::LogLevel::DEBUG},     {true, nullptr, eng::LogLevel::DEBUG},
        {true, "warning", eng::LogLevel::DEBUG},
    };
    for (const Case& c : cases)
        EXPECT_EQ(logThresholdFor(c.verbose, c.env), c.threshold) << c.verbose << " " << (c.env ? c.env : "(unset)");
}

// LC_ALL, then LC_MESSAGES, then LANG: the first one set decides, even when it is "C".
TEST(DesktopOptionsTest, TheLocaleGivesTheDefaultLanguage) {
    // An empty variable counts as unset and the next one is asked, but "C" and "POSIX" end the
    // search without a decision: POSIX in LC_ALL hides the English LANG. Otherwise a zh locale
    // gives Chinese and the other languages listed, such as de and fr, give English.
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        // When this is false the language column is only a filler, and the caller's value must
        // stay as it was.
        bool decides;
        UiLanguage language;
    } cases[] = {
        {nullptr, nullptr, nullptr, false, {}},
        {"", "", "", false, {}},
        {nullptr, nullptr, "C", false, {}},
        {nullptr, nullptr, "C.UTF-8", false, {}},
        {"POSIX", nullptr, "en_US.UTF-8", false, {}},
        {nullptr, nullptr, "en_GB.UTF-8", true, UiLanguage::ENGLISH},
        {nullptr, nullptr, "de_DE@euro", true, UiLanguage::ENGLISH},
        {nullptr, nullptr, "zh_CN.UTF-8", true, UiLanguage::CHINESE},
        {nullptr, nullptr, "zh_TW", true, UiLanguage::CHINESE},
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", true, UiLanguage::CHINESE},
        {"", "en_US.UTF-8", "zh_CN.UTF-8", true, UiLanguage::ENGLISH},
        {"fr_FR.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", true, UiLanguage::ENGLISH},
        {"zh_HK.UTF-8", "C", "en_US.UTF-8", true, UiLanguage::CHINESE},
    };
    for (const Case& c : cases) {
        // Start from the opposite of the expected language, so that a call which returns true
        // without writing its result is caught.
        UiLanguage language = c.language == UiLanguage::CHINESE ? UiLanguage::ENGLISH : UiLanguage::CHINESE;
        const UiLanguage untouched = language;
        const bool decides = languageOfLocale(c.lcAll, c.lcMessages, c.lang, language);
        // Null pointers are swapped for "-" first, because building a std::string from null is
        // undefined behaviour.
        const std::string which = std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") +
                                  " " + (c.lang ? c.lang : "-");
        EXPECT_EQ(decides, c.decides) << which;
        EXPECT_EQ(language, c.decides ? c.language : untouched) << which;
    }
}

// HELP is returned even after another flag has been read, here a valid "--frames 3", so the caller
// need only look at the action.
TEST(DesktopOptionsTest, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(parseArgs({"--frames", "3", "--help"}).action, Action::HELP);
    EXPECT_EQ(parseArgs({"-h"}).action, Action::HELP);
    EXPECT_EQ(parseArgs({"--version"}).action, Action::VERSION);
}

TEST(DesktopOptionsTest, RejectsUnknownFlagsAndBadValuesNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The rows cover missing, empty, zero, negative and overlong values, trailing text as in
    // "12abc", and a value given to a flag that takes none. "0x750" is split at the x into width 0
    // and not read as a hex number. "challenges" shows that a start word must match as a whole.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"game.txt"}, "game.txt"},
        {{"--frames"}, "--frames"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12abc"}, "--frames"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--window", "1334"}, "--window"},
        {{"--window", "0x750"}, "--window"},
        {{"--window", "1334x"}, "--window"},
        {{"--window", "axb"}, "--window"},
        {{"--clock", "soon"}, "--clock"},
        {{"--clock", "-1"}, "--clock"},
        {{"--clock", "9223372036854775807"}, "--clock"},  // past the year 9999: days overflow
        {{"--start", "3:"}, "--start"},
        {{"--start", "-1:2"}, "--start"},
        {{"--start", "a:b"}, "--start"},
        {{"--start", "challenges"}, "challenge, two, daily or mine"},
        {{"--headless=yes"}, "--headless"},
        {{"--screenshot="}, "--screenshot"},
        {{"--lang", "fr"}, "--lang"},
        {{"--lang="}, "--lang"},
        {{"--renderer", "opengl"}, "software, accelerated or auto"},
    };
    for (const auto& c : cases) {
        ParsedArgs p = parseArgs(c.args);
        // Printing args[0] relies on each row having at least one argument.
        EXPECT_EQ(p.action, Action::FAIL) << c.args[0];
        // Where a flag takes a fixed set of words, the text looked for is the list of accepted
        // words instead of the flag's name.
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
    }
}

TEST(DesktopOptionsTest, HelpDocumentsEveryFlag) {
    // The entries below are plain substrings, so the list can also hold environment variables,
    // keys and values. It is kept by hand: a new flag has to be added here to be checked.
    std::string help = usageText();
    for (const char* flag :
         {"--assets", "--data-dir",        "--headless",   "--frames",      "--screenshot",     "--input",
          "--clock",  "--window",          "--fullscreen", "--start",       "--autoplay",       "--version",
          "--help",   "--start challenge", "--start two",  "--start daily", "QUIBBET_DATA_DIR", "Escape",
          "F11",      "M switches",        "--lang",       "L switches",    "--verbose",        "QUIBBET_LOG",
          "locale",   "--start mine",      "--make-level"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

// Every "--flag" a text names (in the man page's troff, "\-\-flag").
std::set<std::string> flagsIn(std::string text) {
    // In the raw string, \\- matches one backslash and a hyphen, so "\-\-data\-dir" becomes
    // "--data-dir" and one pattern serves both texts.
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    // A set drops repeats and sorts, so two texts compare equal whatever the order or number of
    // their mentions.
    std::set<std::string> flags;
    // A lowercase letter must follow the two hyphens, so a bare "--" is not taken for a flag. The
    // match ends at "=" or a space: "--lang=en" yields "--lang".
    const std::regex flag("--[a-z][a-z-]*");
    // The iterator refers to text and flag without copying them, so both must outlive the loop. A
    // default-constructed iterator marks the end.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), flag); it != std::sregex_iterator(); ++it)
        flags.insert(it->str());
    return flags;
}

// The man page that the package installs names exactly the flags that --help names.
TEST(DesktopOptionsTest, TheManPageAndHelpNameTheSameFlags) {
    std::ifstream in(std::string(QB_SOURCE_DIR) + "/packaging/quibbet.6");
    ASSERT_TRUE(in) << "no packaging/quibbet.6";
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::set<std::string> help = flagsIn(usageText());
    // Without this lower bound, a pattern that matched nothing would make both sets empty and the
    // comparison below would pass.
    EXPECT_GT(help.size(), 10u);
    EXPECT_EQ(flagsIn(page), help);
}

}  // namespace
