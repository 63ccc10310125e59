#include "menus/WelcomLayer.h"

#include "engine/platform/Director.h"
#include "shell/CreateFunc.h"

GameScene* WelcomLayer::createScene(SceneId id) { return createGameScene<WelcomLayer>(id); }

WelcomLayer* WelcomLayer::create() { return createGameNode<WelcomLayer>(); }

WelcomLayer::~WelcomLayer() = default;

bool WelcomLayer::init() { return GameLayer::init(); }

void WelcomLayer::updatePropsLable() {}

void WelcomLayer::setRedVisiable(bool) {}

// Back on the main menu leaves the game.
void WelcomLayer::onBackKey() { eng::Director::getInstance()->end(); }
