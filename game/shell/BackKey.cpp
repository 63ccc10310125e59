// SPDX-License-Identifier: MIT
#include "shell/BackKey.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "kit/GameLayer.h"

namespace {

// Visits in draw order (negative z-orders before their parent), so the last hit is on top.
void findTopLayer(eng::Node* node, GameLayer*& top) {
    // An invisible node hides its whole subtree, so layers below it are skipped too.
    if (!node->isVisible()) return;
    // The loops below split the children at z-order 0, which works only on a sorted list.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) findTopLayer(children[i], top);
    if (auto* layer = dynamic_cast<GameLayer*>(node)) top = layer;
    for (; i < children.size(); ++i) findTopLayer(children[i], top);
}

}  // namespace

namespace BackKey {

void install() {
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyPressed = [](eng::KeyCode key, eng::Event*) {
        if (key == eng::KeyCode::BACK) press();
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
}

GameLayer* target() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    GameLayer* top = nullptr;
    if (scene) findTopLayer(scene, top);
    return top;
}

void press() {
    if (GameLayer* layer = target()) {
        eng::RefPtr<GameLayer> keep(layer);  // its answer may remove it
        layer->onBackKey();
    }
}

}  // namespace BackKey
