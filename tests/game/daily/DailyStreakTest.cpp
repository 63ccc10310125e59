// SPDX-License-Identifier: MIT
#include "game/daily/DailyStreak.h"

#include <gtest/gtest.h>

#include "game/state/SaveDirFixture.h"

using daily_streak::Streak;

// Checks how daily wins add up to a streak and how the streak is stored. afterWin and current work
// on plain values, comparing the given day with the last won day, while recordWin and loadSaved go
// through daily.dat in the SaveDir, which must therefore exist first. Both damaged and oversized
// files are read back to values within bounds.
TEST(DailyStreak, CountsDaysInARowWithTheLevelWon) {
    struct Case {
        const char* name;
        Streak before;
        int day;
        int days, best;
    };
    // A Streak lists last won day, days and best. From {98, 5, 7} a win on day 100 skips day 99,
    // so days restarts at 1 while best stays 7.
    const Case cases[] = {
        {"first win", {-1, 0, 0}, 100, 1, 1},
        {"the next day", {99, 3, 3}, 100, 4, 4},
        {"a second win the same day", {100, 4, 4}, 100, 4, 4},
        {"a day missed", {98, 5, 7}, 100, 1, 7},
        {"a clock set back", {105, 5, 5}, 100, 1, 5},
    };
    for (const Case& c : cases) {
        const Streak after = daily_streak::afterWin(c.before, c.day);
        EXPECT_EQ(after.lastWonDay, c.day) << c.name;
        EXPECT_EQ(after.days, c.days) << c.name;
        EXPECT_EQ(after.best, c.best) << c.name;
    }
}

TEST(DailyStreak, ShowsTheStreakUntilADayIsMissed) {
    const Streak s{100, 4, 6};
    EXPECT_EQ(daily_streak::current(s, 100), 4);
    EXPECT_EQ(daily_streak::current(s, 101), 4);  // today's level not yet won
    // Day 101 went by without a win, so nothing is shown, though the stored streak still says 4.
    EXPECT_EQ(daily_streak::current(s, 102), 0);
    EXPECT_EQ(daily_streak::current(s, 99), 0);  // a win in the future is no streak
    EXPECT_EQ(daily_streak::current(Streak{}, 0), 0);
}

TEST(DailyStreakFile, HoldsThreeLittleEndianIntegersAndNothingElseChanges) {
    SaveDir dir;
    EXPECT_TRUE(daily_streak::recordWin(20819));
    EXPECT_TRUE(daily_streak::recordWin(20820));
    EXPECT_EQ(dir.readBytes("daily.dat"), SaveDir::le({20820, 2, 2}));
    EXPECT_EQ(dir.listFiles(), std::vector<std::string>{"daily.dat"});
    const Streak back = daily_streak::loadSaved();
    EXPECT_EQ(back.lastWonDay, 20820);
    EXPECT_EQ(back.days, 2);
}

TEST(DailyStreakFile, DamagedFilesReadWithinBounds) {
    SaveDir dir;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t lastWon, days, best;
    };
    std::vector<uint8_t> huge = SaveDir::le({50, 2, 9});
    huge.resize(1 << 20, 0xFF);
    // Integers missing from the file read as 0, negative ones rise to -1, 0 and 0, a best of 1
    // under a streak of 4 becomes 4, and bytes after the third integer are ignored.
    const Case cases[] = {
        {"short", SaveDir::le({50}), 50, 0, 0},
        {"negative", SaveDir::le({-7, -3, -1}), -1, 0, 0},
        {"best below the streak", SaveDir::le({50, 4, 1}), 50, 4, 4},
        {"grown large", huge, 50, 2, 9},
    };
    for (const Case& c : cases) {
        dir.writeBytes("daily.dat", c.bytes);
        const Streak s = daily_streak::loadSaved();
        EXPECT_EQ(s.lastWonDay, c.lastWon) << c.name;
        EXPECT_EQ(s.days, c.days) << c.name;
        EXPECT_EQ(s.best, c.best) << c.name;
    }
}
