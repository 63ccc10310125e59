// SPDX-License-Identifier: MIT
// The six screens of the game. Stored and compared as a 32-bit int.
#pragma once

#include <cstdint>

enum SceneId : int32_t {
    SCENE_NONE = -1,       // a GameScene that has not been set up
    SCENE_WELCOM = 1,      // main menu (WelcomLayer)
    SCENE_CHOOSE = 2,      // theme and level chooser (ChooseModel)
    SCENE_BATTLE = 3,      // single-player battle (BattleLayer)
    SCENE_CHALLEGE = 4,    // challenge battle (ChallegeBattle)
    SCENE_TWO_PLAYER = 5,  // two-player battle (TwoPlayerBattle)
    SCENE_SPLASH = 6,      // splash screen (AndroidScreen)
};
