// SPDX-License-Identifier: MIT
#include "state/DataManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "data/SunModel.h"
#include "data/XmlCache.h"
#include "engine/core/FileUtils.h"
#include "engine/nodes/Label.h"
#include "game/state/SaveDirFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Drives DataManager against real files in a temporary folder and compares both its getters and
// the bytes it leaves on disk. A test writes raw little-endian 32-bit values, constructs a
// DataManager, which reads props.dat at once, and then loads history.dat and record.dat through
// separate calls. props.dat holds the clock count and then the magnifier count, history.dat holds
// 12-byte records of set id, version and index, and record.dat holds one number. History is
// checked against a table of sets that the fixture owns. The grant tests pin the clock, because
// the draw that picks a reward depends on the current second.
SunModel* makeSet(int id, int version) {
    auto* set = new SunModel();
    set->setId(id);
    set->setVersion(version);
    return set;
}

// Gives each test a table of three sets with ids 101 to 103. A history record survives loading
// when its id is in this table and its version equals the set's, so changing a version here
// changes which records the tests expect to be kept.
class DataManagerTest : public StateSceneTest {
protected:
    void SetUp() override {
        StateSceneTest::SetUp();
        sets[101] = makeSet(101, 2);
        sets[102] = makeSet(102, 1);
        sets[103] = makeSet(103, 5);
    }
    void TearDown() override {
        // The table holds raw pointers that the fixture owns. Every DataManager local to a test
        // body is gone by now, so none can still look at a deleted set.
        for (auto& entry : sets) delete entry.second;
        StateSceneTest::TearDown();
    }

    std::map<int, SunModel*> sets;
};

TEST_F(DataManagerTest, FirstStartGivesDefaultsAndCreatesOnlyAnEmptyHistory) {
    // Construction with no props.dat gives the defaults and creates no file, which is why the
    // folder listing below names history.dat alone.
    DataManager dm;
    EXPECT_EQ(dm.getTimeProps(), 15);
    EXPECT_EQ(dm.getMaProps(), 10);
    dm.laodSaveFile(sets);
    dm.loadRecordFile();

    EXPECT_EQ(dm.getRecord(), 0);
    EXPECT_TRUE(dm.getSaveList().empty());
    EXPECT_EQ(dir.listFiles(), std::vector<std::string>{"history.dat"});
    EXPECT_TRUE(dir.readBytes("history.dat").empty());

    // Changing one count writes both, so the untouched default 15 reaches the file together with
    // the 9.
    dm.setMaProps(9);
    EXPECT_EQ(dir.readBytes("props.dat"), SaveDir::le({15, 9}));
}

TEST_F(DataManagerTest, PropsAreReadOverTheDefaultsAndAShortFileFillsOnlyItsBytes) {
    dir.writeInts("props.dat", {40, 7});
    // Each temporary DataManager reads the file afresh, so the two lines check two separate
    // starts.
    EXPECT_EQ(DataManager().getTimeProps(), 40);
    EXPECT_EQ(DataManager().getMaProps(), 7);

    // The single byte of the second count gives 3 whether it lands on 0 or on the default 10,
    // since it replaces the whole low byte. The empty file below is what shows that the bytes are
    // laid over 0.
    dir.writeBytes("props.dat", {0x41, 0x00, 0x00, 0x00, 0x03});  // 65, then one byte of the second
    DataManager shortFile;
    EXPECT_EQ(shortFile.getTimeProps(), 65);
    EXPECT_EQ(shortFile.getMaProps(), 3);

    dir.writeBytes("props.dat", {});
    DataManager empty;
    EXPECT_EQ(empty.getTimeProps(), 0);  // the file opened: no defaults
    EXPECT_EQ(empty.getMaProps(), 0);
}

