// SPDX-License-Identifier: MIT
#include "LevelCheck.h"

#include "TableCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace check {

namespace {

// Checks a level made of a base picture, two altered copies and, for each copy, a text file of
// rectangles where it differs. checkLevelFiles loads the base once, then for each copy reads the
// rectangles, tests their shapes, tests that the picture changes inside them and that it stays the
// same outside. A step whose input failed is skipped while the others go on, so one run reports as
// much as it can. checkCopy applies the same three tests to pictures already in memory. The stats
// keep the extremes met, whether or not they led to a problem.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Spaces around the number are allowed; an empty field, a sign or a space between digits is not,
// so "-5" and "1 2" fail.
bool digitsOnly(const std::string& s) {
    std::string t = trim(s);
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string rectText(const PointRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h);
}

std::string name(const PointRect& r) {
    return "difference on line " + std::to_string(r.line) + " (" + rectText(r) + ")";
}

// Half-open bounds; widths may be odd, so everything is doubled to stay in integers.
struct Bounds2 {
    int x0, y0, x1, y1;
};
// x and y are the centre of the rectangle. With x 10 and w 5 the bounds are 15 and 25, which stand
// for 7.5 and 12.5.
Bounds2 doubled(const PointRect& r) { return {2 * r.x - r.w, 2 * r.y - r.h, 2 * r.x + r.w, 2 * r.y + r.h}; }

}  // namespace

// The comparisons are strict, so rectangles that merely touch do not overlap: centres 10 and 20
// with width 10 meet at doubled 30, and 30 < 30 is false.
bool overlap(const PointRect& a, const PointRect& b) {
    Bounds2 p = doubled(a), q = doubled(b);
    return p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1;
}

// A width of 0 means the picture's size is unknown and leaves out the bounds test; the other tests
// still run.
void checkShapes(const std::string& where, const std::vector<PointRect>& rects, int width, int height, Report& report) {
    if (rects.size() != size_t(LevelLimits::kDifferences))
        report.problem(where, "has " + std::to_string(rects.size()) + " differences; the battle counts to " +
                                  std::to_string(LevelLimits::kDifferences));
    for (const PointRect& r : rects) {
        if (r.w < LevelLimits::kMinSide || r.h < LevelLimits::kMinSide)
            report.problem(where, name(r) + " is smaller than " + std::to_string(LevelLimits::kMinSide) + "x" +
                                      std::to_string(LevelLimits::kMinSide));
        Bounds2 b = doubled(r);
        // The bounds are doubled, so the picture's size is doubled to match. A rectangle may reach
        // the edge exactly.
        if (width > 0 && (b.x0 < 0 || b.y0 < 0 || b.x1 > 2 * width || b.y1 > 2 * height))
            report.problem(
                where, name(r) + " leaves the " + std::to_string(width) + "x" + std::to_string(height) + " picture");
    }
    // j starts after i, so a pair is reported once and no rectangle is compared with itself.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            if (overlap(rects[i], rects[j])) report.problem(where, name(rects[i]) + " overlaps the " + name(rects[j]));
}

// Both pictures must have the same size: the loops are bounded by base alone and read copy at the
// same positions.
void checkInside(const std::string& where, const Picture& base, const Picture& copy,
                 const std::vector<PointRect>& rects, Report& report, LevelStats& stats) {
    for (const PointRect& r : rects) {
        Bounds2 b = doubled(r);
        // Rounds outward so that pixels covered in part count: doubled bounds 15 and 25 give
        // pixels 7 to 12. Clipping to the picture keeps the reads inside it.
        int x0 = std::max(0, b.x0 / 2), y0 = std::max(0, b.y0 / 2);
        int x1 = std::min(base.width, (b.x1 + 1) / 2), y1 = std::min(base.height, (b.y1 + 1) / 2);
        // Each side is clamped before multiplying, since two negative sides would give a positive
        // area.
        int changed = 0, area = std::max(0, x1 - x0) * std::max(0, y1 - y0);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) changed += base.difference(copy, x, y) > LevelLimits::kClearChange;
        // A rectangle wholly outside the picture has no area; its share of 0 makes it count as
        // unchanged.
        double share = area > 0 ? double(changed) / area : 0.0;
        stats.weakestChange = std::min(stats.weakestChange, share);
        // Both limits must be met: the share catches a large rectangle with a small change, the
        // pixel count a tiny one where a few pixels make a high share.
        if (share < LevelLimits::kMinChangedShare || changed < LevelLimits::kMinChangedPixels) {
            char pct[32];
            std::snprintf(pct, sizeof pct, "%.1f%%", share * 100);
            report.problem(where, name(r) + ": the picture hardly changes there (" + std::to_string(changed) +
                                      " pixels, " + pct + ", differ clearly from the base)");
        }
    }
}

