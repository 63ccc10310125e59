/*
 * Reads a file in binary mode, 64 KiB at a time; an empty file and one that cannot be opened look
 * alike.
 */
#include "engine/base/FileData.h"

#include <cstdio>

namespace eng {

std::vector<uint8_t> readWholeFile(const std::string& path) {
    std::vector<uint8_t> data;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return data;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    return data;
}

}  // namespace eng
