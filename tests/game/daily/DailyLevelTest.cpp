// SPDX-License-Identifier: MIT
#include "game/daily/DailyLevel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "LevelCheck.h"
#include "game/data/DataDirLevel.h"
#include "game/data/XmlCache.h"
#include "game/state/SaveDirFixture.h"

namespace fs = std::filesystem;

namespace {

// Checks the whole life of a level of the day: its name, the recipe drawn from the day number, the
// files made from it, their pruning and their entry in the cache. Days are counted from
// 1970-01-01, and the name carries the same day as a date. The file tests call ensureFiles on
// folders they have created in a SaveDir, then compare bytes or run the content checker. The
// prepare tests pass only a cache and a day, and expect the level in the daily folder of the
// SaveDir.
constexpr int kNewYear2027 = 20819;  // 2027-01-01

std::string dayName(int day) { return daily_level::nameOf(day); }

// Runs the content checker's level check on the day's files, copied where it looks.
check::Report checkDay(const SaveDir& dir, int day) {
    // The checker looks under res/chapterimg of the root it is given, so the copies go to a tree
    // of their own and the daily folder stays as ensureFiles left it.
    const std::string levels = dir.file("checkroot/res/chapterimg");
    fs::create_directories(levels);
    for (const char* suffix : data_dir_level::kSuffixes)
        fs::copy_file(dir.file("daily/" + dayName(day) + suffix), levels + "/" + dayName(day) + suffix,
                      fs::copy_options::overwrite_existing);
    check::Report report;
    check::LevelStats stats;
    check::checkLevel(dir.file("checkroot"), dayName(day), report, stats, 600, 540);
    return report;
}

// Joins a level's files in the order of kSuffixes, so that one comparison covers them all. An
// empty file is reported here; otherwise two levels with nothing in them would count as equal.
std::vector<uint8_t> levelBytes(const SaveDir& dir, const std::string& folder, int day) {
    std::vector<uint8_t> all;
    for (const char* suffix : data_dir_level::kSuffixes) {
        const std::vector<uint8_t> bytes = dir.readBytes(folder + dayName(day) + suffix);
        EXPECT_FALSE(bytes.empty()) << suffix;
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    return all;
}

}  // namespace

TEST(DailyLevelName, IsTheUtcDateAndReadsBack) {
    EXPECT_EQ(dayName(0), "daily_19700101");
    EXPECT_EQ(dayName(kNewYear2027), "daily_20270101");
    // January's 31 days and February's 28 make 59, so this offset lands on 1 March.
    EXPECT_EQ(dayName(kNewYear2027 + 59), "daily_20270301");  // not a leap year
    // 11016 is 29 February 2000, a leap day, and 2932896 is the last day of the year 9999, the
    // last that four year digits can hold.
    for (int day : {0, 11016, kNewYear2027, 2932896}) EXPECT_EQ(daily_level::dayOfName(dayName(day)), day);
    // Each name breaks one rule: 31 February, a digit short, a digit too many, a sign in place of
    // a digit, another prefix, month 13, day 0, and no name. The answer is -1 because 0 is itself
    // a valid day.
    for (const char* bad : {"daily_20270231", "daily_2027011", "daily_202701011", "daily_2027-101", "dayly_20270101",
                            "daily_20271301", "daily_20270100", ""})
        EXPECT_EQ(daily_level::dayOfName(bad), -1) << bad;
}

TEST(DailyLevelRecipe, ChangesWithTheDayAndRunsThroughTheThemes) {
    std::set<unsigned> seeds;
    std::set<int> themes;
    for (int day = kNewYear2027; day < kNewYear2027 + 9; ++day) {
        const daily_level::Recipe r = daily_level::recipeOf(day);
        seeds.insert(r.seed);
        themes.insert(r.theme);
        // The recipe must depend on the day alone, or a level made again would differ from the
        // first.
        EXPECT_EQ(r.seed, daily_level::recipeOf(day).seed);
    }
    EXPECT_EQ(seeds.size(), 9u);
    EXPECT_EQ(themes, (std::set<int>{1001, 1002, 1003}));
}

// The level is made on the device: same date, same bytes; another date, another level;
// and the content checker passes on both.
TEST(DailyLevelFiles, TwoDatesMakeTwoSoundLevelsAndTheSameDateTheSameBytes) {
    SaveDir dir;
    fs::create_directories(dir.file("daily"));
    fs::create_directories(dir.file("again"));
    const std::string daily = dir.file("daily/"), again = dir.file("again/");
    for (int day : {kNewYear2027, kNewYear2027 + 1}) ASSERT_TRUE(daily_level::ensureFiles(daily, day));
    // The second making needs a folder of its own: ensureFiles leaves a whole level alone, so a
    // repeat in the first folder would compare the files with themselves.
    ASSERT_TRUE(daily_level::ensureFiles(again, kNewYear2027));

    EXPECT_EQ(levelBytes(dir, "daily/", kNewYear2027), levelBytes(dir, "again/", kNewYear2027));
    EXPECT_NE(levelBytes(dir, "daily/", kNewYear2027), levelBytes(dir, "daily/", kNewYear2027 + 1));
    for (int day : {kNewYear2027, kNewYear2027 + 1}) {
        const check::Report report = checkDay(dir, day);
        EXPECT_TRUE(report.ok()) << dayName(day) << ": " << (report.ok() ? "" : report.problems().front());
    }
}

// A level cut by a crash (a file missing) is made again whole; a whole one is left alone.
TEST(DailyLevelFiles, OnlyAMissingFileMakesTheLevelAgain) {
    SaveDir dir;
    fs::create_directories(dir.file("daily"));
    const std::string folder = dir.file("daily/");
    ASSERT_TRUE(daily_level::ensureFiles(folder, kNewYear2027));
    const std::vector<uint8_t> made = levelBytes(dir, "daily/", kNewYear2027);

    const std::string points = "daily/" + dayName(kNewYear2027) + "_2.txt";
    // The changed points file serves as a marker: had the whole level been made again, this text
    // would be gone.
    dir.writeText(points, "1,1,60,60\n");
    ASSERT_TRUE(daily_level::ensureFiles(folder, kNewYear2027));
    const std::string tampered = "1,1,60,60\n";
    EXPECT_EQ(dir.readBytes(points), std::vector<uint8_t>(tampered.begin(), tampered.end()));

    fs::remove(dir.file("daily/" + dayName(kNewYear2027) + "_01.jpg"));
    ASSERT_TRUE(daily_level::ensureFiles(folder, kNewYear2027));
    // Equality with the first bytes shows that every file was rewritten, not just the missing
    // picture: the marker in the points file has gone too.
    EXPECT_EQ(levelBytes(dir, "daily/", kNewYear2027), made);
}

TEST(DailyLevelFiles, PruningKeepsTheLastSevenDaysAndEveryOtherFile) {
    SaveDir dir;
    const int today = kNewYear2027 + 30;
    std::set<std::string> kept;
    for (int day = today - 9; day <= today + 1; ++day) {
        const std::string name = "daily/" + dayName(day) + "_00.jpg";
        dir.writeText(name, "x");
        // With seven kept days this holds from today - 6 to today. The files of the three days
        // before that and of tomorrow are expected to go.
        if (day > today - daily_level::kKeptDays && day <= today) kept.insert(dayName(day) + "_00.jpg");
    }
    // A temporary file left from an old day is not added to kept, so it has to be removed as well.
    dir.writeText("daily/" + dayName(today - 8) + "_1.txt.tmp", "cut");
    // These names only resemble level files: one has no level suffix, one a suffix no level uses,
    // one a letter in its date. The date 20270101 lies 30 days back, so a looser match would
    // delete them.
    for (const char* other : {"notes.txt", "daily_20270101.jpg", "daily_20270101_03.jpg", "daily_2027010x_00.jpg"}) {
        dir.writeText(std::string("daily/") + other, "mine");
        kept.insert(other);
    }
    daily_level::pruneFiles(dir.file("daily/"), today);

    // Comparing the full sets catches a file wrongly deleted as well as one wrongly left.
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.file("daily"))) left.insert(entry.path().filename());
    EXPECT_EQ(left, kept);
}

