#include "menus/ChooseModel.h"

#include "shell/CreateFunc.h"

GameScene* ChooseModel::createScene(SceneId id) { return createGameScene<ChooseModel>(id); }

ChooseModel* ChooseModel::create() { return createGameNode<ChooseModel>(); }

ChooseModel::~ChooseModel() = default;

bool ChooseModel::init() { return GameLayer::init(); }

void ChooseModel::updatePropsLable() {}