namespace {

// Marks the pixels that belong to a difference, then averages the change over blocks of the rest.
// Averaging lets scattered small deviations pass while a concentrated change stands out. Needs
// pictures of equal size, as checkInside does.
void checkOutside(const std::string& where, const Picture& base, const Picture& copy,
                  const std::vector<PointRect>& rects, Report& report, LevelStats& stats) {
    const int w = base.width, h = base.height, m = LevelLimits::kMargin, k = LevelLimits::kBlock;
    std::vector<char> covered(size_t(w) * size_t(h), 0);
    for (const PointRect& r : rects) {
        Bounds2 b = doubled(r);
        // The rectangle is widened by the margin on all sides, so changes that spill slightly over
        // its edge are not held against the copy.
        for (int y = std::max(0, b.y0 / 2 - m); y < std::min(h, b.y1 / 2 + 1 + m); ++y)
            for (int x = std::max(0, b.x0 / 2 - m); x < std::min(w, b.x1 / 2 + 1 + m); ++x)
                covered[size_t(y) * size_t(w) + size_t(x)] = 1;
    }
    // The box starts inside out, so the first bad block sets all four sides.
    int bad = 0, bx0 = w, by0 = h, bx1 = 0, by1 = 0;
    double worst = 0;
    for (int y0 = 0; y0 < h; y0 += k)
        for (int x0 = 0; x0 < w; x0 += k) {
            long sum = 0;
            int n = 0;
            for (int y = y0; y < std::min(h, y0 + k); ++y)
                for (int x = x0; x < std::min(w, x0 + k); ++x)
                    if (!covered[size_t(y) * size_t(w) + size_t(x)]) {
                        sum += base.difference(copy, x, y);
                        ++n;
                    }
            // A block with less than a quarter of its pixels left uncovered is passed over, since
            // a mean over so few says little. With k at 16 that is fewer than 64 pixels. Blocks
            // cut off by the picture's edge fall under the same rule.
            if (n < k * k / 4) continue;
            double mean = double(sum) / n;
            worst = std::max(worst, mean);
            if (mean > LevelLimits::kNoiseBlockMean) {
                ++bad;
                bx0 = std::min(bx0, x0);
                by0 = std::min(by0, y0);
                bx1 = std::max(bx1, x0 + k);
                by1 = std::max(by1, y0 + k);
            }
        }
    stats.loudestNoise = std::max(stats.loudestNoise, worst);
    // All bad blocks of a copy go into one problem, with their number and the box around them.
    if (bad > 0) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "differs from the base outside its differences: %d blocks of %dx%d between %d,%d and %d,%d "
                      "(y from the top; worst mean difference %.1f)",
                      bad, k, k, bx0, by0, bx1, by1, worst);
        report.problem(where, text);
    }
}

}  // namespace

// False means the file could not be read. Unreadable lines are reported and left out, so true can
// come with too few rectangles or none. Results are added to out, which is not cleared.
bool readPointFile(const std::string& path, const std::string& where, std::vector<PointRect>& out, Report& report) {
    std::string text;
    if (!readFile(path, text)) {
        report.problem(where, "missing");
        return false;
    }
    std::vector<std::string> lines = splitList(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = trim(lines[i]);
        if (line.empty()) continue;
        std::vector<std::string> f = splitList(lines[i], ',');
        std::string at = "line " + std::to_string(i + 1) + " \"" + line + "\"";
        if (f.size() != 4) {
            report.problem(where, at + " is not X,Y,W,H (the game skips it)");
            continue;
        }
        // Tested before the conversion, because atoi turns text that is no number into 0 without a
        // sign of failure.
        if (!std::all_of(f.begin(), f.end(), digitsOnly)) {
            report.problem(where, at + " holds something other than four whole numbers");
            continue;
        }
        // The line number, counted from 1 with blank lines included, travels with the rectangle so
        // later messages can point to it.
        out.push_back({std::atoi(f[0].c_str()), std::atoi(f[1].c_str()), std::atoi(f[2].c_str()),
                       std::atoi(f[3].c_str()), int(i + 1)});
    }
    return true;
}

