// SPDX-License-Identifier: MIT
#include "battle/DifPointFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>  // Required for: strtoll()

#include "kit/StringUtil.h"

namespace DifPointFile {

namespace {

// No picture comes near a million pixels; holding every value inside that keeps the
// conversions and the hit test's arithmetic far from int's ends.
constexpr int64_t kMostPixels = 1 << 20;

int clampPixels(int64_t v) { return int(std::max(-kMostPixels, std::min(v, kMostPixels))); }

// As atoi reads a field (blanks, sign, digits, stop at the first other character), held
// inside the pixel range.
int readInt(const std::string& field) { return clampPixels(std::strtoll(field.c_str(), nullptr, 10)); }

}  // namespace

std::vector<DifPointData> parse(const std::string& text, int pictureHeight) {
    std::vector<DifPointData> points;
    for (const std::string& line : StringUtil::split(text, "\n")) {
        std::vector<std::string> fields = StringUtil::split(line, ",");
        if (fields.size() != 4) continue;
        // atoi stops at the first non-digit, so a '\r' before the line feed does no harm.
        DifPointData p;
        p.x = readInt(fields[0]);
        p.y = clampPixels(int64_t(pictureHeight) - readInt(fields[1]));
        p.halfWidth = readInt(fields[2]) / 2;
        p.halfHeight = readInt(fields[3]) / 2;
        points.push_back(p);
    }
    return points;
}

}  // namespace DifPointFile