// The upper bound of 103 follows from the grants: 98 is the highest count that may still rise, and
// the largest grant adds 5.
TEST_F(DataManagerTest, PropCountsNoGrantCanReachAreHeldAtTheirBounds) {
    struct Case {
        int32_t time, ma;  // in the file
        int timeRead, maRead;
    };
    const Case cases[] = {
        {15, 10, 15, 10},     {0, 0, 0, 0},   {103, 103, 103, 103},  // reachable: as they are
        {104, 260, 103, 103}, {-1, -7, 0, 0}, {1697051218, -770569050, 103, 0},
    };
    for (const Case& c : cases) {
        dir.writeInts("props.dat", {c.time, c.ma});
        DataManager dm;
        EXPECT_EQ(dm.getTimeProps(), c.timeRead) << c.time;
        EXPECT_EQ(dm.getMaProps(), c.maRead) << c.ma;
        // Holding a count within its bounds happens in memory, so the file keeps its out-of-range
        // values until something is set.
        EXPECT_EQ(dir.readBytes("props.dat"), SaveDir::le({c.time, c.ma}));  // not rewritten on reading
    }
    // A count that was below 0 takes grants again, and the file is written.
    DataManager dm;
    // The file of the last case is still in place and reads as 103 and 0. Setting 0 + 2 writes
    // both held values, so the clock count on disk also changes, from 1697051218 to 103.
    dm.setMaProps(dm.getMaProps() + 2);
    EXPECT_EQ(dir.readBytes("props.dat"), SaveDir::le({103, 2}));
}

// The rule looks at the current count, not at the requested one: 98 to 103 passes, while 99 to 100
// is refused. From 99 upwards a new value must be lower than the current one. Where both are
// equal, as in 99 to 99, a refusal and an acceptance would give the same numbers.
TEST_F(DataManagerTest, APropCountAbove98CanOnlyGoDown) {
    struct Case {
        int current, next;
        bool refused;
    };
    const Case cases[] = {
        {98, 99, false},  {98, 103, false},  {99, 100, true},  {99, 99, true},  {99, 98, false}, {103, 103, true},
        {103, 104, true}, {103, 102, false}, {103, 99, false}, {50, 51, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        // Both counts start alike so that one row serves both setters. The magnifier setter runs
        // after the file is compared, so the second number on disk is still the starting one at
        // that point.
        dir.writeInts("props.dat", {c.current, c.current});
        DataManager dm;
        dm.setTimeProps(c.next);
        EXPECT_EQ(dm.getTimeProps(), c.refused ? c.current : c.next) << c.current << " -> " << c.next;
        // A refused change writes nothing.
        EXPECT_EQ(dir.readBytes("props.dat"), SaveDir::le({c.refused ? c.current : c.next, c.current}));
        dm.setMaProps(c.next);
        EXPECT_EQ(dm.getMaProps(), c.refused ? c.current : c.next) << c.current << " -> " << c.next;
    }
}

TEST_F(DataManagerTest, AddTimePropsOfZeroWritesNothing) {
    DataManager dm;
    dm.addTimeProps(0);
    // Reading creates no props.dat, so its absence proves that adding 0 wrote nothing. The next
    // call takes 2 from the default 15 and writes 13.
    EXPECT_FALSE(dir.exists("props.dat"));
    dm.addTimeProps(-2);
    EXPECT_EQ(dir.readBytes("props.dat"), SaveDir::le({13, 10}));
}

TEST_F(DataManagerTest, StaleShortAndNonPositiveRecordsAreDroppedAndTheFileRewrittenWithoutThem) {
    Bytes history = SaveDir::le({101, 2, 4,    // kept
                                 999, 1, 3,    // set not in the table
                                 102, 7, 1,    // old version
                                 0, 1, 1,      // no record
                                 -103, 5, 2,   // negative id
                                 103, 5, 9});  // kept
    // The two values match set 102 at version 1, so this cut-off record counts as valid, unlike
    // the full record for 102 above, whose version is 7.
    const Bytes tail = SaveDir::le({102, 1});  // 8 leftover bytes: index reads 0
    history.insert(history.end(), tail.begin(), tail.end());
    dir.writeBytes("history.dat", history);

    DataManager dm;
    dm.laodSaveFile(sets);
    ASSERT_EQ(dm.getSaveList().size(), 3u);
    EXPECT_EQ(dm.getSaveData(101).index, 4);
    EXPECT_EQ(dm.getSaveData(103).index, 9);
    EXPECT_EQ(dm.getSaveData(102).version, 1);
    EXPECT_EQ(dm.getSaveData(102).index, 0);
    // The 80 bytes shrink to three whole records in their old order, and the tail is filled up to
    // 12 bytes with the index 0 it was read as.
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({101, 2, 4, 103, 5, 9, 102, 1, 0}));
}

