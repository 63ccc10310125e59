// SPDX-License-Identifier: MIT
// The scene switch: every screen change of the game goes through changeScene. Which scene
// an id stands for is the shell's business: it hands over the maker at start.
#pragma once

#include "engine/base/Ref.h"
#include "kit/GameScene.h"
#include "kit/Signal.h"

class MainControl : public eng::Ref {
public:
    static MainControl* getInstance();
    ~MainControl() override = default;

    using SceneMaker = GameScene* (*)(SceneId);
    void setSceneMaker(SceneMaker maker) { m_makeScene = maker; }

    void startGame();
    // Builds the scene at once (its layer's set-up runs even when the switch is then
    // skipped); the same id keeps the running screen except for 4 and 5, which rebuild.
    // Without a maker nothing switches (logged).
    void changeScene(SceneId id);
    // The scene last handed to the engine, already before the engine shows it.
    GameScene* getCurScene() const { return m_curScene.get(); }
    SceneId getCurSceneId() const { return m_curSceneId; }
    // Emitted as a scene is handed to the engine: whoever follows the screens (the music) listens.
    static inline Signal<SceneId> sceneChanged;

private:
    MainControl() = default;
    void install(SceneId id, GameScene* scene);

    static MainControl* m_instance;
    SceneMaker m_makeScene = nullptr;
    SceneId m_curSceneId = SCENE_NONE;
    // The director keeps it too; this reference only spares callers a dangling pointer when
    // the director drops its scene without a switch (tests reset it).
    eng::RefPtr<GameScene> m_curScene;
};
