// The splash screen (scene 6). Placeholder layer until the splash is built.
#pragma once

#include "shell/GameLayer.h"
#include "shell/GameScene.h"

class AndroidScreen : public GameLayer {
public:
    static GameScene* createScene(SceneId id);
    static AndroidScreen* create();
    ~AndroidScreen() override;
    bool init() override;

protected:
    AndroidScreen() = default;
    template <class T>
    friend T* createGameNode();
};
