// SPDX-License-Identifier: MIT
#include "WebQuery.h"

#include <gtest/gtest.h>

#include <ostream>

#include "DesktopOptions.h"

namespace {

using Args = std::vector<std::string>;

// Turns page queries and window sizes into command-line flags, compares them with the expected
// ones, and hands flags to the desktop's parser to see which it accepts. Two tables drive most of
// the work: a row of this type pairs a query with its flags in their exact order, and a WindowCase
// pairs a size with its flag.
struct QueryCase {
    // Becomes part of the test's name in gtest, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    const char* query;
    Args args;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of QueryCase;
// without it a failing case is printed as raw bytes.
void PrintTo(const QueryCase& c, std::ostream* os) { *os << '"' << c.query << '"'; }

class WebQueryArgs : public testing::TestWithParam<QueryCase> {};

TEST_P(WebQueryArgs, BecomeTheDesktopFlags) { EXPECT_EQ(webQueryArgs(GetParam().query), GetParam().args); }

// Values are decoded before they join a flag: %3A turns into ':' and '+' into a space, while %G is
// no pair of hex digits and stays as it is. A bare autoplay or a value of 1 gives the flag without
// a value; 0 and no give nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebQueryArgs,
    testing::Values(QueryCase{"Empty", "", {}}, QueryCase{"OnlyTheMark", "?", {}},
                    QueryCase{"SetAndLevel", "?start=1:0", {"--start=1:0"}},
                    QueryCase{"EscapedColon", "?start=1%3A4", {"--start=1:4"}},
                    QueryCase{"EveryKeyInKeyOrder",
                              "?start=two&lang=en&clock=1700000000&autoplay=1",
                              {"--autoplay", "--clock=1700000000", "--lang=en", "--start=two"}},
                    QueryCase{"WithoutTheMark", "lang=zh", {"--lang=zh"}},
                    QueryCase{"AutoplayWithoutValue", "?autoplay", {"--autoplay"}},
                    QueryCase{"AutoplayOff", "?autoplay=0", {}},
                    QueryCase{"Relaxed", "?relaxed=1&autoplay=no", {"--relaxed"}},
                    QueryCase{"UnknownKeysIgnored", "?data-dir=/etc&assets=x&frames=3", {}},
                    QueryCase{"TheLastOfTwiceCounts", "?lang=zh&lang=en", {"--lang=en"}},
                    // A value that looks like a flag stays the value of its own flag.
                    QueryCase{"ValueNeverAFlag", "?start=--data-dir%3D%2Fetc", {"--start=--data-dir=/etc"}},
                    QueryCase{"PlusIsASpace", "?lang=e+n", {"--lang=e n"}},
                    QueryCase{"BrokenEscapeKept", "?start=1%G", {"--start=1%G"}},
                    QueryCase{"EmptyPairsSkipped", "?&&start=2&", {"--start=2"}}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

// The desktop's parser reads what the page hands it, and refuses what it would refuse.
TEST(WebQuery, TheDesktopParserReadsTheTranslatedQuery) {
    Args args = webQueryArgs("?start=3:2&lang=en&clock=1700000000&autoplay=1");
    args.push_back(webWindowArg(844, 390));
    ParsedArgs parsed = parseArgs(args);
    // An ASSERT, since the options below mean little once the parser has refused the flags; its
    // error text is then shown.
    ASSERT_EQ(parsed.action, ParsedArgs::Action::RUN) << parsed.error;
    EXPECT_EQ(parsed.options.start, StartMode::SET);
    EXPECT_EQ(parsed.options.startSet, 3);
    EXPECT_EQ(parsed.options.startLevel, 2);
    EXPECT_EQ(parsed.options.lang, "en");
    EXPECT_TRUE(parsed.options.clockPinned);
    EXPECT_TRUE(parsed.options.autoplay);
    EXPECT_EQ(parsed.options.windowWidth, 844);
    EXPECT_EQ(parsed.options.windowHeight, 390);

    // The translation does not judge values: a level that is no number, a negative clock and a
    // flag posing as a start value all pass through it, and the parser refuses them.
    for (const char* bad : {"?start=1:x", "?clock=-5", "?start=--data-dir%3D%2Fetc"})
        EXPECT_EQ(parseArgs(webQueryArgs(bad)).action, ParsedArgs::Action::FAIL) << bad;
}

struct WindowCase {
    int w, h;
    const char* arg;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.w << 'x' << c.h; }

class WebWindowArg : public testing::TestWithParam<WindowCase> {};

TEST_P(WebWindowArg, FitsTheSizesTheProgramAccepts) {
    const WindowCase& c = GetParam();
    const std::string arg = webWindowArg(c.w, c.h);
    EXPECT_EQ(arg, c.arg);
    // Runs the flag through the parser as well, so the limits used for fitting cannot drift from
    // those the program accepts.
    EXPECT_EQ(parseArgs({arg}).action, ParsedArgs::Action::RUN) << arg;
}

// Worked sizes: 200 x 100 grows by 2.4 until its short side is 240, and 16000 x 9000 shrinks by
// 0.512 until its long side is 8192. 2000 x 300 is wider than 4:1, so its width is cut to 4 * 300
// = 1200.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WebWindowArg,
    testing::Values(WindowCase{1334, 750, "--window=1334x750"}, WindowCase{844, 390, "--window=844x390"},
                    WindowCase{390, 844, "--window=390x844"},
                    // small: scaled up whole, so the aspect stays
                    WindowCase{200, 100, "--window=480x240"}, WindowCase{16000, 9000, "--window=8192x4608"},
                    // a strip: the aspect is cut to 4:1
                    WindowCase{2000, 300, "--window=1200x300"}, WindowCase{0, 0, "--window=240x240"}));

}  // namespace
