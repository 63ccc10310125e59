// SPDX-License-Identifier: MIT
// Scene tests of the menus on the packaged content: a headless 1334 x 750 view, a fresh
// writable directory per test, fresh reward and prop state, and theme tables the test
// chooses (the real ones are put back afterwards).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/XmlCache.h"
#include "engine/Engine.h"
#include "game/battle/BattleFixture.h"
#include "kit/GameScene.h"
#include "kit/MainControl.h"
#include "support/TestEnv.h"

namespace menu_fixture {

// The centre of a node in design space.
eng::Vec2 centre(const eng::Node* node);
// Down and up on the centre of a node, through the real dispatcher.
void tapNode(const eng::Node* node);
// The first node with this tag under root (root included), depth first.
eng::Node* findByTag(eng::Node* root, int tag);
// The first node with this name under root (root included), depth first.
eng::Node* findByName(eng::Node* root, const std::string& name);
// The running screen's layer, as T (null when another screen shows).
template <class T>
T* currentLayer() {
    GameScene* scene = MainControl::getInstance()->getCurScene();
    return scene ? dynamic_cast<T*>(scene->getLayer()) : nullptr;
}

// Themes and chapter sets put into XmlCache's tables for one test; whatever the tables
// held under those ids before comes back when this goes.
class ContentTables {
public:
    ContentTables();
    ~ContentTables();
    ContentTables(const ContentTables&) = delete;
    ContentTables& operator=(const ContentTables&) = delete;

    // A set of `levels` levels whose picture is one of the packaged set pictures.
    void addSet(int id, int levels);
    // A theme listing these set ids (ids without a set leave their slot empty).
    void setTheme(int theme, const std::vector<int>& setIds);
    void removeTheme(int theme);

private:
    std::map<int, Model*> m_savedModels;
    std::map<int, SunModel*> m_savedSets;
    Chapter m_blankChapter;
    battle_fixture::DrawnChapters m_chapters;
    std::vector<Model*> m_models;
    std::vector<SunModel*> m_sets;
};

}  // namespace menu_fixture

class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shows a screen as the game does, then runs one frame so it is on stage.
    void show(SceneId id);
    static void step(int frames);
    // A fresh director (no screen), keeping this test's files and state.
    void restart();

    menu_fixture::ContentTables tables;
    std::string dataDir;
};
