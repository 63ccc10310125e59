// SPDX-License-Identifier: MIT
// A screen: an engine scene that holds one screen layer under kLayerTag.
#pragma once

#include "engine/nodes/Scene.h"
#include "kit/SceneId.h"

class GameScene : public eng::Scene {
public:
    static constexpr int kLayerTag = 1000001;

    static GameScene* createScene(SceneId id);
    ~GameScene() override;

    bool initWithSceneId(SceneId id);
    SceneId getSceneID() const { return m_sceneId; }
    void setSceneID(SceneId id) { m_sceneId = id; }
    // The screen layer (child with kLayerTag), or null.
    eng::Node* getLayer() const { return getChildByTag(kLayerTag); }

protected:
    GameScene() = default;

private:
    SceneId m_sceneId = SCENE_NONE;
};
