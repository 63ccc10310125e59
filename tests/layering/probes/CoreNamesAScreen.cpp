// SPDX-License-Identifier: MIT
// Must not compile: the core is below the screens.
#include "battle/BattleLayer.h"