TEST_F(DataManagerTest, OnlyTheFirstRecordOfASetIsKeptAndANormalFileKeepsItsBytes) {
    // The repeats differ from the first records in different ways: a higher index for 101, a lower
    // one for 102, and an old version for 101. None of them replaces the first, so the choice goes
    // by position and not by the better progress.
    dir.writeInts("history.dat", {101, 2, 4, 102, 1, 3, 101, 2, 9, 102, 1, 0, 101, 1, 1});
    DataManager dm;
    dm.laodSaveFile(sets);
    ASSERT_EQ(dm.getSaveList().size(), 2u);
    EXPECT_EQ(dm.getSaveData(101).index, 4);
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({101, 2, 4, 102, 1, 3}));
    // The record is replaced at its place in the shortened file, the first 12 bytes, and the
    // record of 102 behind it stays as it was.
    dm.wirteSaveFile({101, 2, 5});
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({101, 2, 5, 102, 1, 3}));

    // The ids are deliberately not in ascending order: equal bytes afterwards also show that
    // loading does not sort the records.
    const Bytes normal = SaveDir::le({103, 5, 7, 101, 2, 4});
    dir.writeBytes("history.dat", normal);
    DataManager again;
    again.laodSaveFile(sets);
    EXPECT_EQ(dir.readBytes("history.dat"), normal);
}

TEST_F(DataManagerTest, AnUnreadableChapterSetTableKeepsEveryRecordOfTheHistory) {
    // The other two tables are well formed, so the set table that breaks off in the middle is the
    // one that fails to load.
    dir.writeText("xml/modle_c.xml", "<r><modle><item><a>1001</a><b>x</b><c>101</c></item></modle></r>");
    dir.writeText("xml/sunmodel_c.xml", "<r><sunmodel><item><a>101</a>");  // cut off
    dir.writeText("xml/chapter_c.xml", "<r><chapter><item><a>1</a><b>c1</b></item></chapter></r>");
    // Set 555 is in no table, the third record has no id, and the fourth repeats 101. With a
    // readable table all three would be dropped.
    const Bytes history = SaveDir::le({101, 2, 4, 555, 1, 3, 0, 0, 0, 101, 2, 9});
    dir.writeBytes("history.dat", history);

    qbtest::LogCapture log;
    testing::internal::CaptureStdout();
    XmlCache cache;
    cache.loadTables();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(cache.sunModelLoaded);
    DataManager dm;
    // The flag is false here, which says that an id missing from the map proves nothing about the
    // record. The file therefore stays byte for byte as it was.
    dm.laodSaveFile(cache.sunModelMap, cache.sunModelLoaded);
    EXPECT_EQ(dir.readBytes("history.dat"), history);
    EXPECT_TRUE(log.contains("kept as it is"));

    // The records stay in the list too, so a later write loses none of them.
    EXPECT_EQ(dm.getSaveData(555).index, 3);
    // Adding 556 is the moment the file changes: the record without an id and the repeat of 101
    // go, while 555 stays. Four records become three, with 101 keeping its first index of 4.
    dm.wirteSaveFile({556, 1, 1});
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({101, 2, 4, 555, 1, 3, 556, 1, 1}));
}

