// SPDX-License-Identifier: MIT
// The state's signals reach the screens that show what changed, and no others.
#include <gtest/gtest.h>

#include "game/battle/BattleTestSupport.h"
#include "game/challenge/EndlessModeFixture.h"
#include "rewards/World.h"

namespace {

class ScreenSignalsTest : public EndlessModeTest {};
class PropsSignalTest : public BattleTest {};

// Each screen listens from its set-up for as long as it lives: the one the game switched to
// adds its connections, the one it left takes its own away.
TEST_F(ScreenSignalsTest, EachScreenListensToWhatItShowsWhileItLives) {
    const struct {
        SceneId id;
        size_t props, pause, redDot;
    } cases[] = {
        {SCENE_SPLASH, 0, 0, 0},   {SCENE_WELCOM, 1, 0, 1},     {SCENE_CHOOSE, 1, 0, 0}, {SCENE_BATTLE, 1, 1, 0},
        {SCENE_CHALLEGE, 1, 1, 0}, {SCENE_TWO_PLAYER, 1, 1, 0}, {SCENE_WELCOM, 1, 0, 1},
    };
    // What the screens kept alive by earlier tests hold.
    const size_t props = DataManager::propsChanged.listenerCount();
    const size_t pause = DataManager::pauseLogoChanged.listenerCount();
    const size_t redDot = World::redDotChanged.listenerCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        MainControl::getInstance()->changeScene(c.id);
        battle_fixture::step(2);
        ASSERT_EQ(MainControl::getInstance()->getCurSceneId(), c.id);
        EXPECT_EQ(DataManager::propsChanged.listenerCount(), props + c.props);
        EXPECT_EQ(DataManager::pauseLogoChanged.listenerCount(), pause + c.pause);
        EXPECT_EQ(World::redDotChanged.listenerCount(), redDot + c.redDot);
        EXPECT_FALSE(World::rewardsChanged.hasListeners());  // no reward dialog is open
    }
}

TEST_F(PropsSignalTest, NewPropCountsShowOnTheRunningBattle) {
    ASSERT_NE(startBattle(), nullptr);
    runToCountdown();
    ASSERT_NE(battle->getTimePropsLabel(), nullptr);
    ASSERT_NE(battle->getMaPropsLabel(), nullptr);
    DataManager* data = DataManager::getInstance();
    data->setTimeProps(7);
    data->setMaProps(4);
    data->updatePropsUi();  // what a reward from the host ends in
    EXPECT_EQ(battle->getTimePropsLabel()->getString(), "7");
    EXPECT_EQ(battle->getMaPropsLabel()->getString(), "4");
}

}  // namespace
