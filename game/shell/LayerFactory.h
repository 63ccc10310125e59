// Builds the scene of a screen id.
#pragma once

#include "shell/GameScene.h"
#include "shell/Singleton.h"

class LayerFactory : public Singleton<LayerFactory> {
public:
    virtual ~LayerFactory() = default;
    // Null for an id outside 1..6.
    static GameScene* createScene(SceneId id);
};
