// SPDX-License-Identifier: MIT
#include "data/XmlCache.h"

#include <gtest/gtest.h>

#include "game/state/SaveDirFixture.h"
#include "state/DataManager.h"
#include "support/TestEnv.h"

namespace {

// Checks how the three XML tables become maps of themes, sets and chapters, and what odd or broken
// input turns into. Most tests write small tables to the SaveDir, call loadTables and look records
// up by id; themes refer to sets and sets to chapters by id lists. The fixture captures standard
// output for the length of each test and fails if anything was printed, while the loader's
// messages are read from the log. The last test does without the fixture: it loads on a thread,
// which must be joined before the tables are read.
class XmlCacheTest : public ::testing::Test {
protected:
    // The loader's lines go to the log, never to the standard output; a test reads those
    // logged since the last reading with output().
    void SetUp() override { testing::internal::CaptureStdout(); }
    void TearDown() override { EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); }
    // Each call moves read to the end of the log, so a line is handed out once; a test that needs
    // several searches keeps the returned text.
    std::string output() {
        const std::string all = log.text();
        const std::string out = all.substr(read);
        read = all.size();
        return out;
    }

    qbtest::LogCapture log;
    size_t read = 0;

    SaveDir dir;
    XmlCache cache;
};

// Keeps the order and the duplicates of the list, which a look at the map by id would hide.
std::vector<int> idsOf(const std::vector<Chapter*>& chapters) {
    std::vector<int> ids;
    for (const Chapter* c : chapters) ids.push_back(c->getId());
    return ids;
}

TEST_F(XmlCacheTest, ReadsThemesSetsAndChaptersFromTheirGroups) {
    dir.writeText("xml/modle_c.xml",
                  "<?xml version='1.0' encoding='UTF-8'?><data>"
                  "<modle><item><id>1001</id><name>food</name><sets>101,102</sets></item></modle>"
                  "<modle><item><id>1002</id><name>land</name><sets>201</sets></item></modle>"
                  "</data>");
    // Fields count by their place in the item, not by tag: a, b, c, d work here as id and icon do
    // below. The root's name does not matter either, and a fifth field is ignored.
    dir.writeText("xml/sunmodel_c.xml",
                  "<anything><sunmodel>"
                  "<item><a>101</a><b>3,4,5</b><c>set101.png</c><d>2</d></item>"
                  "<item><a>102</a><b>6</b><c>set102.png</c><d>1</d><e>ignored</e></item>"
                  "</sunmodel></anything>");
    dir.writeText("xml/chapter_c.xml",
                  "<root><chapter><item><id>3</id><icon>food_3</icon></item>"
                  "<item><id>4</id><icon>food_4</icon></item></chapter></root>");
    cache.loadTables();

    ASSERT_EQ(cache.modelMap.size(), 2u);
    // The battle constant for this theme is the id in the table itself, so the two have to stay
    // equal.
    EXPECT_EQ(cache.modelMap.at(1001)->getId(), BATTLE_MODEL_FOOD);
    EXPECT_EQ(cache.modelMap.at(1001)->sunModelIds, (std::vector<int>{101, 102}));
    EXPECT_EQ(cache.modelMap.at(1002)->sunModelIds, (std::vector<int>{201}));

    SunModel* set = cache.getDataById(101, cache.sunModelMap);
    ASSERT_NE(set, nullptr);
    // Chapter 5 is listed although the chapter table has no such record: loading keeps a set's ids
    // as they stand, so a later lookup by id may give null.
    EXPECT_EQ(set->chapterIds, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(set->getIcon(), "set101.png");
    EXPECT_EQ(set->getVersion(), 2);
    EXPECT_EQ(cache.getDataById(102, cache.sunModelMap)->getVersion(), 1);

    Chapter* chapter = cache.getDataById(4, cache.chapterMap);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->getIcon(), "food_4");
    EXPECT_EQ(idsOf(cache.allChapters), (std::vector<int>{3, 4}));
    EXPECT_NE(output().find(" --- load xml : xml/chapter_c.xml"), std::string::npos);
}

TEST_F(XmlCacheTest, ADuplicateIdKeepsTheFirstRecordButTheChapterListKeepsBoth) {
    dir.writeText("xml/modle_c.xml",
                  "<r><modle><item><a>1001</a><b>x</b><c>1</c></item>"
                  "<item><a>1001</a><b>x</b><c>2</c></item></modle></r>");
    dir.writeText("xml/chapter_c.xml",
                  "<r><chapter><item><a>7</a><b>first</b></item><item><a>8</a><b>other</b></item>"
                  "<item><a>7</a><b>second</b></item></chapter></r>");
    cache.loadTables();

    ASSERT_EQ(cache.modelMap.size(), 1u);
    // The second record with id 1001 names set 2; it neither replaces the first nor adds to its
    // list.
    EXPECT_EQ(cache.modelMap.at(1001)->sunModelIds, (std::vector<int>{1}));
    ASSERT_EQ(cache.chapterMap.size(), 2u);
    EXPECT_EQ(cache.chapterMap.at(7)->getIcon(), "first");
    // The list holds every record as read, so the second 7 can be reached here with its own icon,
    // though a lookup by id only finds the first.
    ASSERT_EQ(idsOf(cache.allChapters), (std::vector<int>{7, 8, 7}));
    EXPECT_EQ(cache.allChapters[2]->getIcon(), "second");
}

