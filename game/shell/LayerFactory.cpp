/*
 * Maps scene ids to the screen classes in two ways. createScene builds the screen for an id, while
 * fillScreenHooks records which member functions can later be called on that screen's layer. The
 * two are separate lists, so a new screen that answers such calls needs an entry in both.
 */
#include "shell/LayerFactory.h"

#include "battle/BattleLayer.h"
#include "challenge/ChallegeBattle.h"
#include "menus/AndroidScreen.h"
#include "menus/ChooseModel.h"
#include "menus/WelcomLayer.h"
#include "shell/ScreenHooks.h"
#include "twoplayer/TwoPlayerBattle.h"

GameScene* LayerFactory::createScene(SceneId id) {
    switch (id) {
        case SCENE_WELCOM: return WelcomLayer::createScene(id);
        case SCENE_CHOOSE: return ChooseModel::createScene(id);
        case SCENE_BATTLE: return BattleLayer::createScene(id);
        case SCENE_CHALLEGE: return ChallegeBattle::createScene(id);
        case SCENE_TWO_PLAYER: return TwoPlayerBattle::createScene(id);
        case SCENE_SPLASH: return AndroidScreen::createScene(id);
        // SCENE_NONE also ends here, and MainControl::changeScene then leaves the running screen
        // in place.
        default: return nullptr;
    }
}

void LayerFactory::fillScreenHooks(ScreenHookTable& table) {
    // Only this row has a red dot, so setRedVisiable returns false on the other screens.
    table.add(SCENE_WELCOM, ScreenHooks().props(&WelcomLayer::updatePropsLable).redDot(&WelcomLayer::setRedVisiable));
    table.add(SCENE_CHOOSE, ScreenHooks().props(&ChooseModel::updatePropsLable));
    // The challenge and the two-player battle are battle layers: the battle's calls serve them.
    for (SceneId battle : {SCENE_BATTLE, SCENE_CHALLEGE, SCENE_TWO_PLAYER}) {
        table.add(battle, ScreenHooks().props(&BattleLayer::updatePropsLable).pause(&BattleLayer::updatePause));
    }
}
