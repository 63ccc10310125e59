// SPDX-License-Identifier: MIT
// One theme of the theme table ("modle_c.xml").
#pragma once

#include <string>
#include <vector>

#include "data/BattleModel.h"

class Model {
public:
    virtual ~Model() = default;
    virtual BattleModel getId() const { return id; }
    virtual void setId(BattleModel value) { id = value; }

    // Fields: theme id, a field the game does not read, the list of chapter-set ids.
    void setData(const std::vector<std::string>& fields);

    BattleModel id = static_cast<BattleModel>(0);
    std::vector<int> sunModelIds;  // chapter sets in display order
};
