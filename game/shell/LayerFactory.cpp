// SPDX-License-Identifier: MIT
#include "shell/LayerFactory.h"

#include "battle/BattleLayer.h"
#include "challenge/ChallegeBattle.h"
#include "kit/MainControl.h"
#include "menus/AndroidScreen.h"
#include "menus/ChooseModel.h"
#include "menus/WelcomLayer.h"
#include "shell/ScreenTurn.h"
#include "state/MusicManager.h"
#include "twoplayer/TwoPlayerBattle.h"

namespace LayerFactory {

namespace {
GameScene* makeScene(SceneId id) {
    switch (id) {
        case SCENE_WELCOM: return WelcomLayer::createScene(id);
        case SCENE_CHOOSE: return ChooseModel::createScene(id);
        case SCENE_BATTLE: return BattleLayer::createScene(id);
        case SCENE_CHALLEGE: return ChallegeBattle::createScene(id);
        case SCENE_TWO_PLAYER: return TwoPlayerBattle::createScene(id);
        case SCENE_SPLASH: return AndroidScreen::createScene(id);
        default: return nullptr;
    }
}
}  // namespace

GameScene* createScene(SceneId id) {
    GameScene* scene = makeScene(id);
    // Each scene is dressed before it is handed out, so one made while the area is upright already
    // has its surround. A null scene passes through, since dress returns at once.
    screen_turn::dress(scene);
    return scene;
}

void install() {
    // The maker handed over is createScene, not makeScene, or switched screens would come
    // undressed.
    MainControl::getInstance()->setSceneMaker(&createScene);
    // The music follows the screens without asking the scene switch itself.
    static Connection music;
    // followScene only records the id and starts no track. The manager is fetched inside the
    // handler, so installing does not itself create it and read its switch file.
    music = MainControl::sceneChanged.connect([](SceneId id) { MusicManager::getInstance()->followScene(id); });
}

}  // namespace LayerFactory
