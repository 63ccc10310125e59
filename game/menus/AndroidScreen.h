// SPDX-License-Identifier: MIT
// The splash screen (scene 6): a full-screen picture for about 1.55 s, the game's
// background services started after 0.05 s, then the main menu with its music.
#pragma once

#include "kit/GameLayer.h"
#include "kit/GameScene.h"

class AndroidScreen : public GameLayer {
public:
    static GameScene* createScene(SceneId id);
    static AndroidScreen* create();
    ~AndroidScreen() override;
    bool init() override;

    // In this order: the content load thread, the share configuration, the random seed,
    // the 180 s online countdown, the daily login check.
    void addData();
    void goChangeScene();

    static constexpr float kServicesDelay = 0.05f;
    static constexpr float kMenuDelay = 1.5f;  // after the services

protected:
    AndroidScreen() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
};
