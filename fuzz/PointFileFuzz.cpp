// SPDX-License-Identifier: MIT
#include <string>

#include "FuzzEnv.h"
#include "FuzzTargets.h"
#include "battle/DifPointFile.h"

namespace fuzz {

void pointFile(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    // Heights of real pictures: the largest content picture and a tiny one.
    for (int height : {1, 750, 4096}) {
        const auto points = DifPointFile::parse(text, height);
        check(points.size() <= lines, "more differences than lines");
    }
}

}  // namespace fuzz