TEST_F(XmlCacheTest, ListFieldsAreCutAtCommasAndReadWithAtoi) {
    struct Case {
        const char* list;
        std::vector<int> ids;
    };
    // An empty piece between commas reads as 0, but a trailing comma adds no piece. As atoi does,
    // leading blanks are skipped, 6x stops at 6, and x alone gives 0.
    const Case cases[] = {
        {"3,4,", {3, 4}}, {"3,,4", {3, 0, 4}}, {"12", {12}}, {" 5, 6x,x", {5, 6, 0}}, {"-2,+3", {-2, 3}},
    };
    std::string items;
    int id = 1;
    for (const Case& c : cases)
        items += "<item><a>" + std::to_string(id++) + "</a><b>" + c.list + "</b><c>i</c><d>1</d></item>";
    dir.writeText("xml/sunmodel_c.xml", "<r><sunmodel>" + items + "</sunmodel></r>");
    cache.loadTables();

    // The ids were dealt out from 1 in case order, so counting from 1 again pairs each set with
    // its case.
    id = 1;
    for (const Case& c : cases) {
        SunModel* set = cache.getDataById(id++, cache.sunModelMap);
        ASSERT_NE(set, nullptr) << c.list;
        EXPECT_EQ(set->chapterIds, c.ids) << c.list;
    }
}

TEST_F(XmlCacheTest, OnlyItemsOfTheFilesGroupCountAndEmptyItemsAreSkipped) {
    // Records 1 and 2 are well formed, but one sits in a group called chapters and the other is
    // not called item; names must match exactly. The next two items hold no text at all.
    dir.writeText("xml/chapter_c.xml",
                  "<r><chapters><item><a>1</a><b>wrong group</b></item></chapters>"
                  "<chapter><record><a>2</a><b>wrong record name</b></record>"
                  "<item></item><item><a></a><b/></item>"
                  "<item><a>3</a><b>kept</b></item></chapter></r>");
    cache.loadTables();

    EXPECT_EQ(idsOf(cache.allChapters), (std::vector<int>{3}));
    EXPECT_EQ(cache.getDataById(1, cache.chapterMap), nullptr);
    EXPECT_EQ(cache.getDataById(2, cache.chapterMap), nullptr);
    // A size of one also rules out a chapter with id 0 made from the empty items.
    EXPECT_EQ(cache.chapterMap.size(), 1u);
}

TEST_F(XmlCacheTest, AnEmptyIconMovesTheVersionIntoItsPlace) {
    dir.writeText("xml/sunmodel_c.xml", "<r><sunmodel><item><a>5</a><b>1,2</b><c></c><d>3</d></item></sunmodel></r>");
    cache.loadTables();

    SunModel* set = cache.getDataById(5, cache.sunModelMap);
    ASSERT_NE(set, nullptr);
    // Only fields with text are counted, which leaves 5, then 1,2, then 3. The 3 is now third,
    // where the icon is expected.
    EXPECT_EQ(set->getIcon(), "3");
    EXPECT_EQ(set->getVersion(), 0);  // the missing fourth field reads as its default
}

TEST_F(XmlCacheTest, AMissingOrBrokenTableLeavesItEmptyAndTheOthersLoad) {
    // This table breaks off inside an item, and the set table is not written at all, so a parse
    // error and a missing file are both covered.
    dir.writeText("xml/modle_c.xml", "<r><modle><item><a>1001</a>");
    dir.writeText("xml/chapter_c.xml", "<r><chapter><item><a>3</a><b>ok</b></item></chapter></r>");
    cache.loadTables();
    // Taken once and kept, because a second call to output() would return only newer lines.
    const std::string out = output();

    EXPECT_TRUE(cache.modelMap.empty());
    EXPECT_TRUE(cache.sunModelMap.empty());
    EXPECT_EQ(cache.chapterMap.size(), 1u);
    EXPECT_NE(out.find("load xml/modle_c.xml fail !!!!"), std::string::npos);
    EXPECT_NE(out.find("load xml/sunmodel_c.xml fail !!!!"), std::string::npos);
    EXPECT_EQ(out.find("load xml/chapter_c.xml fail"), std::string::npos);
}

TEST_F(XmlCacheTest, GetDataByIdOfAnUnknownIdIsNullAndLeavesTheTableAlone) {
    EXPECT_EQ(cache.getDataById(42, cache.chapterMap), nullptr);
    // The size is checked after the lookup, since reading a map with operator[] would have added
    // an empty entry for 42.
    EXPECT_TRUE(cache.chapterMap.empty());
}

TEST(XmlCacheThreadTest, TheLoadThreadFillsTheTablesThenChecksTheSaveFilesAgainstThem) {
    SaveDir dir;
    dir.writeText("xml/sunmodel_c.xml", "<r><sunmodel><item><a>101</a><b>1</b><c>i</c><d>2</d></item></sunmodel></r>");
    // A history record is three integers, the set id first and the index last. Set 101 is in the
    // table above and 102 is not.
    dir.writeInts("history.dat", {101, 2, 4, 102, 1, 1});
    dir.writeInts("record.dat", {37});
    XmlCache cache;
    cache.joinThread();  // nothing started yet: returns at once

    qbtest::LogCapture log;
    DataManager::startLoading(cache);
    cache.joinThread();
    DataManager::startLoading(cache);  // a second start loads nothing twice
    cache.joinThread();
    // The log is read after the join, when the thread has written all its lines.
    const std::string out = log.text();

    // The theme table is missing, yet the set table loads and the save files are still checked.
    EXPECT_NE(out.find("load xml/modle_c.xml fail !!!!"), std::string::npos);
    EXPECT_EQ(cache.sunModelMap.size(), 1u);
    // The record of the set the table does not hold is gone, also from the file.
    ASSERT_EQ(DataManager::getInstance()->getSaveList().size(), 1u);
    EXPECT_EQ(DataManager::getInstance()->getSaveData(101).index, 4);
    // Two records of 12 bytes went in and one is left, with its values unchanged.
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({101, 2, 4}));
    EXPECT_EQ(DataManager::getInstance()->getRecord(), 37);
}

}  // namespace
