// SPDX-License-Identifier: MIT
#include "progress/BestStars.h"

#include <gtest/gtest.h>

#include "game/state/SaveDirFixture.h"

namespace {

// Drives BestStars against a save folder and compares its file byte for byte. A record is three
// little-endian ints: level, stars and time in tenths of a second. Wins update the file, a new
// object reads it back, and a damaged file counts as empty as a whole.
class BestStarsTest : public ::testing::Test {
protected:
    SaveDir dir;
};

TEST_F(BestStarsTest, TheBestStarsAndTimeOfEachLevelSurviveARestart) {
    {
        BestStars best;
        EXPECT_FALSE(dir.exists(BestStars::kFileName));  // nothing written before a win
        best.recordWin(1001, 3, 52.34f);
        best.recordWin(1002, 5, 8.0f);
        best.recordWin(1001, 2, 40.0f);  // fewer stars but faster: each best is kept on its own
    }
    // Level 1001 keeps 3 stars from its first win and 40.0 seconds, stored as 400, from its
    // second.
    EXPECT_EQ(dir.readBytes(BestStars::kFileName), SaveDir::le({1001, 3, 400, 1002, 5, 80}));
    BestStars again;
    ASSERT_TRUE(again.find(1001));
    EXPECT_EQ(again.find(1001)->stars, 3);
    EXPECT_EQ(again.find(1001)->tenths, 400);
    EXPECT_EQ(again.find(1002)->stars, 5);
    EXPECT_FALSE(again.isWon(1003));
}

TEST_F(BestStarsTest, ARelaxedWinMarksTheLevelWonWithoutStarsOrTimeAndLowersNothing) {
    BestStars best;
    // Zero stars and a negative time stand for a relaxed win, which is stored with kNoTime.
    best.recordWin(7, 0, -1);
    EXPECT_EQ(dir.readBytes(BestStars::kFileName), SaveDir::le({7, 0, BestStars::kNoTime}));
    best.recordWin(7, 4, 25.0f);
    best.recordWin(7, 0, -1);
    EXPECT_EQ(dir.readBytes(BestStars::kFileName), SaveDir::le({7, 4, 250}));
}

TEST_F(BestStarsTest, ADamagedFileIsLoggedAndReadAsEmpty) {
    struct Case {
        std::vector<uint8_t> bytes;
        const char* says;
    };
    std::vector<uint8_t> huge = SaveDir::le({1, 1, 1});
    // The added bytes are zero, so the records after the first have level 0; the size must be
    // reported before their content is judged.
    huge.resize((BestStars::kMostRecords + 1) * BestStars::kRecordBytes);
    // In order: one int too many for a record, 6 stars, level 0, a time of -2, the same level
    // twice, and one record over the limit.
    const Case cases[] = {
        {SaveDir::le({1001, 3, 400, 1002}), "cut inside a record"},
        {SaveDir::le({1001, 6, 400}), "out of range"},
        {SaveDir::le({0, 3, 400}), "out of range"},
        {SaveDir::le({1001, 3, -2}), "out of range"},
        {SaveDir::le({1001, 3, 400, 1001, 1, 100}), "repeated records"},
        {huge, "over 65536 records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        dir.writeBytes(BestStars::kFileName, c.bytes);
        qbtest::LogCapture log;
        BestStars best;
        EXPECT_TRUE(best.all().empty());
        EXPECT_TRUE(log.contains(dir.file(BestStars::kFileName) + ": damaged: ")) << log.text();
        EXPECT_TRUE(log.contains(c.says)) << log.text();
    }
}

TEST_F(BestStarsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder under the file's name makes the read fail, unlike a missing file, which is a normal
    // first start.
    std::filesystem::create_directory(dir.file(BestStars::kFileName));
    BestStars best;
    best.recordWin(5, 5, 3.0f);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file(BestStars::kFileName)));
}

TEST_F(BestStarsTest, ClearingLeavesAnEmptyFile) {
    BestStars best;
    best.recordWin(5, 5, 3.0f);
    EXPECT_TRUE(best.clear());
    EXPECT_TRUE(dir.readBytes(BestStars::kFileName).empty());
    // A new object reads from disk, so this shows more than an emptied memory.
    EXPECT_TRUE(BestStars().all().empty());
}

}  // namespace
