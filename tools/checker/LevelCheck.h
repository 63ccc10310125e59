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
    static constexpr int kMinSide = 48;      // picture pixels
    static constexpr int kClearChange = 40;  // a channel moving this much is a visible change
    static constexpr double kMinChangedShare = 0.05;
    static constexpr int kMinChangedPixels = 400;
    static constexpr int kMargin = 17;  // JPEG colour blocks (16x16) touching a difference change too
    static constexpr int kBlock = 8;
    static constexpr double kNoiseBlockMean = 6.0;
    static constexpr int kMaxSharedPlaces = 2;  // copy 2 may repeat this many places of copy 1
};

// `icon` is the chapter's base name under root/res/chapterimg/. A level picture larger than
// `frameWidth` x `frameHeight` (the battle frame's picture; 0 when unknown) spills over it.
void checkLevel(const std::string& root, const std::string& icon, Report& report, LevelStats& stats, int frameWidth = 0,
                int frameHeight = 0);

}  // namespace check
