// The challenge battle (scene 4). Placeholder layer until the challenge is built.
#pragma once

#include "battle/BattleLayer.h"
#include "shell/GameScene.h"

class ChallegeBattle : public BattleLayer {
public:
    static GameScene* createScene(SceneId id);
    static ChallegeBattle* create();
    ~ChallegeBattle() override;
    bool init() override;

protected:
    ChallegeBattle() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
};
