// SPDX-License-Identifier: MIT
// Reading the fields of one table item: C atoi numbers and comma-separated int lists.
// An item may have fewer fields than its record reads; a missing field reads as empty.
#pragma once

#include <string>
#include <vector>

namespace table_fields {

const std::string& at(const std::vector<std::string>& fields, size_t index);  // "" when missing
int toInt(const std::string& text);                                           // atoi
std::vector<int> toIntList(const std::string& text);                          // "3,,4" -> 3 0 4; "3,4," -> 3 4

}  // namespace table_fields
