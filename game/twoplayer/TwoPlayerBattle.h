// The two-player battle (scene 5). Placeholder layer until the match is built.
#pragma once

#include "battle/BattleLayer.h"
#include "shell/GameScene.h"

class TwoPlayerBattle : public BattleLayer {
public:
    static GameScene* createScene(SceneId id);
    static TwoPlayerBattle* create();
    ~TwoPlayerBattle() override;
    bool init() override;
    // Two players' fingers on one screen are never a pinch.
    bool zoomAllowed() const override { return false; }

protected:
    TwoPlayerBattle() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
};
