// SPDX-License-Identifier: MIT
#include "battle/BattleManager.h"

#include <cstdlib>  // Required for: srand48(), lrand48()

#include "engine/base/Clock.h"

// Rates a won level by the seconds it took and draws the clock props its stars earn; the only
// state is the one instance, created by the first getInstance call and then kept.
BattleManager* BattleManager::m_instance = nullptr;

BattleManager* BattleManager::getInstance() {
    if (!m_instance) m_instance = new BattleManager();
    return m_instance;
}

int BattleManager::getStarNum(float usedSeconds) {
    if (usedSeconds <= 10) return 5;
    if (usedSeconds <= 30) return 4;
    if (usedSeconds <= 70) return 3;
    if (usedSeconds <= 120) return 2;
    if (usedSeconds <= 180) return 1;
    return 0;
}

int BattleManager::getClockPropsNum(int stars) {
    srand48(static_cast<long>(eng::sys::now()));
    // Draws 0 to 99, so r <= 69 covers 70 of the 100 values.
    long r = lrand48() % 100;
    switch (stars) {
        case 5: return 2;
        case 4: return r <= 69 ? 1 : 0;
        case 3: return r <= 29 ? 1 : 0;
        default: return 0;
    }
}
