// SPDX-License-Identifier: MIT
// String replacement, splitting and number formatting.
#pragma once

#include <string>
#include <vector>

class StringUtil {
public:
    StringUtil() = default;
    virtual ~StringUtil() = default;

    // Replaces every occurrence, scanning on after each inserted replacement (so "a" -> "aa"
    // terminates). An empty search text replaces nothing. Returns s.
    static std::string& replaceAllDistinct(std::string& s, const std::string& search, const std::string& replacement);
    // Replaces only the last occurrence, wherever it is in s. Returns s.
    static std::string& replaceEndDistinct(std::string& s, const std::string& search, const std::string& replacement);
    // Empty pieces between delimiters keep their place; a trailing delimiter adds nothing;
    // an empty s gives no piece.
    static std::vector<std::string> split(const std::string& s, std::string delimiter);
    // Decimal text in a shared static buffer, valid until the next call (not re-entrant).
    static const char* intToStr(int n);
};
