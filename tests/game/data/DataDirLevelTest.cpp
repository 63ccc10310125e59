// SPDX-License-Identifier: MIT
#include "game/data/DataDirLevel.h"

#include <gtest/gtest.h>

#include "game/data/XmlCache.h"

// Checks where a chapter's files are looked for and how a level made on the device enters the
// cache. A chapter without a folder resolves under res/chapterimg with a length limit; one with a
// folder keeps its full path. levelSet registers a set and its chapter, and a repeat with the same
// ids updates both objects.
TEST(ChapterLevelFile, PackagedUnderChapterimgCutAsTheGameBufferCutsAndDeviceLevelsWhole) {
    Chapter packaged;
    packaged.icon = "food_01_03";
    EXPECT_EQ(packaged.levelFile("_00.jpg"), "res/chapterimg/food_01_03_00.jpg");
    packaged.icon = std::string(200, 'a');
    // The full path would be 15 + 200 + 6 = 221 characters; 127 leave room for the terminator in
    // 128 bytes.
    EXPECT_EQ(packaged.levelFile("_1.txt").size(), 127u);

    Chapter made;
    made.icon = std::string(200, 'b');
    made.folder = "/data/daily/";
    EXPECT_EQ(made.levelFile("_2.txt"), "/data/daily/" + made.icon + "_2.txt");
}

TEST(DataDirLevelSet, RegistersOneChapterBelowZeroAndUpdatesItInPlace) {
    XmlCache cache;
    // Both ids must be below zero; one wrong sign is enough for a refusal.
    EXPECT_EQ(data_dir_level::levelSet(cache, 5, -5, "/d/", "x"), nullptr);
    EXPECT_EQ(data_dir_level::levelSet(cache, -5, 5, "/d/", "x"), nullptr);
    EXPECT_TRUE(cache.chapterMap.empty());

    SunModel* set = data_dir_level::levelSet(cache, -7, -70, "/d/", "day_one");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->chapterIds, std::vector<int>{-70});
    Chapter* chapter = cache.getDataById<Chapter>(-70, cache.chapterMap);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->levelFile("_00.jpg"), "/d/day_one_00.jpg");

    // The next day: the battle's pointers stay valid and see the new level.
    EXPECT_EQ(data_dir_level::levelSet(cache, -7, -70, "/d/", "day_two"), set);
    EXPECT_EQ(cache.getDataById<Chapter>(-70, cache.chapterMap), chapter);
    EXPECT_EQ(chapter->icon, "day_two");
    EXPECT_TRUE(cache.allChapters.empty());
}
