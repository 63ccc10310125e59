// SPDX-License-Identifier: MIT
// The save files' readers and writers at their corners: huge files, a temporary file that
// cannot be made, and syncing the writes made in place.
#include "state/SaveFile.h"

#include <dlfcn.h>  // Required for: dlsym()
#include <gtest/gtest.h>
#include <sys/resource.h>  // Required for: setrlimit()
#include <sys/stat.h>      // Required for: chmod(), mkfifo(), lstat()
#include <unistd.h>

#include <cerrno>
#include <map>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "data/SunModel.h"
#include "game/state/SaveDirFixture.h"
#include "rewards/World.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/LanguageFile.h"

namespace {

// The files fsync was called on, by path; the content load thread syncs too.
std::mutex g_syncedLock;
std::vector<std::string> g_synced;

std::vector<std::string> syncedFiles() {
    std::lock_guard<std::mutex> lock(g_syncedLock);
    return g_synced;
}

}  // namespace

// Stands in for the C library's fsync in this test binary, to see which files are synced.
extern "C" int fsync(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = readlink(link, target, sizeof target);
    if (n > 0) {
        std::lock_guard<std::mutex> lock(g_syncedLock);
        g_synced.emplace_back(target, size_t(n));
    }
    static auto* real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

class SaveFileTest : public StateSceneTest {
protected:
    void SetUp() override {
        StateSceneTest::SetUp();
        set.setId(101);
        set.setVersion(2);
        sets[101] = &set;
    }

    SunModel set;
    std::map<int, SunModel*> sets;
};

// Caps this process's address space at what it uses now plus `more` bytes.
void limitAddressSpace(size_t more) {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t now = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
    const rlimit limit{now + more, now + more};
    setrlimit(RLIMIT_AS, &limit);
}

TEST_F(SaveFileTest, EveryReaderReadsNoFurtherThanItsFormatUses) {
    const std::uintmax_t kHuge = std::uintmax_t(2) << 30;  // 2 GiB of holes: no disk used
    dir.writeInts("props.dat", {7, 8});
    dir.writeInts("history.dat", {101, 2, 5});
    dir.writeInts("record.dat", {42});
    dir.writeInts("test.dat", {0});
    dir.writeInts("testGetMoney.dat", {0, 0, 0, 0, 0, 0, 20440, 4});
    dir.writeText(language_file::kFileName, "en\n");
    for (const char* name : {"props.dat", "history.dat", "record.dat", "test.dat", "testGetMoney.dat", "lang"})
        std::filesystem::resize_file(dir.file(name), kHuge);

    EXPECT_EXIT(
        {
            // Reading any of them whole would need 2 GiB at least.
            limitAddressSpace(size_t(256) << 20);
            DataManager dm;
            dm.laodSaveFile(sets);
            dm.loadRecordFile();
            World world;
            MusicManager music;
            const bool read = dm.getTimeProps() == 7 && dm.getMaProps() == 8 && dm.getSaveData(101).index == 5 &&
                              dm.getRecord() == 42 && world.getVideoData().count == 4 && !music.getIsPlay() &&
                              language_file::read() == UiLanguage::CHINESE;  // "en" and then holes: no code
            std::_Exit(read ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SaveFileTest, AFolderInTheTemporaryFilesPlaceStillLetsEveryFileBeSaved) {
    for (const char* name : {"history.dat.tmp", "props.dat.tmp", "testGetMoney.dat.tmp", "record.dat.tmp"})
        std::filesystem::create_directory(dir.file(name));
    dir.writeInts("history.dat", {999, 1, 1, 101, 2, 3});
    qbtest::LogCapture log;

    World world;
    EXPECT_EQ(dir.readBytes("testGetMoney.dat"), std::vector<uint8_t>(32, 0));
    DataManager dm;
    dm.laodSaveFile(sets);
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({101, 2, 3}));  // rewritten shorter, in place
    dm.wirteSaveFile({101, 2, 4});
    EXPECT_EQ(dir.readBytes("history.dat"), SaveDir::le({101, 2, 4}));
    dm.setTimeProps(4);
    EXPECT_EQ(dir.readBytes("props.dat"), SaveDir::le({4, 10}));
    dm.setRecord(9);
    EXPECT_EQ(dir.readBytes("record.dat"), SaveDir::le({9}));
    EXPECT_TRUE(log.contains("writing in place"));
}

// A folder put in a save file's own place after the start read it: nothing can be saved
// there, and the log says so.
TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsLogged) {
    DataManager dm;
    MusicManager music;
    for (const char* name : {"props.dat", "record.dat", "history.dat", "test.dat"})
        std::filesystem::create_directory(dir.file(name));
    qbtest::LogCapture log;
    dm.setTimeProps(4);
    dm.setRecord(9);
    dm.wirteSaveFile({101, 2, 4});
    music.setIsPlay(false);
    for (const char* name : {"props.dat", "record.dat", "history.dat", "test.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::is_directory(dir.file(name)));
        EXPECT_TRUE(log.contains(dir.file(name) + ": not saved")) << "no line says that the save failed";
    }
}

TEST_F(SaveFileTest, AFolderThatTakesNoNewFilesStillLetsItsFilesBeRewritten) {
    dir.writeInts("props.dat", {1, 2});
    const std::string folder = dir.file("");
    EXPECT_EXIT(
        {
            // Root may write into any folder: the child gives that up and owns only the file.
            if (geteuid() == 0) {
                const uid_t nobody = 65534;
                chmod(folder.c_str(), 0755);
                if (chown(dir.file("props.dat").c_str(), nobody, nobody) != 0 || setgid(nobody) != 0 ||
                    setuid(nobody) != 0)
                    std::_Exit(2);
            } else {
                chmod(folder.c_str(), 0555);
            }
            DataManager dm;
            dm.setTimeProps(5);
            std::_Exit(dir.readBytes("props.dat") == SaveDir::le({5, 2}) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    chmod(folder.c_str(), 0700);
}

// The claim's record, its rename into place and only then the reward's file reach the disk,
// so even a power cut cannot keep the reward and lose the claim.
TEST_F(SaveFileTest, ARewardClaimIsOnDiskBeforeItsReward) {
    World world;
    DataManager::getInstance();
    const size_t before = syncedFiles().size();
    int amount = 0;
    ASSERT_GT(world.shareSucce(amount), 0);
    const std::vector<std::string> synced = syncedFiles();
    std::string folder = dir.file("");
    folder.pop_back();
    const std::vector<std::string> expected = {dir.file("testGetMoney.dat.tmp"), folder, dir.file("props.dat.tmp"),
                                               folder};
    EXPECT_EQ(std::vector<std::string>(synced.begin() + long(before), synced.end()), expected);
}

// [SECTION] Saves that cannot be read

const char* const kSaveNames[] = {"props.dat", "history.dat", "record.dat", "test.dat", "testGetMoney.dat", "lang"};

// What a link to a file outside the folder would give if it were followed: none of it the
// defaults.
std::vector<uint8_t> outsideContent(const std::string& name) {
    if (name == "lang") return {'e', 'n', '\n'};
    if (name == "history.dat") return SaveDir::le({101, 2, 3});
    return SaveDir::le({7, 8, 7, 8, 7, 8, 7, 8});
}

// What stands at path, told apart well enough to see that nothing changed it.
std::string entryAt(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "nothing";
    std::ostringstream out;
    if (S_ISLNK(info.st_mode)) {
        char target[4096];
        const ssize_t n = readlink(path.c_str(), target, sizeof target);
        out << "a link to " << std::string(target, size_t(std::max<ssize_t>(n, 0)));
    } else if (S_ISDIR(info.st_mode)) {
        out << "a folder";
    } else if (S_ISFIFO(info.st_mode)) {
        out << "a FIFO";
    } else {
        out << "a file of " << info.st_size << " bytes";
    }
    return out.str();
}

// Something in a save's place that is there but cannot be read as a save.
struct Unreadable {
    const char* kind;
    const char* reason;  // as the log gives it
    bool (*make)(const std::string& path, const std::string& outside);
};

const Unreadable kUnreadables[] = {
    {"a link to itself", "a link",
     [](const std::string& path, const std::string&) {
         return symlink(std::filesystem::path(path).filename().c_str(), path.c_str()) == 0;
     }},
    {"a link out of the folder", "a link",
     [](const std::string& path, const std::string& outside) { return symlink(outside.c_str(), path.c_str()) == 0; }},
    {"a folder", "not a regular file",
     [](const std::string& path, const std::string&) { return mkdir(path.c_str(), 0755) == 0; }},
    {"a FIFO", "not a regular file",
     [](const std::string& path, const std::string&) { return mkfifo(path.c_str(), 0644) == 0; }},
};

// A start and every save the game makes, in saves; what went wrong, one line each.
std::string startAndSaveEverything(const SaveDir& saves, const Unreadable& entry,
                                   const std::map<int, SunModel*>& sets) {
    std::string problems;
    auto expect = [&problems](bool ok, const std::string& what) {
        if (!ok) problems += what + "\n";
    };
    qbtest::LogCapture log;
    DataManager dm;
    dm.laodSaveFile(sets);
    dm.loadRecordFile();
    World world;
    MusicManager music;
    const UiLanguage language = language_file::read();
    expect(dm.getTimeProps() == 15 && dm.getMaProps() == 10, "the props are not the defaults");
    expect(dm.getSaveList().empty() && dm.getRecord() == 0, "progress or a record was read");
    for (const ShareControlData* data :
         {&world.getShareData(), &world.getLoginData(), &world.getAdData(), &world.getVideoData()})
        expect(data->day == 0 && data->count == 0, "a reward claim was read");
    expect(music.getIsPlay() && language == UiLanguage::CHINESE, "the switch or the language was read");

    dm.setTimeProps(4);
    dm.wirteSaveFile({101, 2, 4});
    dm.setRecord(9);
    music.setIsPlay(false);
    int amount = 0;
    world.loginSucce(amount);
    language_file::write(UiLanguage::ENGLISH);

    for (const char* name : kSaveNames) {
        const std::string line = saves.file(name) + ": cannot be read (" + entry.reason + ")";
        const long lines = std::count_if(log.lines().begin(), log.lines().end(),
                                         [&line](const std::string& l) { return l.find(line) != std::string::npos; });
        expect(lines == 1, std::string(name) + ": " + std::to_string(lines) + " log lines say '" + line + "'");
    }
    return problems;
}

// Whatever stands in a save's place and cannot be read, the start neither waits on it nor
// reads through it, plays on with the defaults, and no save of the run touches it.
TEST_F(SaveFileTest, ASaveThatCannotBeReadIsLeftAsItIsAndTheGamePlaysOnWithDefaults) {
    for (const char* name : kSaveNames) dir.writeBytes(std::string("outside-") + name, outsideContent(name));
    for (const Unreadable& entry : kUnreadables) {
        SCOPED_TRACE(entry.kind);
        SaveDir saves;
        std::map<std::string, std::string> before;
        for (const char* name : kSaveNames) {
            ASSERT_TRUE(entry.make(saves.file(name), dir.file(std::string("outside-") + name))) << strerror(errno);
            before[name] = entryAt(saves.file(name));
        }
        EXPECT_EXIT(
            {
                alarm(20);  // a read that waits on a FIFO ends the child here
                const std::string problems = startAndSaveEverything(saves, entry, sets);
                std::fputs(problems.c_str(), stderr);
                std::_Exit(problems.empty() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        for (const char* name : kSaveNames) {
            SCOPED_TRACE(name);
            EXPECT_EQ(entryAt(saves.file(name)), before[name]);
            EXPECT_FALSE(std::filesystem::exists(saves.file(std::string(name) + ".tmp")));
            EXPECT_EQ(dir.readBytes(std::string("outside-") + name), outsideContent(name));
        }
    }
}

// [SECTION] What stands at a temporary file's name or is put at a save's own

// Every save the game writes whole, made over files of a player's: what each then holds.
std::map<std::string, std::vector<uint8_t>> saveEverything(const std::map<int, SunModel*>& sets) {
    DataManager dm;
    dm.laodSaveFile(sets);
    dm.setTimeProps(4);
    dm.wirteSaveFile({101, 2, 4});
    dm.setRecord(9);
    MusicManager music;
    music.setIsPlay(false);
    World world;  // testGetMoney.dat is absent: written whole with zeros
    language_file::write(UiLanguage::ENGLISH);
    return {{"props.dat", SaveDir::le({4, 2})},
            {"history.dat", SaveDir::le({101, 2, 4})},
            {"record.dat", SaveDir::le({9})},
            {"test.dat", SaveDir::le({0})},
            {"testGetMoney.dat", std::vector<uint8_t>(32, 0)},
            {"lang", {'e', 'n', '\n'}}};
}

void writePlayersFiles(const SaveDir& saves) {
    saves.writeInts("props.dat", {1, 2});
    saves.writeInts("history.dat", {101, 2, 3});
    saves.writeInts("record.dat", {1});
    saves.writeInts("test.dat", {1});
    saves.writeText("lang", "zh\n");
}

// A link planted at a temporary file's name is removed, not written through; a file left
// there by a save that was killed is replaced; a FIFO there neither holds up the save nor
// is written into.
TEST_F(SaveFileTest, WhateverStandsAtATemporaryNameEverySaveIsMadeAndNothingOutsideIsTouched) {
    struct Case {
        const char* kind;
        bool (*make)(const std::string& temp, const std::string& outside);
    };
    const Case cases[] = {
        {"a link out of the folder",
         [](const std::string& temp, const std::string& outside) {
             return symlink(outside.c_str(), temp.c_str()) == 0;
         }},
        {"a file left by a killed save",
         [](const std::string& temp, const std::string&) { return bool(std::ofstream(temp) << "cut"); }},
        {"a FIFO", [](const std::string& temp, const std::string&) { return mkfifo(temp.c_str(), 0644) == 0; }},
    };
    for (const char* name : kSaveNames) dir.writeBytes(std::string("outside-") + name, outsideContent(name));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SaveDir saves;
        writePlayersFiles(saves);
        for (const char* name : kSaveNames)
            ASSERT_TRUE(c.make(saves.file(std::string(name) + ".tmp"), dir.file(std::string("outside-") + name)));
        EXPECT_EXIT(
            {
                alarm(20);  // a save that waits on a FIFO ends the child here
                bool saved = true;
                for (const auto& [name, bytes] : saveEverything(sets)) {
                    if (saves.readBytes(name) == bytes && entryAt(saves.file(name)).rfind("a file", 0) == 0) continue;
                    std::fprintf(stderr, "%s was not saved\n", name.c_str());
                    saved = false;
                }
                std::_Exit(saved ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        for (const char* name : kSaveNames)
            EXPECT_EQ(dir.readBytes(std::string("outside-") + name), outsideContent(name)) << name;
    }
}

// With no temporary file to be had, a save is written in place, but not through a link put
// at the save's own name after the start read it: the file it points to stays as it was.
TEST_F(SaveFileTest, AWriteInPlaceNeverGoesThroughALinkAtTheSavesName) {
    DataManager dm;
    MusicManager music;
    World world;
    for (const char* name : kSaveNames) {
        dir.writeBytes(std::string("outside-") + name, outsideContent(name));
        std::filesystem::remove(dir.file(name));
        std::filesystem::create_directory(dir.file(std::string(name) + ".tmp"));
        ASSERT_EQ(symlink(dir.file(std::string("outside-") + name).c_str(), dir.file(name).c_str()), 0);
    }
    qbtest::LogCapture log;
    dm.setTimeProps(4);
    dm.wirteSaveFile({101, 2, 4});
    dm.setRecord(9);
    music.setIsPlay(false);
    language_file::write(UiLanguage::ENGLISH);
    int amount = 0;
    world.loginSucce(amount);
    for (const char* name : kSaveNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dir.readBytes(std::string("outside-") + name), outsideContent(name));
        EXPECT_EQ(entryAt(dir.file(name)), "a link to " + dir.file(std::string("outside-") + name));
        EXPECT_TRUE(log.contains(dir.file(name) + ": not saved")) << "no line says that the save failed";
    }
}

// [SECTION] Damaged saves

// Starts the game's readers on whatever the folder holds.
void readEverySave(const std::map<int, SunModel*>& sets) {
    DataManager dm;
    dm.laodSaveFile(sets);
    dm.loadRecordFile();
    World world;
    MusicManager music;
    language_file::read();
}

// Each way a save can be damaged gives one line naming the file and what was wrong, never
// what the file holds; normal files give none.
TEST_F(SaveFileTest, ADamagedSaveIsLoggedOnceWithWhatWasWrong) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* says;
    };
    std::vector<uint8_t> longHistory = SaveDir::le({101, 2, 3});
    longHistory.resize(12 * 65536 + 1);
    const Case cases[] = {
        {"props.dat", {1, 0, 0, 0, 2}, "holds 5 bytes, not 8"},
        {"props.dat", SaveDir::le({1, 2, 3}), "longer than 8 bytes"},
        {"props.dat", SaveDir::le({104, -1}), "a count outside 0..103"},
        {"history.dat", SaveDir::le({101, 2, 3, 102}), "not a multiple of 12"},
        {"history.dat", SaveDir::le({-4, 1, 1, 101, 2, 3, 0, 0, 0}),
         "records of no set (an id of 0 or below) dropped: 2"},
        {"history.dat", SaveDir::le({101, 2, 3, 101, 2, 9}), "repeated records of a set dropped: 1"},
        {"history.dat", longHistory, "more than 65536 records"},
        {"record.dat", {9, 9}, "holds 2 bytes, not 4"},
        {"test.dat", SaveDir::le({7}), "a switch of neither 0 nor 1"},
        {"testGetMoney.dat", SaveDir::le({1, 2, 3}), "holds 12 bytes, not 32"},
        {"testGetMoney.dat", SaveDir::le({0, 0, 20440, -3, 0, -1, 0, 0}), "a claim count below 0"},
        {"lang", {'f', 'r', '\n'}, "no language code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.says);
        SaveDir saves;
        writePlayersFiles(saves);
        saves.writeBytes("testGetMoney.dat", std::vector<uint8_t>(32, 0));
        saves.writeBytes(c.name, c.bytes);
        qbtest::LogCapture log;
        readEverySave(sets);
        std::vector<std::string> lines;
        for (const std::string& line : log.lines())
            if (line.find("damaged") != std::string::npos) lines.push_back(line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(saves.file(c.name) + ": damaged: "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find("fr"), std::string::npos) << "the line shows the file's contents";
    }

    SaveDir normal;
    writePlayersFiles(normal);
    normal.writeBytes("testGetMoney.dat", SaveDir::le({20440, 3, 20440, 1, 0, 0, 20439, 5}));
    qbtest::LogCapture log;
    readEverySave(sets);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

}  // namespace
