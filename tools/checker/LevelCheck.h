// SPDX-License-Identifier: MIT
#pragma once
// Checks one level: its five files, its point files read as the game reads them, and the
// pictures themselves (each difference really differs, nothing else does).
#include "Picture.h"
#include "Report.h"

#include <string>
#include <vector>

namespace check {

// One line of a point file: the centre with y from the top, full width and height.
struct PointRect {
    int x = 0, y = 0, w = 0, h = 0;
    int line = 0;  // 1-based line in the file
};

// Reads the differences the game would read; lines it would skip or misread are reported.
bool readPointFile(const std::string& path, const std::string& where, std::vector<PointRect>& out, Report& report);

// Worst values seen, so the limits below can be judged against real content.
struct LevelStats {
    double weakestChange = 1.0;  // smallest share of clearly changed pixels inside a difference
    double loudestNoise = 0.0;   // largest mean block difference outside all differences
};

struct LevelLimits {
    static constexpr int kDifferences = 5;
    static constexpr int kMinSide = 48;  // picture pixels
    // What a level maker widens each difference to: a finger's width, with room to spare
    // above kMinSide however the rectangle is rounded.
    static constexpr int kMadeSide = 56;
    static constexpr int kClearChange = 40;  // a channel moving this much is a visible change
    static constexpr double kMinChangedShare = 0.05;
    static constexpr int kMinChangedPixels = 400;
    static constexpr int kMargin = 17;  // JPEG colour blocks (16x16) touching a difference change too
    static constexpr int kBlock = 8;
    static constexpr double kNoiseBlockMean = 6.0;
    static constexpr int kMaxSharedPlaces = 2;  // copy 2 may repeat this many places of copy 1
};

// The rules for one altered copy, from decoded pictures of one size: five differences of
// the least size, inside the picture and apart; each one a clear change; nothing else
// changed beyond JPEG noise. Problems name `pointName` (the shapes) and `pictureName`.
void checkCopy(const std::string& pointName, const std::string& pictureName, const Picture& base, const Picture& copy,
               const std::vector<PointRect>& rects, Report& report, LevelStats& stats);
// Only the shapes of checkCopy: the count, the least size, inside the picture, no overlap.
void checkShapes(const std::string& where, const std::vector<PointRect>& rects, int width, int height, Report& report);
// Only the change inside each difference of checkCopy.
void checkInside(const std::string& where, const Picture& base, const Picture& copy,
                 const std::vector<PointRect>& rects, Report& report, LevelStats& stats);
// True when the two rectangles share a pixel.
bool overlap(const PointRect& a, const PointRect& b);

// The level whose files are dir/name_00.jpg ... dir/name_2.txt; problems name each file as
// `shown` + name + its ending.
void checkLevelFiles(const std::string& dir, const std::string& shown, const std::string& name, Report& report,
                     LevelStats& stats, int frameWidth = 0, int frameHeight = 0);

// `icon` is the chapter's base name under root/res/chapterimg/. A level picture larger than
// `frameWidth` x `frameHeight` (the battle frame's picture; 0 when unknown) spills over it.
void checkLevel(const std::string& root, const std::string& icon, Report& report, LevelStats& stats, int frameWidth = 0,
                int frameHeight = 0);

}  // namespace check
