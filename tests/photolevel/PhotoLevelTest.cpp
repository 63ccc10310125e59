// SPDX-License-Identifier: MIT
#include "PhotoLevel.h"

#include "ContentChecker.h"
#include "Picture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>  // Required for: mkfifo()
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// The tests hand photolevel::makeLevel a photo and a data directory and look at what comes back
// and what is on disk: a good photo gives a numbered level under mine/, a bad one an error that
// names the file and no output. Levels go into a directory of this class, which has a unique name
// and is removed with its contents at the end of the scope, so no test meets the levels of
// another.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "qb_photo_XXXXXX").string();
        // mkdtemp writes the unique name over the six X in place, so it needs a writable buffer.
        // It returns a pointer into that buffer, which is why the name is copied before pattern
        // goes away.
        if (char* made = mkdtemp(pattern.data())) m_path = made;
    }
    ~TempDir() {
        // With an error code remove_all reports failure instead of throwing, which in a destructor
        // would end the program.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string path(const std::string& rel = "") const { return rel.empty() ? m_path : m_path + "/" + rel; }

private:
    std::string m_path;
};

std::string photo(const char* name) { return std::string(QB_SOURCE_DIR) + "/tests/photolevel/photos/" + name; }

// A file that cannot be opened reads as an empty string, with no error.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Synthetic stand-ins of each kind (tools/photogen), of several sizes and shapes.
TEST(PhotoLevel, EachKindOfPhotoGivesALevelThatPassesTheChecker) {
    TempDir data;
    const char* photos[] = {"portrait.jpg", "animal.jpg", "still_life.jpg", "street.jpg", "landscape.jpg"};
    int n = 0;
    for (const char* name : photos) {
        const photolevel::MakeResult made = photolevel::makeLevel(photo(name), data.path("saves"));
        ASSERT_TRUE(made.ok) << name << ": " << made.error;
        char expected[32];
        // All photos share one data directory, so the numbers run on: portrait.jpg becomes
        // photo_0001 and landscape.jpg photo_0005.
        std::snprintf(expected, sizeof expected, "photo_%04d", ++n);
        EXPECT_EQ(made.name, expected);
        EXPECT_EQ(made.folder, data.path("saves/mine/") + expected);
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(check::pictureSize(made.folder + "/" + made.name + "_set.png", w, h, error)) << error;
        EXPECT_EQ(std::make_pair(w, h), std::make_pair(photolevel::kCardWidth, photolevel::kCardHeight));
    }
    int levels = 0;
    check::LevelStats stats;
    const check::Report report = check::checkDataLevels(data.path("saves"), 2, levels, stats);
    // The message is put together only when the check fails, so front() is not called on a report
    // without problems.
    EXPECT_TRUE(report.ok()) << report.problems().front();
    EXPECT_EQ(levels, 5);
    // Nothing half-written is left beside the levels.
    int entries = 0;
    // Adds one per entry, as a listed path is not empty. Files count as well as folders, so a
    // leftover of either kind makes the sum exceed 5.
    for (const auto& e : fs::directory_iterator(data.path("saves/mine"))) entries += !e.path().empty();
    EXPECT_EQ(entries, 5);
}

// A level from a photo must fit the battle as a packaged one does.
TEST(PhotoLevel, ALevelHasThePackagedLevelsPictureSize) {
    int w = 0, h = 0;
    std::string error;
    // Measures a packaged picture instead of repeating its numbers, so the constants cannot drift
    // away from the content unnoticed.
    ASSERT_TRUE(check::pictureSize(std::string(QB_SOURCE_DIR) + "/res/chapterimg/food_01_01_00.jpg", w, h, error));
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(photolevel::kLevelWidth, photolevel::kLevelHeight));
}

TEST(PhotoLevel, OnePhotoAlwaysGivesTheSameDifferences) {
    TempDir data;
    const photolevel::MakeResult first = photolevel::makeLevel(photo("landscape.jpg"), data.path());
    // Same photo and same directory: the second level has to get a new name, while its differences
    // must not depend on that name or on the run before.
    const photolevel::MakeResult second = photolevel::makeLevel(photo("landscape.jpg"), data.path());
    ASSERT_TRUE(first.ok && second.ok) << first.error << second.error;
    EXPECT_EQ(second.name, "photo_0002");
    for (const char* ending : {"_1.txt", "_2.txt"}) {
        const std::string a = readText(first.folder + "/" + first.name + ending);
        // Two files that could not be read would both be empty and compare equal.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, readText(second.folder + "/" + second.name + ending)) << ending;
    }
}

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A PNG header that claims a size, with no pixels behind it: only the header is read.
std::string pngHeader(uint32_t width, uint32_t height) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The length is given because the literal holds zero bytes; without it the string would end at
    // the first one.
    b += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores numbers with the highest byte first: 12000 is 0x2ee0 and is written as 00 00 2e
    // e0.
    for (uint32_t v : {width, height})
        for (int s = 24; s >= 0; s -= 8) b += char((v >> s) & 0xff);
    // Eight bits per channel, colour type RGB, then zeros for compression, filter and interlace.
    // The last four zeros only fill the place of the checksum, which is not calculated.
    b += std::string("\x08\x02\0\0\0", 5) + std::string(4, '\0');
    return b;
}

