// SPDX-License-Identifier: MIT
// The checker's mode for the levels made in a data directory (content_checker --data-dir),
// on packaged levels copied into a data directory's layout.
#include "ContentChecker.h"
#include "ContentTree.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>

namespace check::test {
namespace {

// Checks levels in a data directory's layout, both by calling checkDataLevels and by running the
// program with --data-dir. copyLevel makes each level from a packaged one under a new name, and
// the tests then damage or leave out files. runChecker appends to output, so callers clear it
// between runs; it returns the exit code, or -1 when the program could not be started or was ended
// by a signal.
int runChecker(const std::string& dataDir, std::string& output) {
    const std::string command = std::string(CONTENT_CHECKER) + " --data-dir '" + dataDir + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) output.append(buf, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A packaged level's five files as dataDir/mine/NAME/NAME_*.
void copyLevel(const ContentTree& data, const std::string& icon, const std::string& name) {
    namespace fs = std::filesystem;
    // The folder must exist before the copies. copy_file throws when its source is missing or its
    // target exists, so a name can be used once in a tree.
    fs::create_directories(data.path("mine/" + name));
    for (const char* ending : {"_00.jpg", "_01.jpg", "_02.jpg", "_1.txt", "_2.txt"})
        fs::copy_file(ContentTree::sourceRoot() + "/res/chapterimg/" + icon + ending,
                      data.path("mine/" + name + "/" + name + ending));
}

TEST(DataLevelCheck, PassesWholeLevelsAndNamesTheFileOfABrokenOne) {
    ContentTree data;
    copyLevel(data, "food_01_01", "photo_0001");
    copyLevel(data, "pets_02_05", "photo_0002");
    // Unfinished: a maker's hidden folder is not a level yet.
    std::filesystem::create_directories(data.path("mine/.photo_0003.tmp42"));
    // The sound state is checked first because the same tree is damaged further down.
    int levels = 0;
    LevelStats stats;
    Report report = checkDataLevels(data.root(), 1, levels, stats);
    EXPECT_TRUE(report.ok()) << report.problems().front();
    EXPECT_EQ(levels, 2);
    std::string output;
    EXPECT_EQ(runChecker(data.root(), output), 0) << output;
    EXPECT_NE(output.find("level check passed: 2 levels"), std::string::npos) << output;

    // The one line is well formed, so the complaint is about the number of differences and not
    // about the format.
    data.write("mine/photo_0002/photo_0002_1.txt", "300,270,64,64\n");
    // The other level gets a fault of its own. Both must show up in a single run, so the check may
    // not stop at the first broken level.
    data.remove("mine/photo_0001/photo_0001_02.jpg");
    output.clear();
    EXPECT_EQ(runChecker(data.root(), output), 1) << output;
    for (const char* expected : {"mine/photo_0002/photo_0002_1.txt: has 1 differences",
                                 "mine/photo_0001/photo_0001_02.jpg: altered copy missing"})
        EXPECT_NE(output.find(expected), std::string::npos) << expected << " in " << output;
}

// Two ways of having nothing to check: a directory that exists but is empty, and one that does not
// exist. Both end with 1, and the messages must tell them apart.
TEST(DataLevelCheck, ADataDirectoryWithoutLevelsFails) {
    ContentTree data;
    std::string output;
    EXPECT_EQ(runChecker(data.root(), output), 1) << output;
    EXPECT_NE(output.find("holds no level"), std::string::npos) << output;
    output.clear();
    EXPECT_EQ(runChecker(data.root() + "/absent", output), 1) << output;
    EXPECT_NE(output.find("cannot be read"), std::string::npos) << output;
}

}  // namespace
}  // namespace check::test
