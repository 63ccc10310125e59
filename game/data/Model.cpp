// SPDX-License-Identifier: MIT
#include "data/Model.h"

#include "data/TableFields.h"

void Model::setData(const std::vector<std::string>& fields) {
    id = static_cast<BattleModel>(table_fields::toInt(table_fields::at(fields, 0)));
    // The second field is not read.
    for (int setId : table_fields::toIntList(table_fields::at(fields, 2))) sunModelIds.push_back(setId);
}