// Missing bytes of a cut-off record read as 0, so a tail has to reach into the version field
// before it can match. No set in the table has version 0.
TEST_F(DataManagerTest, AnOddLengthTailStaysOnlyWhenItsIdNamesASetOfThatVersion) {
    struct Case {
        Bytes tail;
        size_t kept;
    };
    const Case cases[] = {
        {{101, 0, 0, 0, 2}, 1},  // id 101, version 2 from one byte: kept
        {{101, 0, 0, 0}, 0},     // version reads 0: dropped
        {{102}, 0},              // version 0 again
        {{0x65, 0x00}, 0},       // id 101 from two bytes, version 0
    };
    for (const Case& c : cases) {
        dir.writeBytes("history.dat", c.tail);
        DataManager dm;
        dm.laodSaveFile(sets);
        EXPECT_EQ(dm.getSaveList().size(), c.kept) << c.tail.size() << " bytes";
        // A kept tail is written back as a full 12-byte record, so five bytes grow to 12, and a
        // dropped one leaves an empty file.
        EXPECT_EQ(dir.readBytes("history.dat").size(), 12 * c.kept);
    }
}

TEST_F(DataManagerTest, WinningAppendsOneRecordAndWinningAgainRewritesItsTwelveBytes) {
    dir.writeInts("history.dat", {103, 5, 2});
    DataManager dm;
    dm.laodSaveFile(sets);
    EXPECT_EQ(dm.getSaveData(101).id, 0);  // no record: a new (0, 0, 0)

    dm.wirteSaveFile({101, 2, 1});
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({103, 5, 2, 101, 2, 1}));
    // The index goes from 1 down to 0 and is still written: unlike the record number, progress is
    // stored as given, without keeping the higher value.
    dm.wirteSaveFile({101, 2, 0});
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({103, 5, 2, 101, 2, 0}));
    // Set 103 is the first record, so this rewrite must hit offset 0 and leave the 12 bytes behind
    // it alone.
    dm.wirteSaveFile({103, 5, 3});
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({103, 5, 3, 101, 2, 0}));
    EXPECT_EQ(dm.getSaveList().size(), 2u);
}

TEST_F(DataManagerTest, ProgressWonAfterTheHistoryFileVanishedIsStillSaved) {
    DataManager dm;
    dm.laodSaveFile(sets);
    // Loading created the file, so it has to be removed by hand to reach the case where a write
    // finds none.
    std::filesystem::remove(dir.file("history.dat"));
    dm.wirteSaveFile({102, 1, 5});
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({102, 1, 5}));
    EXPECT_EQ(dm.getSaveData(102).index, 5);
}

TEST_F(DataManagerTest, TheRecordOnlyRisesAndAnEqualValueWritesNothing) {
    dir.writeInts("record.dat", {12});
    DataManager dm;
    dm.loadRecordFile();
    EXPECT_EQ(dm.getRecord(), 12);
    // With the file gone, a write of any kind would bring it back, so its absence after the next
    // two calls shows that neither the equal 12 nor the lower 3 was saved.
    std::filesystem::remove(dir.file("record.dat"));
    dm.setRecord(12);
    dm.setRecord(3);
    EXPECT_FALSE(dir.exists("record.dat"));
    dm.setRecord(13);
    EXPECT_EQ(dir.readBytes("record.dat"), SaveDir::le({13}));

    dir.writeBytes("record.dat", {0x02});
    // Loading replaces the value in memory even when it is lower, here 13 by 2. The rule that it
    // may only rise belongs to setRecord.
    dm.loadRecordFile();
    EXPECT_EQ(dm.getRecord(), 2);  // a short file fills only its bytes over 0
}

TEST_F(DataManagerTest, WholeFileWritesLeaveNoTemporaryFileBehind) {
    DataManager dm;
    dm.laodSaveFile(sets);
    dm.setTimeProps(3);
    dm.setRecord(1);
    dm.wirteSaveFile({101, 2, 1});
    std::vector<std::string> files = dir.listFiles();
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"history.dat", "props.dat", "record.dat"}));
}

