// SPDX-License-Identifier: MIT
#include "ContentTree.h"
#include "LevelCheck.h"
#include "PictureEdit.h"

#include <gtest/gtest.h>

namespace check::test {
namespace {

// Damages one packaged level in one way at a time and checks that checkLevel reports it. SetUp
// mirrors the packaged res as links in a temporary tree, so each test starts from a sound level;
// the test then replaces or removes files, and check returns a report to search. The level is a
// base picture (_00), two altered copies (_01, _02) and a point file for each copy (_1, _2).
// Several expected values rest on this level: 600x540 pictures and five differences in a copy.
const std::string kIcon = "food_01_01";
const std::string kDir = "res/chapterimg/" + kIcon;

class LevelCheckTest : public ::testing::Test {
protected:
    void SetUp() override { tree.linkPackagedRes(); }

    // Starts a new report on each call, so problems from an earlier case cannot satisfy a later
    // one.
    Report check() {
        Report report;
        LevelStats stats;
        checkLevel(tree.root(), kIcon, report, stats);
        return report;
    }
    // Follows the link, so it gives the packaged bytes until a test has written its own file
    // there.
    std::string bytesOf(const std::string& rel) {
        std::string b;
        readFile(tree.path(rel), b);
        return b;
    }
    static std::string describe(const Report& r) {
        std::string s;
        for (const auto& p : r.problems()) s += p + "\n";
        return s;
    }

    ContentTree tree;
};

// The ground for the other tests: a fault they find is theirs only if the untouched level has
// none.
TEST_F(LevelCheckTest, PackagedLevelHasNoProblem) {
    Report r = check();
    EXPECT_TRUE(r.ok()) << describe(r);
}

struct PointCase {
    const char* what;
    const char* file;  // replaces the first point file
    const char* expected;
};

TEST_F(LevelCheckTest, BrokenPointFilesAreNamed) {
    // Five sound lines to build on; the cases break one thing each.
    const std::string good = bytesOf(kDir + "_1.txt");
    // Each replacement is a single line, so the count of differences is wrong as well; the tests
    // therefore look for a message and not for one problem alone. 590,30,60,60 is centred on x 590
    // and reaches 30 further, to 620, past the width of 600.
    const PointCase cases[] = {
        {"a field missing", "120,80,60\n", "is not X,Y,W,H"},
        {"too few lines", "100,100,60,60\n", "has 1 differences"},
        {"a letter in a number", "12a,80,60,60\n", "something other than four whole numbers"},
        {"leaves the picture", "590,30,60,60\n", "leaves the 600x540 picture"},
        {"a speck", "300,300,20,20\n", "smaller than 48x48"},
    };
    for (const PointCase& c : cases) {
        tree.write(kDir + "_1.txt", c.file);
        Report r = check();
        EXPECT_TRUE(r.mentions(c.expected)) << c.what << "\n" << describe(r);
        EXPECT_TRUE(r.mentions(kIcon + "_1.txt")) << c.what;
    }
    tree.write(kDir + "_1.txt", good + good.substr(0, good.find('\n') + 1));
    EXPECT_TRUE(check().mentions("overlaps the difference on line 6"));
}

TEST_F(LevelCheckTest, WindowsLineEndsReadLikePlainLineFeeds) {
    std::string plain = bytesOf(kDir + "_1.txt"), crlf;
    for (char c : plain) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    tree.write("a.txt", plain);
    tree.write("b.txt", crlf);
    Report report;
    std::vector<PointRect> a, b;
    ASSERT_TRUE(readPointFile(tree.path("a.txt"), "a.txt", a, report));
    ASSERT_TRUE(readPointFile(tree.path("b.txt"), "b.txt", b, report));
    EXPECT_TRUE(report.ok());
    // The fixed count keeps the comparison from passing on two empty lists, and the equal sizes
    // make the indexing below valid.
    ASSERT_EQ(a.size(), 5u);
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i].x == b[i].x && a[i].y == b[i].y && a[i].w == b[i].w && a[i].h == b[i].h);
}

