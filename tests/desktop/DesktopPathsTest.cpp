#include "DesktopPaths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

class DesktopPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("quibbet-paths-" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "withres" / "res");
        fs::create_directories(m_dir / "without");
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string path(const char* name) const { return (m_dir / name).string(); }
    fs::path m_dir;
};

TEST_F(DesktopPathsTest, AssetRootIsTheFlagThenTheSourceTreeThenTheInstallDir) {
    EXPECT_EQ(findAssetRoot(path("withres"), path("without"), path("without")), path("withres"));
    EXPECT_EQ(findAssetRoot(path("without"), path("withres"), path("withres")), "");  // a wrong flag is not overridden
    EXPECT_EQ(findAssetRoot("", path("withres"), path("without")), path("withres"));
    EXPECT_EQ(findAssetRoot("", path("without"), path("withres")), path("withres"));
    EXPECT_EQ(findAssetRoot("", path("without"), path("missing")), "");
}

TEST_F(DesktopPathsTest, DataDirFollowsXdgThenHome) {
    EXPECT_EQ(defaultDataDir("/x/data", "/home/p"), "/x/data/quibbet");
    EXPECT_EQ(defaultDataDir(nullptr, "/home/p"), "/home/p/.local/share/quibbet");
    EXPECT_EQ(defaultDataDir("", "/home/p"), "/home/p/.local/share/quibbet");
    EXPECT_EQ(defaultDataDir("relative", "/home/p"), "/home/p/.local/share/quibbet");
    EXPECT_EQ(defaultDataDir(nullptr, nullptr), "");
}

TEST_F(DesktopPathsTest, EnsureDirectoryCreatesParentsAndReportsFailure) {
    std::string error;
    std::string nested = path("a/b/c");
    EXPECT_TRUE(ensureDirectory(nested, error));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(ensureDirectory(nested, error));  // existing is fine
    std::string file = path("plain");
    { std::FILE* f = std::fopen(file.c_str(), "w"); std::fclose(f); }
    EXPECT_FALSE(ensureDirectory(file + "/sub", error));
    EXPECT_NE(error.find(file), std::string::npos);
}

}  // namespace
