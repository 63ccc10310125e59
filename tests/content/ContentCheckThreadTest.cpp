// SPDX-License-Identifier: MIT
// Levels are checked on several threads; the report must not depend on how many.
#include "ContentChecker.h"
#include "ContentTree.h"

#include <gtest/gtest.h>

namespace check::test {
namespace {

TEST(ContentCheckThread, ReportKeepsTheTableOrderOnAnyNumberOfThreads) {
    ContentTree tree;
    tree.linkPackagedRes();
    tree.remove("res/chapterimg/pets_03_20_01.jpg");
    tree.write("res/chapterimg/land_01_05_2.txt", "1,1,1\n");
    tree.remove("res/chapterimg/food_01_02_00.jpg");

    CheckSummary one, four;
    CheckOptions options{tree.root(), "", 1};
    Report serial = checkContent(options, one);
    options.jobs = 4;
    Report parallel = checkContent(options, four);

    EXPECT_EQ(parallel.problems(), serial.problems());
    ASSERT_GE(serial.problems().size(), 3u);
    EXPECT_NE(serial.problems().front().find("food_01_02_00.jpg"), std::string::npos);
    EXPECT_NE(serial.problems().back().find("pets_03_20_01.jpg"), std::string::npos);
    EXPECT_EQ(one.chapters, 360);
}

}  // namespace
}  // namespace check::test
