// SPDX-License-Identifier: MIT
#include "engine/core/FileUtils.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TestEnv.h"

using eng::FileUtils;

namespace {

// Checks how file names are resolved and files are read, against a small folder tree built afresh
// on disk for each test. Each test talks to the one shared FileUtils instance, so the fixture
// points it at the scratch tree before the test and puts usable paths back afterwards. A name goes
// through the content root and then the search paths, and failures come back as empty results,
// with a log line for the refusals checked here. The last tests cover the writable folder and the
// environment variables that choose it.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Restores the shared instance's paths after each test.
class FileUtilsTest : public ::testing::Test {
protected:
    // The old tree is deleted first, so files left by an earlier test cannot satisfy a lookup and
    // mkfifo does not meet an existing pipe. The empty search path list leaves just the root; a
    // test adds the folders it needs.
    void SetUp() override {
        root = qbtest::scratchDir() + "fu/";
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "res/sub");
        std::filesystem::create_directories(root + "extra");
        savedRoot = fu->getDefaultResourceRootPath();
        fu->setDefaultResourceRootPath(root);
        fu->setSearchPaths({});
    }
    void TearDown() override {
        fu->setDefaultResourceRootPath(savedRoot);
        fu->setSearchPaths({"res"});
        // Some tests move the writable folder, so it goes back to a fixed place under the scratch
        // folder.
        fu->setWritablePath(qbtest::scratchDir() + "writable/");
    }
    FileUtils* fu = FileUtils::getInstance();
    std::string root, savedRoot;
};

TEST_F(FileUtilsTest, TheRootComesFirstThenTheSearchPathsInOrder) {
    writeText(root + "both.txt", "root");
    writeText(root + "res/both.txt", "res");
    writeText(root + "res/only.txt", "res only");
    writeText(root + "extra/only.txt", "extra only");
    fu->addSearchPath("res");
    fu->addSearchPath("extra");
    EXPECT_EQ(fu->getStringFromFile("both.txt", 100), "root");
    EXPECT_EQ(fu->getStringFromFile("only.txt", 100), "res only");
    EXPECT_EQ(fu->fullPathForFilename("only.txt"), root + "res/only.txt");
    // The list holds the root as its first entry, and relative paths come back joined to the root
    // with a closing slash.
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{root, root + "res/", root + "extra/"}));
    fu->addSearchPath("extra", true);  // already there: no change
    EXPECT_EQ(fu->getSearchPaths().size(), 3u);
}

// The file exists only under the second root's res folder, and "res" was added while the first
// root was set. Finding it shows that the relative path is joined to the new root.
TEST_F(FileUtilsTest, ANewRootReResolvesTheSearchPaths) {
    fu->addSearchPath("res");
    const std::string other = qbtest::scratchDir() + "fu-other/";
    std::filesystem::create_directories(other + "res");
    writeText(other + "res/moved.txt", "x");
    fu->setDefaultResourceRootPath(other);
    EXPECT_TRUE(fu->isFileExist("moved.txt"));
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersGiveEmptyResults) {
    fu->addSearchPath("res");
    EXPECT_EQ(fu->fullPathForFilename("nothing.txt"), "");
    EXPECT_EQ(fu->fullPathForFilename(""), "");
    EXPECT_EQ(fu->fullPathForFilename("sub"), "");  // a folder is not a file
    EXPECT_TRUE(fu->getDataFromFile("nothing.txt", 100).empty());
    EXPECT_EQ(fu->getStringFromFile("nothing.txt", 100), "");
    EXPECT_FALSE(fu->isFileExist("nothing.txt"));
}

// Content names cannot climb out of the content root, however they reach a file there.
TEST_F(FileUtilsTest, ANameWithADotDotPartIsRefused) {
    fu->addSearchPath("res");
    writeText(root + "res/sub/in.txt", "in");
    writeText(root + "top.txt", "top");
    qbtest::LogCapture log;
    // Some of these names, such as res/sub/../../top.txt, would end at a file inside the root.
    // They are refused all the same, because the ".." part itself counts and not where the path
    // ends.
    for (const char* name : {"../fu/top.txt", "res/sub/../../top.txt", "sub/..", "res/..//top.txt"})
        EXPECT_EQ(fu->fullPathForFilename(name), "") << name;
    EXPECT_TRUE(log.contains("refusing 'res/sub/../../top.txt': it leaves the content root"));
    for (const char* name : {"sub/in.txt", "sub/./in.txt", "top.txt"})
        EXPECT_NE(fu->fullPathForFilename(name), "") << name;
    // Two dots inside a longer part are an ordinary name.
    writeText(root + "res/sub/a..b.txt", "dots in a name");
    EXPECT_EQ(fu->getStringFromFile("sub/a..b.txt", 100), "dots in a name");
}

