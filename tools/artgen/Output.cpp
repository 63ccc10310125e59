// SPDX-License-Identifier: MIT
#include "Output.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace art {

// Turns names under the asset root into files on disk and tallies the outcomes; both writers go
// through path() first, so the folders exist before anything is opened.
std::string Output::path(const std::string& relative) const {
    const std::filesystem::path full = std::filesystem::path(m_root) / relative;
    std::error_code ec;
    std::filesystem::create_directories(full.parent_path(), ec);
    return full.string();
}

void Output::save(const Canvas& canvas, const std::string& relative) {
    const std::string full = path(relative);
    // The size test means a bare ".jpg" is saved as PNG, and the match is case-sensitive.
    const bool jpg = relative.size() > 4 && relative.compare(relative.size() - 4, 4, ".jpg") == 0;
    const bool ok = jpg ? canvas.saveJpg(full, 85) : canvas.savePng(full);
    ok ? ++m_written : ++m_failures;
}

bool Output::writeText(const std::string& relative, const std::string& text) {
    const std::string full = path(relative);
    std::ofstream out(full, std::ios::binary);
    out << text;
    // Closing flushes buffered text, so a late write error shows up in the check below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "artgen: cannot write %s\n", full.c_str());
        ++m_failures;
        return false;
    }
    ++m_written;
    return true;
}

}  // namespace art
