// SPDX-License-Identifier: MIT
#include "kit/MainControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleLayer.h"
#include "challenge/ChallegeBattle.h"
#include "data/XmlCache.h"
#include "engine/core/Director.h"
#include "engine/nodes/TextureCache.h"
#include "game/battle/BattleFixture.h"
#include "game/ui/TinyPng.h"
#include "kit/CreateFunc.h"
#include "menus/AndroidScreen.h"
#include "menus/ChooseModel.h"
#include "menus/WelcomLayer.h"
#include "shell/LayerFactory.h"
#include "support/TestEnv.h"
#include "twoplayer/TwoPlayerBattle.h"

namespace {

// Checks how MainControl switches screens and how LayerFactory builds them. A switch has two
// stages: changeScene makes the new scene current at once, and the Director runs it from the next
// frame, so tests compare getCurScene() with running() before and after a step. Asking for the id
// already showing keeps the scene for the menus, battle and splash, but rebuilds it for the two
// endless modes. The remaining tests cover the switch signal, texture clean-up, unknown ids and
// layers that fail to set up.
eng::Scene* running() { return eng::Director::getInstance()->getRunningScene(); }

class MainControlTest : public qbtest::SceneTest {
protected:
    // The splash starts the content load thread; it writes the tables, so it must end
    // before they are put back and before the process ends.
    void TearDown() override {
        Singleton<XmlCache>::instance()->joinThread();
        SceneTest::TearDown();
    }
    MainControl* control() { return MainControl::getInstance(); }
    // Shows the screen and lets the engine take it.
    GameScene* show(SceneId id) {
        control()->changeScene(id);
        qbtest::stepFrames(1);
        return control()->getCurScene();
    }
    // The endless modes open only with a chapter to play: one without pictures.
    Chapter blank;
    // Must stay declared after blank, whose address it takes: members are destroyed in reverse
    // order, so blank outlives it.
    battle_fixture::DrawnChapters chapters{{&blank}};
};

TEST_F(MainControlTest, TheShowingIdKeepsTheRunningScreenForMenusBattleAndSplash) {
    for (SceneId id : {SCENE_WELCOM, SCENE_CHOOSE, SCENE_BATTLE, SCENE_SPLASH}) {
        // Each id starts from a cleared director, so the scene of the previous round cannot count
        // as the one already showing.
        qbtest::resetDirector();
        GameScene* first = show(id);
        ASSERT_NE(first, nullptr) << id;
        EXPECT_EQ(running(), first);
        control()->changeScene(id);
        EXPECT_EQ(control()->getCurScene(), first) << id;
        qbtest::stepFrames(1);  // the scene built and dropped is gone with the pool
        EXPECT_EQ(running(), first) << id;
        EXPECT_EQ(control()->getCurSceneId(), id);
    }
}

// The music hears of a switch only when a screen is really handed over.
TEST_F(MainControlTest, SceneChangedTellsEachScreenHandedOverAndNotAKeptOne) {
    std::vector<SceneId> told;
    Connection c = MainControl::sceneChanged.connect([&](SceneId id) { told.push_back(id); });
    show(SCENE_WELCOM);
    control()->changeScene(SCENE_WELCOM);  // kept
    control()->changeScene(SCENE_BATTLE);
    control()->changeScene(SCENE_TWO_PLAYER);
    control()->changeScene(SCENE_TWO_PLAYER);  // rebuilt
    // Five requests give four reports, as the second request for the menu is left out. No frame
    // runs between the later switches, so the signal comes from changeScene itself and not from
    // the Director taking the scene.
    EXPECT_EQ(told, (std::vector<SceneId>{SCENE_WELCOM, SCENE_BATTLE, SCENE_TWO_PLAYER, SCENE_TWO_PLAYER}));
}

TEST_F(MainControlTest, ReenteringChallengeOrTwoPlayerRebuildsTheScreen) {
    for (SceneId id : {SCENE_CHALLEGE, SCENE_TWO_PLAYER}) {
        qbtest::resetDirector();
        GameScene* first = show(id);
        ASSERT_NE(first, nullptr) << id;
        control()->changeScene(id);
        GameScene* second = control()->getCurScene();
        // The first scene is still the running one until the next frame, so the new one cannot
        // have been given its address and comparing pointers is enough.
        EXPECT_NE(second, first) << id;
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->getSceneID(), id);
        qbtest::stepFrames(1);
        EXPECT_EQ(running(), second) << id;
    }
}

TEST_F(MainControlTest, TheNewSceneIsCurrentAtOnceAndRunsFromTheNextFrame) {
    GameScene* menu = show(SCENE_WELCOM);
    control()->changeScene(SCENE_CHOOSE);
    GameScene* chooser = control()->getCurScene();
    ASSERT_NE(chooser, menu);
    EXPECT_EQ(chooser->getSceneID(), SCENE_CHOOSE);
    // Already built and set up, so the caller can hand data to its layer before it shows.
    EXPECT_NE(dynamic_cast<ChooseModel*>(chooser->getChildByTag(GameScene::kLayerTag)), nullptr);
    EXPECT_EQ(running(), menu);
    qbtest::stepFrames(1);
    EXPECT_EQ(running(), chooser);
}

