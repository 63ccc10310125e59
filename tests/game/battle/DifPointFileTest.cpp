// SPDX-License-Identifier: MIT
#include "battle/DifPointFile.h"

#include <gtest/gtest.h>

namespace {

// One input text and the points it must yield, in order. The expected y values are already
// flipped, so they hold only for the height given to parse below.
struct Case {
    const char* name;
    const char* text;
    std::vector<DifPointData> expected;  // with a 500-pixel-high picture
};

bool same(const DifPointData& a, const DifPointData& b) {
    return a.x == b.x && a.y == b.y && a.halfWidth == b.halfWidth && a.halfHeight == b.halfHeight;
}

TEST(DifPointFile, ReadsTheFileRules) {
    // With a height of 500, 120,80,41,31 gives y 500 - 80 = 420 and the halves 20 and 15. Halving
    // truncates towards zero, so -41 gives -20. Numbers are held before use: 99999999999 becomes
    // 1048576 and then 524288. The flipped y is held too, as 500 + 1048576 would pass the limit.
    const Case cases[] = {
        {"plain line: y flipped, halves truncated", "120,80,41,31\n", {{120, 420, 20, 15}}},
        {"blanks after the commas", "120, 80, 40, 30", {{120, 420, 20, 15}}},
        {"windows line ends", "120,80,41,31\r\n10,20,30,40\r\n", {{120, 420, 20, 15}, {10, 480, 15, 20}}},
        {"blank, three and five fields skipped", "\n1,2,3\n1,2,3,4,5\n120,80,41,31\n\n", {{120, 420, 20, 15}}},
        {"a trailing comma still makes four fields", "120,80,41,31,\n", {{120, 420, 20, 15}}},
        {"an empty field in the middle is a field reading 0", "120,,41,31\n", {{120, 500, 20, 15}}},
        {"a field with no digits reads 0", "abc,80,41,31\n", {{0, 420, 20, 15}}},
        {"file order kept", "1,1,10,10\n2,2,10,10\n3,3,10,10", {{1, 499, 5, 5}, {2, 498, 5, 5}, {3, 497, 5, 5}}},
        {"empty file", "", {}},
        {"numbers beyond any picture are held at a million pixels",
         "2147483647,-2147483648,99999999999,-41\n",
         {{1048576, 1048576, 524288, -20}}},
        {"a Y far below the picture", "5,2000000,4,4\n", {{5, 500 - 1048576, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DifPointData> got = DifPointFile::parse(c.text, 500);
        // A wrong count ends the test here, because the loop below indexes both lists by the size
        // of the parsed one.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(same(got[i], c.expected[i]))
                << i << ": " << got[i].x << "," << got[i].y << "," << got[i].halfWidth << "," << got[i].halfHeight;
        }
    }
}

}  // namespace
