// SPDX-License-Identifier: MIT
#include "kit/StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the string helpers over small tables and single cases: splitting, replacing every match or
// just the last, and formatting an int. The replace-all helper edits the string it is given as
// well as returning the result, and intToStr returns a pointer whose text lasts until the next
// call.
struct SplitCase {
    std::string text, delimiter;
    std::vector<std::string> pieces;
};

TEST(StringUtilTest, SplitKeepsInnerEmptyPiecesAndDropsATrailingOne) {
    const SplitCase cases[] = {
        {"1|2|3", "|", {"1", "2", "3"}},
        {"1|2|3|", "|", {"1", "2", "3"}},
        {"|", "|", {""}},
        {"a,,b,", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {"a--b----c", "--", {"a", "b", "", "c"}},
    };
    // In "a--b----c" the four dashes are two delimiters, which leaves one empty piece between b
    // and c.
    for (const auto& c : cases) EXPECT_EQ(StringUtil::split(c.text, c.delimiter), c.pieces) << c.text;
}

TEST(StringUtilTest, ReplaceAllNeverRescansInsertedText) {
    std::string s = "aa";
    // Each original a becomes two, giving four; rescanning would keep finding the inserted ones.
    EXPECT_EQ(StringUtil::replaceAllDistinct(s, "a", "aa"), "aaaa");
    EXPECT_EQ(s, "aaaa");
    std::string t = "x.pvr.pvr";
    EXPECT_EQ(StringUtil::replaceAllDistinct(t, "pvr", "png"), "x.png.png");
}

TEST(StringUtilTest, ReplaceAllWithEmptySearchChangesNothing) {
    std::string s = "abc";
    EXPECT_EQ(StringUtil::replaceAllDistinct(s, "", "x"), "abc");
}

TEST(StringUtilTest, ReplaceEndChangesOnlyTheLastOccurrenceWhereverItIs) {
    struct Case {
        std::string s, search, replacement, expected;
    };
    const Case cases[] = {
        {"a.pvr.pvr", "pvr", "png", "a.pvr.png"},
        {"a.plist.plist", "plist", "pvr.ccz", "a.plist.pvr.ccz"},
        {"plist.x", "plist", "pvr.ccz", "pvr.ccz.x"},  // need not be at the end
        {"abc", "zz", "y", "abc"},
        {"", "a", "b", ""},
    };
    // Each case is copied because the table is const and the call gets a string it may modify.
    for (auto c : cases) EXPECT_EQ(StringUtil::replaceEndDistinct(c.s, c.search, c.replacement), c.expected);
}

TEST(StringUtilTest, IntToStrFormatsDecimalIntoTheSharedBuffer) {
    EXPECT_STREQ(StringUtil::intToStr(0), "0");
    // Written as a subtraction because 2147483648 does not fit a 32-bit int before the minus
    // applies.
    EXPECT_STREQ(StringUtil::intToStr(-2147483647 - 1), "-2147483648");
    const char* first = StringUtil::intToStr(12345);
    EXPECT_STREQ(first, "12345");
    StringUtil::intToStr(7);
    EXPECT_STREQ(first, "7");  // the same buffer, overwritten (and cleared) by the next call
}

}  // namespace
