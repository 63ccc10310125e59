// Builds the scene of a screen id, and knows which calls each screen answers.
#pragma once

#include "shell/GameScene.h"
#include "shell/Singleton.h"

class ScreenHookTable;

class LayerFactory : public Singleton<LayerFactory> {
public:
    virtual ~LayerFactory() = default;
    // Null for an id outside 1..6.
    static GameScene* createScene(SceneId id);
    // One row per screen that answers the managers' calls (see shell/ScreenHooks.h).
    static void fillScreenHooks(ScreenHookTable& table);
};
