#include "battle/BattleLayer.h"

#include "shell/CreateFunc.h"

GameScene* BattleLayer::createScene(SceneId id) { return createGameScene<BattleLayer>(id); }

BattleLayer* BattleLayer::create() { return createGameNode<BattleLayer>(); }

BattleLayer::~BattleLayer() = default;

bool BattleLayer::init() { return GameLayer::init(); }

void BattleLayer::updatePropsLable() {}

void BattleLayer::updatePause(bool) {}
