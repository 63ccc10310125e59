#include "menus/ChooseModel.h"

#include "shell/CreateFunc.h"
#include "shell/MainControl.h"

GameScene* ChooseModel::createScene(SceneId id) { return createGameScene<ChooseModel>(id); }

ChooseModel* ChooseModel::create() { return createGameNode<ChooseModel>(); }

ChooseModel::~ChooseModel() = default;

bool ChooseModel::init() { return GameLayer::init(); }

void ChooseModel::updatePropsLable() {}

// Back on the chooser returns to the main menu, as its back button does.
void ChooseModel::onBackKey() { MainControl::getInstance()->changeScene(SCENE_WELCOM); }
