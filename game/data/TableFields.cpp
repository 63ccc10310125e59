// SPDX-License-Identifier: MIT
#include "data/TableFields.h"

#include <cstdlib>

#include "kit/StringUtil.h"

namespace table_fields {

// Reads record fields by position without failing on short records: a missing field is an empty
// string, which gives 0 as a number and no field lookup goes out of range.
const std::string& at(const std::vector<std::string>& fields, size_t index) {
    // Static, so the returned reference outlives the call.
    static const std::string kEmpty;
    return index < fields.size() ? fields[index] : kEmpty;
}

int toInt(const std::string& text) { return atoi(text.c_str()); }

std::vector<int> toIntList(const std::string& text) {
    std::vector<int> out;
    for (const std::string& piece : StringUtil::split(text, ",")) out.push_back(toInt(piece));
    return out;
}

}  // namespace table_fields
