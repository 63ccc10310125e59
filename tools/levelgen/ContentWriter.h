// SPDX-License-Identifier: MIT
#pragma once
// Writes what levelgen makes: pictures, point files, the three tables, the set pictures
// and the contact sheet.
#include "LevelFiles.h"
#include "LevelMaker.h"

#include <string>
#include <vector>

namespace lvl {

struct SetPlan {
    int id = 0;             // chapter-set id
    int theme = 0;          // 1001 food, 1002 landscape, 1003 pets
    int style = 0;          // the setting inside the theme, 0-5 (LevelFiles.h)
    std::string themeName;  // "food", "land", "pets"
    int number = 0;         // 1.. within the theme
    std::vector<int> chapterIds;

    std::string icon() const;                  // set picture under res/choosemodel/
    std::string chapterIcon(int level) const;  // base name under res/chapterimg/
};

// A picture as JPEG at kJpegQuality; empty when the encoder fails.
std::vector<unsigned char> encodeJpeg(cairo_surface_t* picture);
// A copy's point file: "X,Y,W,H" and a line feed per difference.
std::string pointsText(const std::vector<Difference>& diffs);
bool writeBytes(const void* bytes, size_t size, const std::string& path);
bool writeTables(const std::vector<SetPlan>& sets, const std::string& xmlDir);
// A 300x200 picture of the set's first level, with rounded corners.
bool writeSetIcon(cairo_surface_t* picture, const std::string& path);

struct SheetEntry {
    std::string label;
    cairo_surface_t* base;  // borrowed for the call
    cairo_surface_t* copy;  // borrowed for the call
    std::vector<Difference> diffs;
};
// One row per entry group: the base, then the copies with their differences outlined.
bool writeContactSheet(const std::vector<std::vector<SheetEntry>>& rows, double scale, const std::string& path);

}  // namespace lvl