TEST_F(LevelCheckTest, MissingFilesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"_00.jpg", "base picture missing"},
        {"_02.jpg", "altered copy missing"},
        {"_2.txt", "_2.txt: missing"},
    };
    for (const auto& [suffix, expected] : cases) {
        tree.remove(kDir + suffix);
        Report r = check();
        EXPECT_TRUE(r.mentions(expected)) << suffix << "\n" << describe(r);
        // Puts the link back, so the next case lacks only its own file.
        tree.restore(kDir + suffix);
    }
}

TEST_F(LevelCheckTest, CopyChangedOutsideItsDifferencesIsCaught) {
    Report ignored;
    std::vector<PointRect> rects;
    ASSERT_TRUE(readPointFile(tree.path(kDir + "_1.txt"), "", rects, ignored));
    // A 40x40 square at least 40 pixels from every difference.
    int sx = -1, sy = -1;
    // Tries places 20 pixels apart; the test on sx ends both loops at the first that fits.
    for (int y = 0; y + 40 <= 540 && sx < 0; y += 20)
        for (int x = 0; x + 40 <= 600 && sx < 0; x += 20) {
            bool clear = true;
            // The rectangles are stored by their middle, so half the size gives the edges. For x
            // 300 and width 60 they are 270 and 330; the square with its 40 pixel margin is clear
            // sideways when x is below 190 or above 370.
            for (const PointRect& r : rects)
                clear = clear && (x + 80 < r.x - r.w / 2 || x - 40 > r.x + r.w / 2 || y + 80 < r.y - r.h / 2 ||
                                  y - 40 > r.y + r.h / 2);
            if (clear) {
                sx = x;
                sy = y;
            }
        }
    // sx is still -1 when no place was free, and the test must not go on to draw there.
    ASSERT_GE(sx, 0);
    Picture copy;
    std::string error;
    ASSERT_TRUE(loadPicture(tree.path(kDir + "_01.jpg"), copy, error)) << error;
    invertSquare(copy, sx, sy, 40);
    tree.write(kDir + "_01.jpg", encodeJpeg(copy));

    Report r = check();
    // One problem and no more: encoding the copy again as JPEG shifts other pixels a little, and
    // that must not add a problem of its own.
    ASSERT_EQ(r.problems().size(), 1u) << describe(r);
    EXPECT_TRUE(r.mentions(kIcon + "_01.jpg: differs from the base outside its differences")) << describe(r);
}

TEST_F(LevelCheckTest, DifferenceWithoutAChangeIsCaught) {
    // With the base picture in place of copy 1 nothing is altered, so each of the five listed
    // differences is reported once and nothing lies outside them.
    tree.write(kDir + "_01.jpg", bytesOf(kDir + "_00.jpg"));
    Report r = check();
    EXPECT_EQ(r.problems().size(), 5u) << describe(r);
    EXPECT_TRUE(r.mentions("the picture hardly changes there"));
    EXPECT_FALSE(r.mentions("outside its differences"));
}

TEST_F(LevelCheckTest, CopyOfAnotherSizeIsCaught) {
    Picture small;
    small.width = 300;
    small.height = 270;
    // Three bytes a pixel, all the same grey; only the size matters here.
    small.rgb.assign(300 * 270 * 3, 128);
    tree.write(kDir + "_02.jpg", encodeJpeg(small));
    EXPECT_TRUE(check().mentions("is 300x270, the base picture 600x540"));
}

TEST_F(LevelCheckTest, PictureLargerThanTheBattleFrameIsCaught) {
    Report report;
    LevelStats stats;
    // The last two arguments set the frame. The width of 600 fits into 640 but the height of 540
    // does not fit into 500, so one side too large is enough.
    checkLevel(tree.root(), kIcon, report, stats, 640, 500);
    EXPECT_TRUE(report.mentions("is 600x540, larger than the battle frame's 640x500")) << describe(report);
}

TEST_F(LevelCheckTest, CopiesThatShareTheirPlacesAreCaught) {
    // The picture and its point file are replaced together. Copy 2 then agrees with its own list,
    // and only a comparison with copy 1 can show the fault.
    tree.write(kDir + "_02.jpg", bytesOf(kDir + "_01.jpg"));
    tree.write(kDir + "_2.txt", bytesOf(kDir + "_1.txt"));
    EXPECT_TRUE(check().mentions("5 of its differences lie where copy 1 has one"));
}

}  // namespace
}  // namespace check::test
