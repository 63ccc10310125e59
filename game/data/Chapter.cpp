// SPDX-License-Identifier: MIT
#include "data/Chapter.h"

#include "data/TableFields.h"

void Chapter::setData(const std::vector<std::string>& fields) {
    id = table_fields::toInt(table_fields::at(fields, 0));
    icon = table_fields::at(fields, 1);
}
