#include "shell/GameLayer.h"

#include "engine/input/EventDispatcher.h"

GameLayer::~GameLayer() = default;

void GameLayer::setDefaultListen() {
    auto* touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void GameLayer::notifyLayerAction(int code) {
    if (listener) listener->onLayerAction(this, code);
}

void GameLayer::notifyLayerClose() {
    if (listener) listener->onLayerClose(this);
}

bool GameLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void GameLayer::onTouchMoved(eng::Touch*, eng::Event*) {}

void GameLayer::onTouchEnded(eng::Touch*, eng::Event*) {}
