// SPDX-License-Identifier: MIT
#include "LevelFiles.h"

#include "ContentWriter.h"
#include "LevelMaker.h"
#include "Rng.h"

namespace lvl {

// Turns a theme id, setting and seed into encoded level data. The setting picks both the theme
// object and a style, so setting 4 means style 1 of the later theme; the maker then builds the
// scenes, which are drawn and encoded in suffix order.
const char* const kPictureSuffixes[3] = {"_00.jpg", "_01.jpg", "_02.jpg"};
const char* const kPointSuffixes[2] = {"_1.txt", "_2.txt"};

const Theme& themeOf(int themeId, int setting) {
    const bool later = setting >= 3;
    if (themeId == kThemeIds[1]) return later ? landFarTheme() : landTheme();
    if (themeId == kThemeIds[2]) return later ? petsFarmTheme() : petsTheme();
    return later ? foodTreatsTheme() : foodTheme();
}

int styleOf(int setting) { return setting % 3; }

unsigned levelSeed(unsigned runSeed, uint64_t key) { return unsigned(mixSeed(runSeed, key)); }

LevelFiles encodeLevel(const Theme& theme, const Level& level) {
    LevelFiles files;
    // One surface serves all three pictures in turn, so each must be encoded before the next is
    // drawn over it.
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureWidth, kPictureHeight);
    for (int p = 0; p < 3; ++p) {
        renderScene(theme, p == 0 ? level.base : level.copies[p - 1], picture);
        files.pictures[p] = encodeJpeg(picture);
    }
    cairo_surface_destroy(picture);
    for (int c = 0; c < 2; ++c) files.points[c] = pointsText(level.diffs[c]);
    return files;
}

bool makeLevelFiles(int themeId, int setting, unsigned seed, LevelFiles& out) {
    const Theme& theme = themeOf(themeId, setting);
    Level level;
    if (!makeLevel(theme, seed, styleOf(setting), level)) return false;
    out = encodeLevel(theme, level);
    // An empty buffer counts as a failed encoding; by then out has already been overwritten.
    for (const auto& picture : out.pictures)
        if (picture.empty()) return false;
    return true;
}

}  // namespace lvl
