// SPDX-License-Identifier: MIT
// A tiny content tree for battle and dialog tests: solid-colour pictures of the sizes the
// real content has, point files, the two dialog layouts, and one chapter set in the content
// cache. Files go to an asset root in the test binary's scratch folder, searched first.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

class Chapter;

namespace battle_fixture {

constexpr int kSetId = 4101;
constexpr int kLevels = 3;
constexpr int kPicW = 600, kPicH = 540;

// Writes a solid PNG (also under a .jpg name: pictures are decoded by content).
void writePicture(const std::string& root, const std::string& rel, int w, int h, eng::Color4B color);
void writeText(const std::string& root, const std::string& rel, const std::string& text);

// The default point file of every level: five separate 40 x 30 differences, in file order
// at (100,100), (200,200), (300,300), (400,400), (500,450), Y from the top.
extern const char* const kFivePoints;

struct Content {
    std::string root;     // the asset root (holds res/)
    std::string dataDir;  // the writable directory
};

// Builds the tree once per process (later calls return the same one), points FileUtils at
// it, and registers the chapter set kSetId with kLevels levels "lvl0".."lvl2".
const Content& install();

// Rewrites one level's point file for copy 1 and 2.
void setPoints(int level, const std::string& text);

// A headless view whose design size follows the game's rule for this frame, a fresh director,
// the arrangement (upright for a portrait frame) and ScreenUtil computed for it, as at
// launch. Call before building any layer.
void setUpView(int frameW, int frameH);
// Frames of 1/32 s.
void step(int frames);
// Frames until a dialog just shown takes taps (GameDialog::kTapGuardSeconds).
constexpr int kDialogGuardFrames = 10;
// A finger down and up at a design point, through the real dispatcher.
void tap(const eng::Vec2& where, int id = 5);
void press(const eng::Vec2& where, int id = 5);
void release(const eng::Vec2& where, int id = 5);
// The chapters the endless modes draw from, for one test: what the table held when this was
// made comes back when it goes.
class DrawnChapters {
public:
    DrawnChapters();
    explicit DrawnChapters(const std::vector<Chapter*>& chapters) : DrawnChapters() { set(chapters); }
    ~DrawnChapters();
    DrawnChapters(const DrawnChapters&) = delete;
    DrawnChapters& operator=(const DrawnChapters&) = delete;
    void set(const std::vector<Chapter*>& chapters);

private:
    std::vector<Chapter*> m_kept;
};

// A PNG of the running scene, under the build tree's "screenshots" folder; returns its path.
std::string screenshot(const std::string& name);

}  // namespace battle_fixture
