// SPDX-License-Identifier: MIT
#include "kit/GameScene.h"

#include <new>

#include "kit/CreateFunc.h"

// Creates a scene and stamps it with its id. The work goes through setUpGameNodeBy, so a failed
// allocation or engine set-up yields null instead of a half-built scene.
GameScene* GameScene::createScene(SceneId id) {
    return setUpGameNodeBy(new (std::nothrow) GameScene(), &GameScene::initWithSceneId, id);
}

GameScene::~GameScene() = default;

bool GameScene::initWithSceneId(SceneId id) {
    if (!eng::Scene::init()) return false;
    m_sceneId = id;
    return true;
}
