#include "DesktopOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = ParsedArgs::Action;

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
    EXPECT_FALSE(p.options.autoplay);
}

TEST(DesktopOptionsTest, StartWithoutALevelResumesTheSet) {
    ParsedArgs p = parseArgs({"--start", "3"});
    ASSERT_EQ(p.action, Action::RUN) << p.error;
    EXPECT_EQ(p.options.startSet, 3);
    EXPECT_EQ(p.options.startLevel, -1);
}

TEST(DesktopOptionsTest, ParsesEveryFlagInBothForms) {
    ParsedArgs p = parseArgs({"--assets", "/a", "--data-dir=/d", "--headless", "--frames", "64", "--screenshot",
                              "out.png", "--input", "in.txt", "--clock=1700000000", "--window", "2160x1080",
                              "--fullscreen", "--start", "3:12", "--autoplay", "--lang=en"});
    ASSERT_EQ(p.action, Action::RUN) << p.error;
    const DesktopOptions& o = p.options;
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 64);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_TRUE(o.clockPinned);
    EXPECT_EQ(o.clockSeconds, 1700000000);
    EXPECT_EQ(o.windowWidth, 2160);
    EXPECT_EQ(o.windowHeight, 1080);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.startSet, 3);
    EXPECT_EQ(o.startLevel, 12);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.lang, "en");
}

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
        {{"--start", "3:"}, "--start"},
        {{"--start", "-1:2"}, "--start"},
        {{"--start", "a:b"}, "--start"},
        {{"--headless=yes"}, "--headless"},
        {{"--screenshot="}, "--screenshot"},
        {{"--lang", "fr"}, "--lang"},
        {{"--lang="}, "--lang"},
    };
    for (const auto& c : cases) {
        ParsedArgs p = parseArgs(c.args);
        EXPECT_EQ(p.action, Action::FAIL) << c.args[0];
        EXPECT_NE(p.error.find(c.mentions), std::string::npos) << p.error;
    }
}

TEST(DesktopOptionsTest, HelpDocumentsEveryFlag) {
    std::string help = usageText();
    for (const char* flag : {"--assets", "--data-dir", "--headless", "--frames", "--screenshot", "--input", "--clock",
                             "--window", "--fullscreen", "--start", "--autoplay", "--lang", "--version", "--help"})
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
}

}  // namespace