TEST_F(FileUtilsTest, AbsolutePathsAreTakenAsTheyAre) {
    // The explicit length keeps the zero byte and what follows it; without it the string would end
    // after "a".
    writeText(root + "extra/abs.bin", std::string("a\0b", 3));
    EXPECT_EQ(fu->fullPathForFilename(root + "extra/abs.bin"), root + "extra/abs.bin");
    EXPECT_EQ(fu->getDataFromFile(root + "extra/abs.bin", 100), (std::vector<uint8_t>{'a', 0, 'b'}));
    EXPECT_EQ(fu->fullPathForFilename(root + "extra/none.bin"), "");
}

// A file is read whole only within the limit its kind is given; anything that is not a
// regular file is refused at once, before a byte is read (a FIFO would block, /dev/zero
// would never end).
TEST_F(FileUtilsTest, AFileIsReadOnlyWithinItsLimitAndOnlyWhenRegular) {
    writeText(root + "four.bin", "1234");
    ASSERT_EQ(::mkfifo((root + "pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        size_t limit;
        eng::ReadResult result;
    };
    // The limit is inclusive: four bytes pass with a limit of 4 and fail with 3.
    const Case cases[] = {
        {root + "four.bin", 4, eng::ReadResult::OK},      {root + "four.bin", 3, eng::ReadResult::TOO_LARGE},
        {root + "none.bin", 4, eng::ReadResult::MISSING}, {root + "pipe", 4, eng::ReadResult::NOT_A_FILE},
        {root + "res", 4, eng::ReadResult::NOT_A_FILE},   {"/dev/zero", 4, eng::ReadResult::NOT_A_FILE},
    };
    for (const Case& c : cases) {
        // The vector starts with one byte so that a refusal has to empty it, not merely leave it
        // alone.
        std::vector<uint8_t> data{'x'};
        EXPECT_EQ(eng::readFile(c.path, c.limit, data), c.result) << c.path << " within " << c.limit;
        EXPECT_EQ(data.size(), c.result == eng::ReadResult::OK ? 4u : 0u) << c.path;
    }
    qbtest::LogCapture log;
    EXPECT_EQ(fu->getStringFromFile(root + "four.bin", 4), "1234");
    EXPECT_EQ(fu->getStringFromFile(root + "four.bin", 3), "");
    EXPECT_TRUE(log.contains("four.bin': it is larger than 3 bytes")) << "the refusal says why";
}

TEST_F(FileUtilsTest, TheWritableDirectoryIsCreatedOnFirstUse) {
    const std::string dir = root + "saves/deep/er";
    fu->setWritablePath(dir);
    // Setting the path touches nothing on disk. The first getWritablePath creates the folder with
    // its missing parents and adds the closing slash.
    EXPECT_FALSE(isDirectory(dir));
    EXPECT_EQ(fu->getWritablePath(), dir + "/");
    EXPECT_TRUE(isDirectory(dir));
}

TEST_F(FileUtilsTest, WithoutAGivenDirectoryTheEnvironmentDecides) {
    // An empty path hands the choice to the environment, which is read again at each call: both
    // answers below follow from this one setting.
    fu->setWritablePath("");
    const char* oldData = std::getenv("QUIBBET_DATA_DIR");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The values are copied because a later setenv or unsetenv may invalidate the pointers getenv
    // returned.
    const std::string keepData = oldData ? oldData : "", keepXdg = oldXdg ? oldXdg : "";
    setenv("QUIBBET_DATA_DIR", (root + "env-data").c_str(), 1);
    EXPECT_EQ(fu->getWritablePath(), root + "env-data/");
    unsetenv("QUIBBET_DATA_DIR");
    setenv("XDG_DATA_HOME", (root + "xdg").c_str(), 1);
    EXPECT_EQ(fu->getWritablePath(), root + "xdg/quibbet/");
    EXPECT_TRUE(isDirectory(root + "xdg/quibbet"));
    // This variable was unset above, so it needs restoring only if it had a value. XDG_DATA_HOME
    // is still set here and has to be removed if it was absent before.
    if (oldData) setenv("QUIBBET_DATA_DIR", keepData.c_str(), 1);
    if (oldXdg)
        setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
