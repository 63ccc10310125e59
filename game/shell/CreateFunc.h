// The creation convention shared by every screen and dialog layer: allocate without
// throwing, run the virtual set-up, autorelease; a failed set-up deletes the object.
#pragma once

#include <new>
#include <utility>

#include "shell/GameScene.h"

// Runs node->init(args...) on a node fresh from `new (std::nothrow)`, then autoreleases it;
// null when the allocation or the set-up failed. For set-ups that take arguments:
//   return setUpGameNode(new (std::nothrow) BattleWin(callback), stars, usedTime, clocks);
template <class T, class... SetUpArgs>
T* setUpGameNode(T* node, SetUpArgs&&... args) {
    if (!node) return nullptr;
    if (!node->init(std::forward<SetUpArgs>(args)...)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Constructor arguments, if any, are passed through; the set-up takes none.
template <class T, class... Args>
T* createGameNode(Args&&... args) {
    return setUpGameNode(new (std::nothrow) T(std::forward<Args>(args)...));
}

// A scene holding a fresh T under the layer tag; without the layer when T's set-up fails.
template <class T>
GameScene* createGameScene(SceneId id) {
    GameScene* scene = GameScene::createScene(id);
    if (!scene) return nullptr;
    if (T* layer = T::create()) scene->addChild(layer, 0, GameScene::kLayerTag);
    return scene;
}
