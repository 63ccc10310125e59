#include "challenge/ChallegeBattle.h"

#include "shell/CreateFunc.h"

GameScene* ChallegeBattle::createScene(SceneId id) { return createGameScene<ChallegeBattle>(id); }

ChallegeBattle* ChallegeBattle::create() { return createGameNode<ChallegeBattle>(); }

ChallegeBattle::~ChallegeBattle() = default;

bool ChallegeBattle::init() { return BattleLayer::init(); }

