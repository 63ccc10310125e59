#include "menus/AndroidScreen.h"

#include "shell/CreateFunc.h"

GameScene* AndroidScreen::createScene(SceneId id) { return createGameScene<AndroidScreen>(id); }

AndroidScreen* AndroidScreen::create() { return createGameNode<AndroidScreen>(); }

AndroidScreen::~AndroidScreen() = default;

bool AndroidScreen::init() { return GameLayer::init(); }

