// SPDX-License-Identifier: MIT
#pragma once
// The level maker as the game and levelgen both use it: one level, made from a theme,
// setting and seed by the same scenes, edits and acceptance rules, as the five files' bytes
// (three JPEG pictures, two point files). Writing them is the caller's.
#include <cstdint>
#include <string>
#include <vector>

namespace lvl {

class Theme;
struct Level;

constexpr int kJpegQuality = 85;
constexpr unsigned kContentSeed = 20261223;       // the run's seed of the packaged content
constexpr int kThemeIds[3] = {1001, 1002, 1003};  // food, landscape, pets
// Settings (a chapter set's scene) per theme: 0-2 are the first sets', 3-5 the later ones'.
constexpr int kSettingsPerTheme = 6;

// What draws a setting of a theme id (food for an unknown id), and the style it is to it.
const Theme& themeOf(int themeId, int setting);
int styleOf(int setting);

struct LevelFiles {
    std::vector<unsigned char> pictures[3];  // _00.jpg (base), _01.jpg, _02.jpg
    std::string points[2];                   // _1.txt, _2.txt
};

// The seed of one level from the run's seed and a key (the packaged levels' key is the
// chapter id), the same on every machine.
unsigned levelSeed(unsigned runSeed, uint64_t key);

// The files of a level already made.
LevelFiles encodeLevel(const Theme& theme, const Level& level);
// Makes the level and encodes it; false when no scene of a few tries took ten differences.
bool makeLevelFiles(int themeId, int setting, unsigned seed, LevelFiles& out);

// The endings of the five files after the level's base name, in LevelFiles' order.
extern const char* const kPictureSuffixes[3];
extern const char* const kPointSuffixes[2];

}  // namespace lvl
