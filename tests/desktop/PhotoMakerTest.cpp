// SPDX-License-Identifier: MIT
// The game runs its photo level maker as a child: found beside the game or in libexec, its
// two lines read back, and its failures (a reason, a missing maker, a signal, a flood of
// output) told apart without blocking the game.
#include "PhotoMaker.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class PhotoMakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qb_maker_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        photo_maker::setMakerPath("");
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // A shell script standing in for the maker; executable unless said otherwise.
    std::string script(const fs::path& path, const std::string& body, bool executable = true) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        chmod(path.c_str(), executable ? 0755 : 0644);
        return path.string();
    }

    fs::path m_dir;
};

TEST_F(PhotoMakerTest, FindsTheMakerBesideTheGameElseInTheInstalledTreesLibexec) {
    const fs::path beside = m_dir / "games" / photo_maker::kMakerName;
    const fs::path libexec = m_dir / "libexec" / "quibbet" / photo_maker::kMakerName;
    const std::string game = (m_dir / "games" / "quibbet").string();
    EXPECT_NE(photo_maker::findMaker(game).rfind(m_dir.string(), 0), 0u) << "nothing there yet";

    script(beside, "exit 0", false);
    EXPECT_NE(photo_maker::findMaker(game).rfind(m_dir.string(), 0), 0u) << "not executable";
    script(libexec, "exit 0");
    EXPECT_EQ(photo_maker::findMaker(game), libexec.string());
    script(beside, "exit 0");
    EXPECT_EQ(photo_maker::findMaker(game), beside.string()) << "the build tree's comes first";
}

TEST_F(PhotoMakerTest, ReadsTheMadeLevelOrWhyNotAndTellsAMakerThatBrokeDown) {
    struct Case {
        const char* what;
        const char* body;
        bool ok;
        const char* says;  // the name when ok, else a part of the error
    } cases[] = {
        // The maker gets the data directory, then the photo, and says a name and a folder.
        {"made", "echo \"made from $2\"; echo \"$1/mine\"", true, "made from /p/photo.jpg"},
        {"refused", "echo \"quibbet-make-level: '$2' is too flat\" >&2; exit 1", false, "'/p/photo.jpg' is too flat"},
        {"killed", "kill -KILL $$", false, "stopped on signal 9"},
        {"silent", "exit 0", false, "failed (status 0)"},
        // Far more on stderr than a pipe holds: read while the maker writes, bounded.
        {"flood", "head -c 300000 /dev/zero | tr '\\0' x >&2; exit 3", false, "xxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        photo_maker::setMakerPath(script(m_dir / c.what, c.body));
        const photo_maker::Made made = photo_maker::make("/p/photo.jpg", "/d");
        EXPECT_EQ(made.ok, c.ok) << made.error;
        if (c.ok) {
            EXPECT_EQ(made.name, c.says);
            EXPECT_EQ(made.folder, "/d/mine");
        } else {
            EXPECT_NE(made.error.find(c.says), std::string::npos) << made.error.substr(0, 200);
            EXPECT_LE(made.error.size(), 64u * 1024);
        }
    }
    photo_maker::setMakerPath((m_dir / "nowhere").string());
    const photo_maker::Made missing = photo_maker::make("/p/photo.jpg", "/d");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("cannot run the level maker"), std::string::npos) << missing.error;
}

// The game itself needs none of OpenCV's libraries: only its maker does.
TEST_F(PhotoMakerTest, TheGameLoadsNoOpenCv) {
    const std::string command = std::string("readelf -d '") + QB_QUIBBET_EXE + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string dynamic;
    char chunk[4096];
    size_t got = 0;
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0) dynamic.append(chunk, got);
    ASSERT_EQ(pclose(pipe), 0) << "readelf could not read the game";
    EXPECT_NE(dynamic.find("libSDL2"), std::string::npos) << "the check would prove nothing";
    EXPECT_EQ(dynamic.find("libopencv"), std::string::npos) << dynamic;
}

}  // namespace
