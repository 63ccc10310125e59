// SPDX-License-Identifier: MIT
#include "DesktopPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh directory tree with one folder that holds "res" and one that is empty.
// Tests may add to it freely, since the whole tree is deleted afterwards.
class DesktopPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. Tests within one
        // process share the name, so each relies on the previous TearDown.
        m_dir = fs::temp_directory_path() / ("quibbet-paths-" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "withres" / "res");
        fs::create_directories(m_dir / "without");
    }
    void TearDown() override { fs::remove_all(m_dir); }
    // Only builds the name and creates nothing, so path("missing") can stand for a folder that
    // does not exist.
    std::string path(const char* name) const { return (m_dir / name).string(); }
    fs::path m_dir;
};

TEST_F(DesktopPathsTest, AssetRootIsTheFlagElseTheFirstCandidateHoldingRes) {
    EXPECT_EQ(findAssetRoot(path("withres"), {path("without")}), path("withres"));
    EXPECT_EQ(findAssetRoot(path("without"), {path("withres")}), "");  // a wrong flag is not overridden
    EXPECT_EQ(findAssetRoot("", {path("withres"), path("without")}), path("withres"));
    // An empty candidate is skipped and must not end the search or count as the current directory.
    EXPECT_EQ(findAssetRoot("", {"", path("without"), path("withres")}), path("withres"));
    EXPECT_EQ(findAssetRoot("", {path("without"), path("missing")}), "");
}

// A relative --assets is made absolute once, so the search path "res" under it resolves.
TEST_F(DesktopPathsTest, ARelativeAssetRootBecomesAbsolute) {
    const fs::path cwd = fs::current_path();
    // The working directory belongs to the whole process, so it is put back before the check, and
    // a failed check cannot leave later tests in a deleted folder.
    fs::current_path(m_dir);
    const std::string root = findAssetRoot("./withres", {});
    fs::current_path(cwd);
    // The leading "./" must be gone as well: the result is compared as text, not as a path.
    EXPECT_EQ(root, path("withres"));
}

// The program's file name and its folder are dropped and share/games/quibbet is added:
// /usr/games/quibbet leads to /usr. An unknown program path, given as "", yields "".
TEST_F(DesktopPathsTest, TheInstalledDataDirLiesBesideTheProgramsFolder) {
    EXPECT_EQ(installedDataDirBeside("/usr/games/quibbet"), "/usr/share/games/quibbet");
    EXPECT_EQ(installedDataDirBeside("/opt/q/games/quibbet"), "/opt/q/share/games/quibbet");
    EXPECT_EQ(installedDataDirBeside(""), "");
}

// The arguments are the game's own variable, the XDG data directory and the home directory. The
// first is used as it stands, while the other two get a subfolder for the game. Null and empty
// both count as unset, and a relative XDG path is ignored, as the XDG specification demands.
TEST_F(DesktopPathsTest, DataDirIsTheVariableThenXdgThenHome) {
    EXPECT_EQ(defaultDataDir("/saves", "/x/data", "/home/p"), "/saves");
    EXPECT_EQ(defaultDataDir("", "/x/data", "/home/p"), "/x/data/quibbet");
    EXPECT_EQ(defaultDataDir(nullptr, "/x/data", "/home/p"), "/x/data/quibbet");
    EXPECT_EQ(defaultDataDir(nullptr, nullptr, "/home/p"), "/home/p/.local/share/quibbet");
    EXPECT_EQ(defaultDataDir(nullptr, "", "/home/p"), "/home/p/.local/share/quibbet");
    EXPECT_EQ(defaultDataDir(nullptr, "relative", "/home/p"), "/home/p/.local/share/quibbet");
    EXPECT_EQ(defaultDataDir(nullptr, nullptr, nullptr), "");
}

TEST_F(DesktopPathsTest, MissingContentNamesEachAbsentTable) {
    // The whole string is compared, so the order of the names and the ", " between them are part
    // of the contract.
    EXPECT_EQ(missingContent(path("withres")), "res/xml/modle_c.xml, res/xml/sunmodel_c.xml, res/xml/chapter_c.xml");
    fs::create_directories(m_dir / "withres" / "res" / "xml");
    // Each temporary stream creates an empty file and closes it at once. Being present is enough,
    // as the contents are not examined.
    for (const char* name : {"modle_c.xml", "chapter_c.xml"}) std::ofstream(m_dir / "withres" / "res" / "xml" / name);
    EXPECT_EQ(missingContent(path("withres")), "res/xml/sunmodel_c.xml");
    std::ofstream(m_dir / "withres" / "res" / "xml" / "sunmodel_c.xml");
    EXPECT_EQ(missingContent(path("withres")), "");
}

TEST_F(DesktopPathsTest, WritabilityIsProvedWithARealFileThatIsRemoved) {
    std::string error;
    EXPECT_TRUE(isWritableDirectory(path("without"), error));
    EXPECT_TRUE(fs::is_empty(m_dir / "without"));
    EXPECT_TRUE(canWriteFile(path("without/shot.png"), error));
    EXPECT_FALSE(fs::exists(m_dir / "without" / "shot.png"));

    // The missing parent folder is reported and not created, unlike with ensureDirectory.
    EXPECT_FALSE(canWriteFile(path("nowhere/shot.png"), error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
    EXPECT_FALSE(canWriteFile(path("without"), error));
    EXPECT_NE(error.find("is a directory"), std::string::npos) << error;
    // A folder where nobody, not even root, can create a file.
    const std::string locked = "/proc/self";
    EXPECT_FALSE(isWritableDirectory(locked, error));
    EXPECT_NE(error.find("saves cannot be written"), std::string::npos) << error;
    EXPECT_FALSE(canWriteFile(locked + "/shot.png", error));
    EXPECT_NE(error.find("not writable"), std::string::npos) << error;
}

TEST_F(DesktopPathsTest, EnsureDirectoryCreatesParentsAndReportsFailure) {
    std::string error;
    std::string nested = path("a/b/c");
    EXPECT_TRUE(ensureDirectory(nested, error));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(ensureDirectory(nested, error));  // existing is fine
    std::string file = path("plain");
    {
        // An ordinary file in the middle of the path makes the creation below fail whatever the
        // user's rights, so the test also holds for root.
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fclose(f);
    }
    EXPECT_FALSE(ensureDirectory(file + "/sub", error));
    // The message must contain the path, so the user can see which location failed.
    EXPECT_NE(error.find(file), std::string::npos);
}

}  // namespace
