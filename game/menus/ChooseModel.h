// The theme and level chooser (scene 2). Placeholder layer until the chooser is built.
#pragma once

#include "shell/GameLayer.h"
#include "shell/GameScene.h"

class ChooseModel : public GameLayer {
public:
    static GameScene* createScene(SceneId id);
    static ChooseModel* create();
    ~ChooseModel() override;
    bool init() override;
    void onBackKey() override;

    void updatePropsLable();

protected:
    ChooseModel() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
};