// The caller must pass pictures of equal size; unlike checkLevelFiles, this does not compare them
// first.
void checkCopy(const std::string& pointName, const std::string& pictureName, const Picture& base, const Picture& copy,
               const std::vector<PointRect>& rects, Report& report, LevelStats& stats) {
    checkShapes(pointName, rects, base.width, base.height, report);
    checkInside(pointName, base, copy, rects, report, stats);
    checkOutside(pictureName, base, copy, rects, report, stats);
}

void checkLevel(const std::string& root, const std::string& icon, Report& report, LevelStats& stats, int frameWidth,
                int frameHeight) {
    checkLevelFiles(root + "/res/chapterimg", "res/chapterimg/", icon, report, stats, frameWidth, frameHeight);
}

void checkLevelFiles(const std::string& folder, const std::string& shown, const std::string& icon, Report& report,
                     LevelStats& stats, int frameWidth, int frameHeight) {
    // dir is used in messages, path for opening the files.
    const std::string dir = shown + icon, path = folder + "/" + icon;
    Picture base;
    std::string error;
    bool haveBase = loadPicture(path + "_00.jpg", base, error);
    if (!haveBase)
        report.problem(dir + "_00.jpg", "base picture " + error);
    else if (frameWidth > 0 && (base.width > frameWidth || base.height > frameHeight))
        report.problem(dir + "_00.jpg", "is " + std::to_string(base.width) + "x" + std::to_string(base.height) +
                                            ", larger than the battle frame's " + std::to_string(frameWidth) + "x" +
                                            std::to_string(frameHeight));
    // Both lists outlive the loop because the copies are compared with each other at the end.
    std::vector<PointRect> rects[2];
    for (int v = 1; v <= 2; ++v) {
        // Pictures are numbered with two digits and point files with one: copy 1 is _01.jpg with
        // _1.txt.
        char picSuffix[16], pointSuffix[16];
        std::snprintf(picSuffix, sizeof picSuffix, "_%02d.jpg", v);
        std::snprintf(pointSuffix, sizeof pointSuffix, "_%d.txt", v);
        std::string picName = dir + picSuffix, pointName = dir + pointSuffix;
        Picture copy;
        bool haveCopy = loadPicture(path + picSuffix, copy, error);
        if (!haveCopy) report.problem(picName, "altered copy " + error);
        if (!readPointFile(path + pointSuffix, pointName, rects[v - 1], report)) continue;
        // Runs even without the base picture; the zero size then leaves out the bounds test.
        checkShapes(pointName, rects[v - 1], haveBase ? base.width : 0, haveBase ? base.height : 0, report);
        if (!haveBase || !haveCopy) continue;
        // The pixel tests read both pictures at the same positions, so copies of another size must
        // stop here.
        if (copy.width != base.width || copy.height != base.height) {
            report.problem(picName, "is " + std::to_string(copy.width) + "x" + std::to_string(copy.height) +
                                        ", the base picture " + std::to_string(base.width) + "x" +
                                        std::to_string(base.height));
            continue;
        }
        checkInside(pointName, base, copy, rects[v - 1], report, stats);
        checkOutside(picName, base, copy, rects[v - 1], report, stats);
    }
    // Counts the rectangles of copy 2 that overlap at least one of copy 1; one that meets several
    // counts once. If either point file could not be read, its list is empty and the count stays
    // 0.
    int shared = 0;
    for (const PointRect& r : rects[1])
        shared += std::any_of(rects[0].begin(), rects[0].end(), [&](const PointRect& o) { return overlap(r, o); });
    if (shared > LevelLimits::kMaxSharedPlaces)
        report.problem(
            dir + "_2.txt",
            std::to_string(shared) + " of its differences lie where copy 1 has one (a replay shows the same places)");
}

}  // namespace check
