// SPDX-License-Identifier: MIT
#include "data/SunModel.h"

#include "data/TableFields.h"

// Fills one chapter set from its fields by position; chapter ids are appended, so a second call
// would lengthen the list.
void SunModel::setData(const std::vector<std::string>& fields) {
    id = table_fields::toInt(table_fields::at(fields, 0));
    for (int chapterId : table_fields::toIntList(table_fields::at(fields, 1))) chapterIds.push_back(chapterId);
    icon = table_fields::at(fields, 2);
    version = table_fields::toInt(table_fields::at(fields, 3));
}
