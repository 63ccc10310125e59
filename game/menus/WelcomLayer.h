// The main menu (scene 1). Placeholder layer until the menu is built.
#pragma once

#include "shell/GameLayer.h"
#include "shell/GameScene.h"

class WelcomLayer : public GameLayer {
public:
    static GameScene* createScene(SceneId id);
    static WelcomLayer* create();
    ~WelcomLayer() override;
    bool init() override;
    void onBackKey() override;

    void updatePropsLable();
    void setRedVisiable(bool visible);

protected:
    WelcomLayer() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
};
