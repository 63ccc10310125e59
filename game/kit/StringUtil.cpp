// SPDX-License-Identifier: MIT
#include "kit/StringUtil.h"

#include <cstdio>
#include <cstring>

// Edits strings in place, cuts them into pieces and formats integers, without keeping state apart
// from intToStr's buffer. Both replace methods return the string they were given, so calls can be
// chained.
std::string& StringUtil::replaceAllDistinct(std::string& s, const std::string& search, const std::string& replacement) {
    if (search.empty()) return s;
    for (size_t pos = s.find(search); pos != std::string::npos; pos = s.find(search, pos)) {
        s.replace(pos, search.size(), replacement);
        pos += replacement.size();
    }
    return s;
}

std::string& StringUtil::replaceEndDistinct(std::string& s, const std::string& search, const std::string& replacement) {
    if (s.empty()) return s;
    // The last index is the furthest start a match can have; the check above keeps size() - 1 from
    // wrapping round on an empty string.
    size_t pos = s.rfind(search, s.size() - 1);
    if (pos != std::string::npos) s.replace(pos, search.size(), replacement);
    return s;
}

std::vector<std::string> StringUtil::split(const std::string& s, std::string delimiter) {
    std::vector<std::string> pieces;
    if (delimiter.empty()) {
        // An empty delimiter would match at start again and again without moving on, so the whole
        // text becomes one piece.
        if (!s.empty()) pieces.push_back(s);
        return pieces;
    }
    size_t start = 0;
    // For "a,,b," and "," the matches at 1, 2 and 4 give "a", "" and "b"; start is then 5, the
    // size, so no last piece follows.
    for (size_t p = s.find(delimiter); p != std::string::npos; p = s.find(delimiter, start)) {
        pieces.push_back(s.substr(start, p - start));
        start = p + delimiter.size();
    }
    if (start < s.size()) pieces.push_back(s.substr(start));
    return pieces;
}

const char* StringUtil::intToStr(int n) {
    static char buffer[1024];
    std::memset(buffer, 0, sizeof buffer);
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}
