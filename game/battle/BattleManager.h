// SPDX-License-Identifier: MIT
// The rating rules of a won level: stars for the time used, and the clock props they earn.
#pragma once

class BattleManager {
public:
    static BattleManager* getInstance();
    virtual ~BattleManager() = default;

    // 5 up to 10 s, 4 up to 30 s, 3 up to 70 s, 2 up to 120 s, 1 up to 180 s, else 0.
    int getStarNum(float usedSeconds);
    // 5 stars: 2; 4 stars: 1 at 70 %; 3 stars: 1 at 30 %; otherwise 0. Reseeds the generator.
    int getClockPropsNum(int stars);

private:
    BattleManager() = default;
    static BattleManager* m_instance;
};
