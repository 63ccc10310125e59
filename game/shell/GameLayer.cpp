/*
 * Gives a layer touch handlers that do nothing until overridden, and passes its actions and its
 * closing to one optional listener. With no listener set, those notices are dropped.
 */
#include "shell/GameLayer.h"

#include "engine/input/EventDispatcher.h"

GameLayer::~GameLayer() = default;

void GameLayer::setDefaultListen() {
    auto* touchListener = eng::EventListenerTouchOneByOne::createFor(this, true);
    touchListener->onTouchCancelled = nullptr;  // the default listener binds no cancelled phase
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void GameLayer::notifyLayerAction(int code) {
    // The layer passes itself along, so one listener can tell several layers apart.
    if (listener) listener->onLayerAction(this, code);
}

void GameLayer::notifyLayerClose() {
    if (listener) listener->onLayerClose(this);
}

bool GameLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void GameLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void GameLayer::onTouchEnded(eng::Touch*, eng::Event*) {}
