// SPDX-License-Identifier: MIT
// The creation convention shared by every screen and dialog layer: allocate without
// throwing, run the virtual set-up, autorelease; a failed set-up deletes the object.
#pragma once

#include <functional>
#include <new>
#include <utility>

#include "kit/Arrangement.h"
#include "kit/GameScene.h"

// Runs setUp(node, args...) (a member function or a callable) on a node fresh from
// `new (std::nothrow)`, then autoreleases it; null when the allocation or the set-up failed.
// For set-ups not named init:
//   return setUpGameNodeBy(new (std::nothrow) MaskLayer(), &MaskLayer::initWithOpacity, opacity);
template <class T, class SetUp, class... SetUpArgs>
T* setUpGameNodeBy(T* node, SetUp setUp, SetUpArgs&&... args) {
    if (!node) return nullptr;
    if (!std::invoke(setUp, node, std::forward<SetUpArgs>(args)...)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// The same with node->init(args...), for set-ups that take arguments:
//   return setUpGameNode(new (std::nothrow) BattleWin(callback), stars, usedTime, clocks);
template <class T, class... SetUpArgs>
T* setUpGameNode(T* node, SetUpArgs&&... args) {
    // init is overloaded (the engine's own takes nothing), so the call picks it, not a pointer.
    return setUpGameNodeBy(
        node, [](T* self, auto&&... a) { return self->init(std::forward<decltype(a)>(a)...); },
        std::forward<SetUpArgs>(args)...);
}

// Constructor arguments, if any, are passed through; the set-up takes none.
template <class T, class... Args>
T* createGameNode(Args&&... args) {
    return setUpGameNode(new (std::nothrow) T(std::forward<Args>(args)...));
}

// A scene holding a fresh T under the layer tag, placed in the arrangement's box; without
// the layer when T's set-up fails.
template <class T>
GameScene* createGameScene(SceneId id) {
    GameScene* scene = GameScene::createScene(id);
    if (!scene) return nullptr;
    if (T* layer = T::create()) {
        Arrangement::fit(layer);
        scene->addChild(layer, 0, GameScene::kLayerTag);
    }
    return scene;
}