TEST_F(MainControlTest, ASwitchDropsTexturesNoLongerInUse) {
    show(SCENE_WELCOM);
    auto* cache = eng::TextureCache::getInstance();
    const std::string loose = qbtest::writeTinyPng("loose.png");
    ASSERT_NE(cache->addImage(loose), nullptr);
    const std::string used = qbtest::writeTinyPng("used.png");
    // The holder keeps a reference of its own, so this texture counts as in use; the loose one is
    // left with the cache alone once the pool is emptied.
    eng::RefPtr<eng::Texture2D> holder(cache->addImage(used));
    qbtest::stepFrames(1);  // new textures sit in the autorelease pool until the frame ends
    control()->changeScene(SCENE_CHOOSE);
    // Checked without stepping a frame: the unused texture is dropped during changeScene, while
    // the old screen is still running.
    EXPECT_EQ(cache->getTextureForKey(loose), nullptr);
    EXPECT_EQ(cache->getTextureForKey(used), holder.get());
}

TEST_F(MainControlTest, AnUnknownIdChangesNothing) {
    GameScene* menu = show(SCENE_WELCOM);
    control()->changeScene(SceneId(7));
    EXPECT_EQ(control()->getCurScene(), menu);
    EXPECT_EQ(control()->getCurSceneId(), SCENE_WELCOM);
    qbtest::stepFrames(1);
    EXPECT_EQ(running(), menu);
}

// True only if the scene exists, its layer is a T, and that same layer is the child found under
// the layer tag at z-order 0. The tag is written as a number, so a change to the constant's value
// makes the factory test fail.
template <class T>
bool holdsLayer(GameScene* scene) {
    return scene && dynamic_cast<T*>(scene->getLayer()) != nullptr &&
           scene->getLayer() == scene->getChildByTag(1000001) && scene->getLayer()->getLocalZOrder() == 0;
}

TEST_F(MainControlTest, TheFactoryBuildsEachScreenWithItsLayerUnderTheLayerTag) {
    EXPECT_TRUE(holdsLayer<WelcomLayer>(LayerFactory::createScene(SCENE_WELCOM)));
    EXPECT_TRUE(holdsLayer<ChooseModel>(LayerFactory::createScene(SCENE_CHOOSE)));
    EXPECT_TRUE(holdsLayer<BattleLayer>(LayerFactory::createScene(SCENE_BATTLE)));
    EXPECT_TRUE(holdsLayer<ChallegeBattle>(LayerFactory::createScene(SCENE_CHALLEGE)));
    EXPECT_TRUE(holdsLayer<TwoPlayerBattle>(LayerFactory::createScene(SCENE_TWO_PLAYER)));
    EXPECT_TRUE(holdsLayer<AndroidScreen>(LayerFactory::createScene(SCENE_SPLASH)));
    // The ids just outside the valid range 1 to 6, and -1, which is SCENE_NONE, build nothing.
    for (int id : {0, -1, 7}) {
        EXPECT_EQ(LayerFactory::createScene(SceneId(id)), nullptr) << id;
    }
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(LayerFactory::createScene(SceneId(id))->getSceneID(), id);
}

// A layer whose init always fails, to show what the creation helpers do then.
class RefusingLayer : public GameLayer {
public:
    static RefusingLayer* create() { return createGameNode<RefusingLayer>(); }
    bool init() override { return false; }
};

TEST_F(MainControlTest, AScreenWhoseSetUpFailsGivesASceneWithoutLayer) {
    EXPECT_EQ(RefusingLayer::create(), nullptr);
    // The layer's failure does not reach the caller as a null scene: the scene comes back with its
    // id set, and only getLayer() tells that the screen is missing.
    GameScene* scene = createGameScene<RefusingLayer>(SCENE_WELCOM);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getLayer(), nullptr);
    EXPECT_EQ(scene->getSceneID(), SCENE_WELCOM);
}

TEST(GameSceneTest, HoldsMinusOneUntilSetUp) {
    GameScene* scene = GameScene::createScene(SCENE_CHOOSE);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSceneID(), SCENE_CHOOSE);
    scene->setSceneID(SCENE_BATTLE);
    EXPECT_EQ(scene->getSceneID(), SCENE_BATTLE);
    EXPECT_EQ(int(SCENE_NONE), -1);
    // This test has no fixture and runs no frame that would empty the pool, so it does so itself;
    // the scene must not be used after this.
    eng::AutoreleasePool::getInstance()->clear();
}

}  // namespace
