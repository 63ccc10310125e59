// SPDX-License-Identifier: MIT
// Compiles: the screens stand on the core. Proves the two above fail for the wall alone.
#include "battle/BattleLayer.h"
#include "kit/Signal.h"
#include "state/DataManager.h"
