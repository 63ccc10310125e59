// SPDX-License-Identifier: MIT
// levelgen, run as make_content.sh runs it: a seed fixes every picture and point file.
#include "ContentTree.h"
#include "Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace check::test {
namespace {

bool generate(const ContentTree& into, unsigned seed) {
    std::string command = std::string(LEVELGEN) + " --root '" + into.root() + "' --seed " + std::to_string(seed) +
                          " --sets 2,9,14 --levels 2 --jobs 2 > /dev/null";
    return std::system(command.c_str()) == 0;
}

std::string fileOf(const ContentTree& t, const std::string& rel) {
    std::string b;
    readFile(t.path(rel), b);
    return b;
}

TEST(Levelgen, TheSameSeedGivesTheSameLevels) {
    ContentTree a, b, c;
    ASSERT_TRUE(generate(a, 7));
    ASSERT_TRUE(generate(b, 7));
    ASSERT_TRUE(generate(c, 8));
    int differentFromOtherSeed = 0;
    // Set 14 is one of the later settings (the desert), drawn by its own theme file.
    for (const char* icon : {"food_02_01", "food_02_02", "pets_03_01", "pets_03_02", "land_05_01", "land_05_02"})
        for (const char* suffix : {"_00.jpg", "_01.jpg", "_02.jpg", "_1.txt", "_2.txt"}) {
            std::string rel = std::string("res/chapterimg/") + icon + suffix;
            std::string first = fileOf(a, rel);
            ASSERT_FALSE(first.empty()) << rel;
            EXPECT_EQ(first, fileOf(b, rel)) << rel;
            differentFromOtherSeed += first != fileOf(c, rel);
        }
    EXPECT_EQ(differentFromOtherSeed, 30);
}

}  // namespace
}  // namespace check::test