TEST(DailyLevelPrepare, RegistersTheLevelFromTheDataDirectory) {
    SaveDir dir;
    XmlCache cache;
    SunModel* set = daily_level::prepare(cache, kNewYear2027);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->chapterIds.size(), 1u);
    const Chapter* chapter = cache.getDataById<Chapter>(set->chapterIds[0], cache.chapterMap);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->levelFile("_00.jpg"), dir.file("daily/daily_20270101_00.jpg"));
    EXPECT_TRUE(data_dir_level::hasFiles(dir.file("daily/"), "daily_20270101"));
    EXPECT_TRUE(cache.allChapters.empty());  // no draw of the endless modes picks it
}

// A link in the folder's place would send the files elsewhere: no level, nothing written there.
TEST(DailyLevelPrepare, RefusesALinkInTheFolderPlace) {
    SaveDir dir;
    fs::create_directories(dir.file("elsewhere"));
    // The link leads to a real, writable folder, so following it would succeed; the null can only
    // come from refusing the link.
    fs::create_directory_symlink(dir.file("elsewhere"), dir.file("daily"));
    XmlCache cache;
    EXPECT_EQ(daily_level::prepare(cache, kNewYear2027), nullptr);
    EXPECT_TRUE(fs::is_empty(dir.file("elsewhere")));
}
