/*
 * Builds a scene in two steps, allocation then init, and gives null when either fails; a finished
 * scene is autoreleased, so a caller keeping it must retain it.
 */
#include "shell/GameScene.h"

#include <new>

GameScene* GameScene::createScene(SceneId id) {
    GameScene* scene = new (std::nothrow) GameScene();
    if (!scene) return nullptr;
    if (!scene->initWithSceneId(id)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

GameScene::~GameScene() = default;

bool GameScene::initWithSceneId(SceneId id) {
    if (!eng::Scene::init()) return false;
    m_sceneId = id;
    return true;
}
