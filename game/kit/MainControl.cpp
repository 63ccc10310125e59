// SPDX-License-Identifier: MIT
#include "kit/MainControl.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/nodes/TextureCache.h"

// Holds the one scene switcher of the game. changeScene asks the registered maker for a scene,
// install records and announces it, and the director then takes it over. startGame is simply the
// first such switch.
MainControl* MainControl::m_instance = nullptr;

MainControl* MainControl::getInstance() {
    if (!m_instance) m_instance = new MainControl();
    return m_instance;
}

void MainControl::startGame() { changeScene(SCENE_SPLASH); }

void MainControl::changeScene(SceneId id) {
    eng::TextureCache::getInstance()->removeUnusedTextures();
    if (!m_makeScene) {
        eng::log("no scene maker: scene %d not shown", int(id));
        return;
    }
    GameScene* scene = m_makeScene(id);
    if (!scene) return;
    auto* director = eng::Director::getInstance();
    if (director->getRunningScene()) {
        bool rebuildsOnReentry = id == SCENE_CHALLEGE || id == SCENE_TWO_PLAYER;
        // With scene 2 running, a request for 2 stops here: the current scene stays recorded and
        // sceneChanged is not emitted. With 4 running, a request for 4 goes on and restarts the
        // battle.
        if (id == m_curSceneId && !rebuildsOnReentry) return;  // the new scene dies with the pool
        install(id, scene);
        director->replaceScene(scene);
    } else {
        install(id, scene);
        director->runWithScene(scene);
    }
}

void MainControl::install(SceneId id, GameScene* scene) {
    m_curSceneId = id;
    m_curScene = scene;
    // Emitted after both fields are set, so a slot that asks for the current scene or id gets the
    // new one.
    sceneChanged.emit(id);
}
