// The creation convention shared by every screen and dialog layer: allocate without
// throwing, run the virtual set-up, autorelease; a failed set-up deletes the object.
#pragma once

#include <new>

#include "shell/GameScene.h"

template <class T>
T* createGameNode() {
    T* node = new (std::nothrow) T();
    if (!node) return nullptr;
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// A scene holding a fresh T under the layer tag; without the layer when T's set-up fails.
template <class T>
GameScene* createGameScene(SceneId id) {
    GameScene* scene = GameScene::createScene(id);
    if (!scene) return nullptr;
    if (T* layer = T::create()) scene->addChild(layer, 0, GameScene::kLayerTag);
    return scene;
}
