// SPDX-License-Identifier: MIT
// Theme ids: the tags of the chooser's theme tabs and the ids of the theme table.
#pragma once

enum BattleModel : int {
    BATTLE_MODEL_FOOD = 1001,
    BATTLE_MODEL_LANDSCAPE = 1002,
    BATTLE_MODEL_PETS = 1003,
};