TEST(PhotoLevel, APhotoThatGivesNoLevelIsRefusedClearlyAndLeavesNothing) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* says;
    };
    // Every case writes to the same name, photo.png, whatever it puts there, so the kind of file
    // has to be told from its content. The last field is a part of the expected message.
    const Case cases[] = {
        {"tiny",
         [](const std::string& p) {
             // Rows come first, so this is 200 wide and 150 high. Noise fills it, which leaves the
             // size and not flatness as the reason for refusal.
             cv::Mat m(150, 200, CV_8UC3);
             cv::randu(m, 0, 255);
             cv::imwrite(p, m);
         },
         "too small for a level (at least 300x270)"},
        {"flat (a clear sky)",
         [](const std::string& p) {
             cv::Mat m(600, 800, CV_8UC3);
             // A smooth slope from top to bottom: blue falls from 230 to 171 over the 600 rows,
             // never by more than one from a row to the next.
             for (int y = 0; y < m.rows; ++y) m.row(y).setTo(cv::Scalar(230 - y / 10, 180 - y / 12, 120));
             // imwrite picks the format from the ending, so the JPEG is written as .jpg first and
             // then moved to the .png name.
             cv::imwrite(p + ".jpg", m);
             fs::rename(p + ".jpg", p);
         },
         "too flat"},
        {"cut short",
         [](const std::string& p) {
             // The first third still begins as a JPEG does, so it must be reported as damaged and
             // not as something other than a picture.
             const std::string whole = readText(photo("street.jpg"));
             writeBytes(p, whole.substr(0, whole.size() / 3));
         },
         "is cut short or damaged"},
        {"mostly sky",
         [](const std::string& p) {
             cv::Mat m = cv::imread(photo("animal.jpg"));
             // The upper three quarters get one colour while the lowest quarter keeps its detail,
             // which is not enough for a level. Multiplying before dividing matters, as 3 / 4
             // alone is 0 in whole numbers.
             m(cv::Rect(0, 0, m.cols, m.rows * 3 / 4)).setTo(cv::Scalar(220, 170, 120));
             cv::imwrite(p, m);
         },
         "too flat"},
        {"not a picture", [](const std::string& p) { writeBytes(p, "just some text, no picture\n"); },
         "not a JPEG or PNG picture"},
        {"empty", [](const std::string& p) { writeBytes(p, ""); }, "not a JPEG or PNG picture"},
        {"a GIF", [](const std::string& p) { writeBytes(p, "GIF89a\x10\0\x10\0\0\0\0;"); },
         "not a JPEG or PNG picture"},
        {"huge", [](const std::string& p) { writeBytes(p, pngHeader(12000, 12000)); }, "larger than a level can be"},
        {"past what a reader takes", [](const std::string& p) { writeBytes(p, pngHeader(30000, 30000)); },
         "(it is 30000x30000)"},
        {"over 64 MiB (sparse: never read)",
         [](const std::string& p) {
             writeBytes(p, readText(photo("street.jpg")));
             // One byte past the limit, behind the start of a real photo, so only the length can
             // be the reason.
             fs::resize_file(p, photolevel::kMostBytes + 1);
         },
         "larger than 64 MiB"},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, "is not a regular file"},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "is not a regular file"},
        {"missing", [](const std::string&) {}, "cannot open"},
    };
    for (const Case& c : cases) {
        TempDir work;
        const std::string path = work.path("photo.png");
        c.make(path);
        // An ordinary open of the FIFO for reading would wait for a writer that never comes, so a
        // reader that skipped the check of the file's kind would hang here.
        const photolevel::MakeResult made = photolevel::makeLevel(path, work.path("saves"));
        EXPECT_FALSE(made.ok) << c.what;
        EXPECT_NE(made.error.find(c.says), std::string::npos) << c.what << ": " << made.error;
        EXPECT_NE(made.error.find(path), std::string::npos) << c.what << ": " << made.error;
        // Not even the data directory may be there afterwards, so an empty folder left by a
        // refused photo fails too.
        EXPECT_FALSE(fs::exists(work.path("saves"))) << c.what << ": something was written";
    }
}

}  // namespace

namespace {

// A good photo and nowhere to put its level: the line names the folder.
TEST(PhotoLevel, ADataDirectoryThatCannotBeMadeIsNamed) {
    TempDir work;
    // A regular file stands where a parent folder is needed, so making the directory fails
    // whatever rights the test runs with.
    writeBytes(work.path("file"), "in the way");
    const photolevel::MakeResult made = photolevel::makeLevel(photo("landscape.jpg"), work.path("file/saves"));
    EXPECT_FALSE(made.ok);
    EXPECT_NE(made.error.find("cannot make '" + work.path("file/saves/mine") + "'"), std::string::npos) << made.error;
}

}  // namespace
