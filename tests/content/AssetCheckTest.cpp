// SPDX-License-Identifier: MIT
#include "AssetCheck.h"
#include "ContentTree.h"
#include "Picture.h"

#include <gtest/gtest.h>

namespace check::test {
namespace {

// Runs the manifest checker on a small tree that is written anew for each test. SetUp lays out
// sound and broken pictures, layouts and sounds; checkLine then writes a manifest with a single
// entry and returns the report for it. That lets the tests walk through tables of entries: the
// good ones must leave the report without problems, the bad ones must give a problem with the
// expected words. The sounds are put together byte by byte, so they need no packaged file.
std::string wavBytes() {
    // WAV stores numbers low byte first: 8000 is 0x1F40 and becomes the bytes 40 1F 00 00.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // One channel of 16 bit samples: 2 bytes a sample at 8000 a second make the 16000 bytes a
    // second. The numbers must agree with each other, and the chunk's body is the 16 bytes it
    // announces.
    std::string fmt = "fmt " + u32(16) + std::string{1, 0, 1, 0} + u32(8000) + u32(16000) + std::string{2, 0, 16, 0};
    std::string data = "data" + u32(4) + std::string(4, '\0');
    // The RIFF size counts what follows it: 4 for WAVE, 24 for the format chunk and 12 for the
    // data chunk give 40, in a file of 48 bytes.
    return "RIFF" + u32(uint32_t(4 + fmt.size() + data.size())) + "WAVE" + fmt + data;
}

// Two MPEG-1 layer III frames of 128 kbit/s at 44.1 kHz (417 bytes each).
std::string mp3Bytes() {
    // The length follows from the rate: 144 * 128000 / 44100 is 417 whole bytes, 4 of header and
    // 413 of silence. A wrong length would put the second header where a reader does not look for
    // it.
    std::string frame = std::string{char(0xFF), char(0xFB), char(0x90), char(0x00)} + std::string(413, '\0');
    return frame + frame;
}

// A tiny asset tree: a picture, a sheet over it, two layouts and two sounds.
class AssetCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string png;
        // The size of this picture matters: the rectangles in sheet() are chosen to lie inside or
        // outside 300x200.
        readFile(ContentTree::sourceRoot() + "/res/choosemodel/set_food_01.png", png);  // 300x200
        tree.write("res/ui/a.png", png);
        tree.write("res/ui/bad.png", "not a picture");
        tree.write("res/ui/s.plist", sheet());
        // label sits below box, which gives a path of two steps to look up. box has no tag, which
        // the case of an unset attribute relies on.
        tree.write("res/l.csb",
                   "<layout fps=\"32\"><node name=\"root\"><node name=\"box\" image=\"res/ui/a.png\">"
                   "<node kind=\"text\" name=\"label\"/></node><node name=\"f\" frame=\"one.png\"/>"
                   "</node><timeline duration=\"20\"><track node=\"box\" property=\"scale\">"
                   "<key frame=\"0\" x=\"1\" y=\"1\"/></track></timeline></layout>");
        tree.write("res/still.csb", "<layout><node name=\"root\"/></layout>");
        // Both references lead nowhere, one to a picture and one to a frame, and each must be
        // reported.
        tree.write("res/refs.csb",
                   "<layout><node name=\"root\"><node name=\"p\" image=\"res/ui/gone.png\"/>"
                   "<node name=\"q\" frame=\"nowhere.png\"/></node></layout>");
        tree.write("res/s.wav", wavBytes());
        tree.write("res/s.mp3", mp3Bytes());
        tree.write("res/noise.mp3", std::string(900, 'x'));
    }

    static std::string sheet() {
        auto frame = [](const char* name, const char* rect) {
            return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
                   "</string><key>rotated</key><false/></dict>";
        };
        // one.png lies well inside the 300x200 texture. far.png starts at 290,190 and is 20 wide
        // and high, so it reaches 310,210 and passes both edges.
        return "<plist><dict><key>frames</key><dict>" + frame("one.png", "{{0,0},{10,10}}") +
               frame("far.png", "{{290,190},{20,20}}") +
               "</dict><key>metadata</key><dict><key>textureFileName</key><string>a.png</string></dict>"
               "</dict></plist>";
    }

    // Each call replaces the manifest and starts a new report, so one test can try many entries on
    // the same tree. The leading comment line must be skipped by the checker.
    Report checkLine(const std::string& line) {
        tree.write("manifest.txt", "# one entry\n" + line + "\n");
        Report r;
        checkAssets(tree.root(), tree.path("manifest.txt"), r);
        return r;
    }

    ContentTree tree;
};

TEST_F(AssetCheckTest, EntriesThatHoldPass) {
    for (const char* line :
         {"file res/ui/a.png", "file res/l.csb", "frame res/ui/s.plist one.png", "node res/l.csb box/label",
          "attr res/l.csb box image=res/ui/a.png", "timeline res/l.csb", "sound res/s.wav", "sound res/s.mp3"}) {
        Report r = checkLine(line);
        EXPECT_TRUE(r.ok()) << line << ": " << (r.problems().empty() ? "" : r.problems()[0]);
    }
}

TEST_F(AssetCheckTest, EntriesThatFailAreNamed) {
    // refs.csb appears twice because one run must report both of its broken references. The last
    // two cases are an entry that lacks its frame name and one of an unknown kind.
    const std::pair<const char*, const char*> cases[] = {
        {"file res/ui/none.png", "res/ui/none.png: missing"},
        {"file res/ui/bad.png", "res/ui/bad.png: does not decode as a picture"},
        {"frame res/ui/s.plist two.png", "has no frame two.png"},
        {"frame res/ui/s.plist far.png", "frame far.png lies outside its texture res/ui/a.png"},
        {"node res/l.csb box/nothing", "has no node box/nothing (no nothing under box)"},
        {"node res/none.csb box", "res/none.csb: missing"},
        {"attr res/l.csb box tag=137", "node box has tag unset, not \"137\""},
        {"attr res/l.csb box image=res/ui/b.png", "node box has image \"res/ui/a.png\", not \"res/ui/b.png\""},
        {"attr res/l.csb box/none tag=1", "has no node box/none"},
        {"attr res/l.csb box tag", "cannot read the attribute \"tag\""},
        {"timeline res/still.csb", "res/still.csb: has no timeline"},
        {"sound res/noise.mp3", "reads neither as MP3"},
        {"sound res/gone.wav", "sound missing"},
        {"file res/refs.csb", "node p names the picture res/ui/gone.png, which does not exist"},
        {"file res/refs.csb", "node q names the frame nowhere.png, which no sheet under res/ has"},
        {"frame res/ui/s.plist", "cannot read the entry"},
        {"picture res/ui/a.png", "cannot read the entry"},
    };
    for (const auto& [line, expected] : cases) {
        Report r = checkLine(line);
        // On failure the text tells an entry that raised no problem at all from one that raised a
        // different problem.
        EXPECT_TRUE(r.mentions(expected)) << line << ": " << (r.problems().empty() ? "(passed)" : r.problems()[0]);
    }
}

// Without a list there is nothing to compare, and that must not end as a pass.
TEST_F(AssetCheckTest, MissingManifestIsAProblem) {
    Report r;
    checkAssets(tree.root(), tree.path("no_manifest.txt"), r);
    EXPECT_TRUE(r.mentions("manifest missing"));
}

}  // namespace
}  // namespace check::test
