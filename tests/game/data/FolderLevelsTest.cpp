// SPDX-License-Identifier: MIT
#include "data/FolderLevels.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/XmlCache.h"
#include "game/state/SaveDirFixture.h"

namespace {

// Checks that levels found in folders of the data directory become one extra set of the first
// theme. SetUp writes and loads three small tables first, since addTo needs a theme to attach the
// set to. A test then lays out level folders with writeLevel, lets addTo scan them into the cache,
// and reads the outcome through iconsOfMine, which follows the set's chapter ids. Calling addTo
// again picks up new levels without doubling the old ones.
class FolderLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two themes, each with a set already, so a test can see that the new set goes behind the
        // first theme's own and that the second theme is untouched.
        dir.writeText("xml/modle_c.xml",
                      "<data><modle><item><id>1001</id><n>food</n><sets>1</sets></item></modle>"
                      "<modle><item><id>1002</id><n>land</n><sets>2</sets></item></modle></data>");
        dir.writeText("xml/sunmodel_c.xml",
                      "<d><sunmodel><item><a>1</a><b>3</b><c>set.png</c><d>1</d></item>"
                      "<item><a>2</a><b>3</b><c>set2.png</c><d>1</d></item></sunmodel></d>");
        dir.writeText("xml/chapter_c.xml", "<r><chapter><item><id>3</id><icon>food_3</icon></item></chapter></r>");
        cache.loadTables();
    }
    // With whole false the level lacks _2.txt, so it must be passed over until that one file is
    // added.
    void writeLevel(const std::string& folder, const std::string& name, bool whole = true) const {
        for (const char* ending : {"_00.jpg", "_01.jpg", "_02.jpg", "_1.txt", "_2.txt"}) {
            if (!whole && std::string(ending) == "_2.txt") continue;
            dir.writeText("mine/" + folder + "/" + name + ending, "x");
        }
    }
    std::vector<std::string> iconsOfMine() const {
        std::vector<std::string> icons;
        const SunModel* set = cache.getDataById(folder_levels::kMine.setId, cache.sunModelMap);
        if (!set) return icons;
        for (int id : set->chapterIds) icons.push_back(cache.getDataById(id, cache.chapterMap)->getIcon());
        return icons;
    }

    SaveDir dir;
    XmlCache cache;
};

TEST_F(FolderLevelsTest, WholeLevelsJoinAsTheLastSetOfTheFirstThemeInNameOrder) {
    // Written out of order, so the sorted result cannot come from the order of creation.
    writeLevel("photo_0002", "photo_0002");
    writeLevel("photo_0001", "photo_0001");
    writeLevel("photo_0003", "photo_0003", false);       // cut short
    writeLevel(".photo_0004.tmp9", ".photo_0004.tmp9");  // still being written
    // The link leads to a whole level, yet photo_0005 must not appear among the icons.
    std::filesystem::create_directory_symlink(dir.file("mine/photo_0001"), dir.file("mine/photo_0005"));
    folder_levels::addTo(cache, dir.file(""));

    EXPECT_EQ(iconsOfMine(), (std::vector<std::string>{"photo_0001", "photo_0002"}));
    EXPECT_EQ(cache.modelMap.at(1001)->sunModelIds, (std::vector<int>{1, folder_levels::kMine.setId}));
    EXPECT_EQ(cache.modelMap.at(1002)->sunModelIds, (std::vector<int>{2}));
    // The result is a position in the set, not a chapter id: photo_0002 is second, hence 1.
    EXPECT_EQ(folder_levels::newestLevel(cache, folder_levels::kMine), 1);
    const SunModel* set = cache.getDataById(folder_levels::kMine.setId, cache.sunModelMap);
    const Chapter* first = cache.getDataById(set->chapterIds[0], cache.chapterMap);
    EXPECT_EQ(first->levelFile("_1.txt"), dir.file("mine/photo_0001/photo_0001_1.txt"));
    // The card takes the picture of the last level in the set. Only the path is compared; no such
    // picture is written here.
    EXPECT_EQ(folder_levels::setPicture(*set), dir.file("mine/photo_0002/photo_0002_set.png"));
    // Made levels are not drawn by the challenge, which takes the packaged chapters.
    EXPECT_EQ(cache.allChapters.size(), 1u);
    // The packaged ones stay where they were.
    EXPECT_EQ(cache.chapterMap.at(3)->levelFile("_00.jpg"), "res/chapterimg/food_3_00.jpg");
    EXPECT_EQ(folder_levels::setPicture(*cache.sunModelMap.at(1)), "res/choosemodel/set.png");

    // A level made while the game runs joins the set, once, and the card shows it.
    dir.writeText("mine/photo_0003/photo_0003_2.txt", "x");
    folder_levels::addTo(cache, dir.file(""));
    folder_levels::addTo(cache, dir.file(""));
    EXPECT_EQ(iconsOfMine(), (std::vector<std::string>{"photo_0001", "photo_0002", "photo_0003"}));
    EXPECT_EQ(cache.modelMap.at(1001)->sunModelIds, (std::vector<int>{1, folder_levels::kMine.setId}));
    EXPECT_EQ(folder_levels::newestLevel(cache, folder_levels::kMine), 2);
    // The set pointer was fetched before the later addTo calls, so the set has to be updated in
    // place, not replaced.
    EXPECT_EQ(folder_levels::setPicture(*set), dir.file("mine/photo_0003/photo_0003_set.png"));
}

TEST_F(FolderLevelsTest, WithoutAWholeLevelThereIsNoSet) {
    // The first call meets no level folder at all, the second only a level cut short; neither may
    // leave an empty set behind.
    folder_levels::addTo(cache, dir.file(""));
    writeLevel("photo_0001", "photo_0001", false);
    folder_levels::addTo(cache, dir.file(""));
    EXPECT_EQ(cache.sunModelMap.count(folder_levels::kMine.setId), 0u);
    EXPECT_EQ(folder_levels::newestLevel(cache, folder_levels::kMine), -1);
    EXPECT_EQ(cache.modelMap.at(1001)->sunModelIds, (std::vector<int>{1}));
}

}  // namespace