// [SECTION] Grants

// The first second at or after `from` whose draw satisfies pred.
template <class Pred>
time_t secondWhereDraw(time_t from, Pred pred) {
    // Repeats the draw of DataManager for each second: seed with the time, then take one number
    // from 0 to 99. Both must stay in step, or a pinned second would lead to the other reward. The
    // loop has no end of its own, so pred must accept some value in that range. It also reseeds
    // the global generator.
    for (time_t t = from;; ++t) {
        srand48(static_cast<long>(t));
        if (pred(static_cast<int>(lrand48() % 100))) return t;
    }
}

class DataManagerGrantTest : public DataManagerTest {
protected:
    // A fixed start makes the search find the same seconds on every run.
    static constexpr time_t kBase = 1766000000;
};

TEST_F(DataManagerGrantTest, EachGrantGivesAClockOrItsMagnifiersByItsThreshold) {
    struct Case {
        const char* name;
        int threshold;
        int magnifiers;
        bool reportsKind;  // the advert grant returns nothing and sets no amount
        // One signature for all grants: the return value is the kind, 1 for a clock and 2 for
        // magnifiers, and the reference receives how many were given.
        int (*grant)(DataManager&, int&);
    };
    // A draw up to and including the threshold gives magnifiers, a higher one gives a clock. With
    // 89 that leaves the draws 90 to 99, a clock in 10 of 100 cases; with 49 it is 50 of 100.
    const Case cases[] = {
        {"share", 89, 5, true, [](DataManager& d, int& a) { return d.shareFinish(a); }},
        {"login", 49, 1, true, [](DataManager& d, int& a) { return d.loginFinish(a); }},
        {"video", 89, 2, true, [](DataManager& d, int& a) { return d.adVideoFinish(a); }},
        {"online", 89, 1, true, [](DataManager& d, int& a) { return d.onLineFinish(a); }},
        {"advert", 89, 2, false,
         [](DataManager& d, int&) {
             d.adFinish();
             return 0;
         }},
    };
    for (const Case& c : cases) {
        const int threshold = c.threshold;
        // The two draws lie directly on either side of the threshold, for example 90 and 89, so a
        // comparison that is off by one fails the test.
        const time_t clockAt = secondWhereDraw(kBase, [threshold](int r) { return r == threshold + 1; });
        const time_t magAt = secondWhereDraw(kBase, [threshold](int r) { return r == threshold; });

        DataManager dm;
        eng::sys::pinClock(clockAt);
        // No grant gives -1, so an amount that was never set would show.
        int amount = -1;
        int kind = c.grant(dm, amount);
        EXPECT_EQ(dm.getTimeProps(), 16) << c.name;
        EXPECT_EQ(dm.getMaProps(), 10) << c.name;
        if (c.reportsKind) {
            EXPECT_EQ(kind, 1) << c.name;
            EXPECT_EQ(amount, 1) << c.name;
        }

        // The same DataManager goes on, so the clock won before is still counted: 16 stays and
        // only the magnifiers rise.
        eng::sys::pinClock(magAt);
        kind = c.grant(dm, amount);
        EXPECT_EQ(dm.getTimeProps(), 16) << c.name;
        EXPECT_EQ(dm.getMaProps(), 10 + c.magnifiers) << c.name;
        if (c.reportsKind) {
            EXPECT_EQ(kind, 2) << c.name;
            EXPECT_EQ(amount, c.magnifiers) << c.name;
        }
        EXPECT_EQ(dir.readBytes("props.dat"), SaveDir::le({16, 10 + c.magnifiers})) << c.name;
        // Without this, the next row would start from 16 clocks instead of the default 15.
        std::filesystem::remove(dir.file("props.dat"));
    }
}

