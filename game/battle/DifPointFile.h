// SPDX-License-Identifier: MIT
// The point file of an altered copy: one "X,Y,W,H" line per difference, Y from the top edge,
// W and H the full sizes. Lines with another number of fields are skipped. Values beyond a
// million pixels (a damaged file) are held at that bound.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "battle/DifPointData.h"

namespace DifPointFile {

// A file holds a line per difference, some tens of bytes each.
constexpr size_t kMostBytes = size_t(1) << 20;

// pictureHeight turns the file's top-down Y into the picture's bottom-up y.
std::vector<DifPointData> parse(const std::string& text, int pictureHeight);

}  // namespace DifPointFile
