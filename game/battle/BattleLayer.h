// The single-player battle (scene 3), base of the other two battles. Placeholder layer until the battle is built.
#pragma once

#include "shell/GameLayer.h"
#include "shell/GameScene.h"

class BattleLayer : public GameLayer {
public:
    static GameScene* createScene(SceneId id);
    static BattleLayer* create();
    ~BattleLayer() override;
    bool init() override;

    void updatePropsLable();
    void updatePause(bool visible);

protected:
    BattleLayer() = default;
    template <class T>
    friend T* createGameNode();
};