TEST_F(DataManagerGrantTest, TwoGrantsInOneSecondDrawAlikeAndTheRefusalRuleHolds) {
    const time_t magAt = secondWhereDraw(kBase, [](int r) { return r <= 89; });
    eng::sys::pinClock(magAt);
    const int r = DataManager::drawGrant();
    EXPECT_EQ(DataManager::drawGrant(), r);

    dir.writeInts("props.dat", {0, 98});
    DataManager dm;
    int amount = 0;
    // 98 may still rise, and the full 5 are added even though the result passes 99.
    EXPECT_EQ(dm.shareFinish(amount), 2);
    EXPECT_EQ(dm.getMaProps(), 103);  // one step from 98 may pass 99
    EXPECT_EQ(amount, 5);
    // The kind is returned even when the grant is refused, so a caller has to look at the amount
    // to learn whether anything was given.
    EXPECT_EQ(dm.shareFinish(amount), 2);
    EXPECT_EQ(dm.getMaProps(), 103);  // refused at 103
    EXPECT_EQ(amount, 0);             // and not reported as granted
    dm.setMaProps(102);
    EXPECT_EQ(dm.getMaProps(), 102);

    const time_t clockAt = secondWhereDraw(kBase, [](int r) { return r > 89; });
    eng::sys::pinClock(clockAt);
    // A clock adds only 1, so this count stops at 99: 98 rises to 99, and from there the next
    // grant is refused.
    dm.setTimeProps(98);
    EXPECT_EQ(dm.adVideoFinish(amount), 1);
    EXPECT_EQ(dm.getTimeProps(), 99);
    EXPECT_EQ(amount, 1);
    EXPECT_EQ(dm.adVideoFinish(amount), 1);
    EXPECT_EQ(dm.getTimeProps(), 99);  // refused at 99
    EXPECT_EQ(amount, 0);
}

// The texts of every label under node.
void collectLabels(const eng::Node* node, std::vector<std::string>& texts) {
    // The cast gives null for nodes that are not labels, and the walk goes on through their
    // children all the same.
    if (auto* label = dynamic_cast<const eng::Label*>(node)) texts.push_back(label->getString());
    for (const eng::Node* child : node->getChildren()) collectLabels(child, texts);
}

// Compares whole texts, so a label showing "141" does not count as showing "41".
bool showsText(const eng::Node* node, const std::string& text) {
    std::vector<std::string> texts;
    collectLabels(node, texts);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(DataManagerGrantTest, AGrantDuringABattleShowsTheNewCountsOnItsPropButtonsAtOnce) {
    // The fixture leaves the temporary folder as the only search path, and the battle needs
    // pictures from the source tree.
    eng::FileUtils::getInstance()->addSearchPath(qbtest::sourceDir() + "res/");  // the battle's pictures
    DataManager* data = DataManager::getInstance();                              // the one the screens read
    // Both values are below 99, so they are accepted whatever count the shared instance still
    // holds from earlier tests.
    data->setTimeProps(41);
    data->setMaProps(52);
    MainControl::getInstance()->changeScene(SCENE_BATTLE);
    qbtest::stepFrames(1);
    eng::Node* battle = MainControl::getInstance()->getCurScene()->getLayer();
    // The search below follows the pointer without checking it, so the test has to stop here on
    // null.
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(showsText(battle, "41"));
    ASSERT_TRUE(showsText(battle, "52"));

    eng::sys::pinClock(secondWhereDraw(kBase, [](int r) { return r <= 89; }));
    int amount = 0;
    // Adds 5 magnifiers to the 52. No frame is stepped between the grant and the check, so the
    // labels must change within the call itself.
    data->shareFinish(amount);
    EXPECT_TRUE(showsText(battle, "57"));
    eng::sys::pinClock(secondWhereDraw(kBase, [](int r) { return r > 89; }));
    data->adVideoFinish(amount);
    EXPECT_TRUE(showsText(battle, "42"));
    // The old number must be gone as well, which shows that the label was changed and not joined
    // by a second one.
    EXPECT_FALSE(showsText(battle, "41"));
}

}  // namespace
