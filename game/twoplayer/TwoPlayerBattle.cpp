#include "twoplayer/TwoPlayerBattle.h"

#include "shell/CreateFunc.h"

GameScene* TwoPlayerBattle::createScene(SceneId id) { return createGameScene<TwoPlayerBattle>(id); }

TwoPlayerBattle* TwoPlayerBattle::create() { return createGameNode<TwoPlayerBattle>(); }

TwoPlayerBattle::~TwoPlayerBattle() = default;

bool TwoPlayerBattle::init() { return BattleLayer::init(); }

