// The save files' readers and writers at their corners: huge files, a temporary file that
// cannot be made, and syncing the writes made in place.
#include "state/SaveFile.h"

#include <dlfcn.h>  // Required for: dlsym()
#include <gtest/gtest.h>
#include <sys/resource.h>  // Required for: setrlimit()
#include <sys/stat.h>      // Required for: chmod()
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "data/SunModel.h"
#include "game/state/SaveDirFixture.h"
#include "rewards/World.h"
#include "state/DataManager.h"
#include "ui/LanguageFile.h"
#include "state/MusicManager.h"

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

// A folder in a save file's own place: nothing can be saved there, and the log says so.
TEST_F(SaveFileTest, ASaveThatCannotBeWrittenIsLogged) {
    for (const char* name : {"props.dat", "record.dat", "history.dat", "test.dat"})
        std::filesystem::create_directory(dir.file(name));
    qbtest::LogCapture log;
    DataManager dm;
    dm.setTimeProps(4);
    dm.setRecord(9);
    dm.wirteSaveFile({101, 2, 4});
    MusicManager music;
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

TEST_F(SaveFileTest, ARewardClaimWrittenInPlaceIsSyncedToDisk) {
    World world;
    const size_t before = syncedFiles().size();
    int amount = 0;
    ASSERT_GT(world.shareSucce(amount), 0);
    const std::vector<std::string> synced = syncedFiles();
    const bool claimSynced =
        std::find(synced.begin() + long(before), synced.end(), dir.file("testGetMoney.dat")) != synced.end();
    EXPECT_TRUE(claimSynced);
}

}  // namespace
