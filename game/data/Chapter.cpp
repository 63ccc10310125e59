// SPDX-License-Identifier: MIT
#include "data/Chapter.h"

#include "data/TableFields.h"

void Chapter::setData(const std::vector<std::string>& fields) {
    id = table_fields::toInt(table_fields::at(fields, 0));
    icon = table_fields::at(fields, 1);
}

std::string Chapter::levelFile(const std::string& suffix) const {
    if (!folder.empty()) return folder + icon + suffix;
    constexpr size_t kPathBuffer = 128;
    std::string path = "res/chapterimg/" + icon + suffix;
    if (path.size() >= kPathBuffer) path.resize(kPathBuffer - 1);
    return path;
}
