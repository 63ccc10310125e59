#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The whole file at `path` (no search paths); empty when it cannot be read.
std::vector<uint8_t> readWholeFile(const std::string& path);

}  // namespace eng
