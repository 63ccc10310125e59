// The managers' calls reach the running screen through the shell's table, by scene id.
#include "shell/ScreenHooks.h"

#include <gtest/gtest.h>

#include "game/battle/BattleTestSupport.h"

namespace {

// The fixture adds nothing to BattleTest; its own name only groups these tests.
class ScreenHooksTest : public BattleTest {};

TEST_F(ScreenHooksTest, EachScreenAnswersItsOwnCalls) {
    const struct {
        SceneId id;
        bool props, pause, redDot;
    } cases[] = {
        {SCENE_WELCOM, true, false, true},   {SCENE_CHOOSE, true, false, false},    {SCENE_BATTLE, true, true, false},
        {SCENE_CHALLEGE, true, true, false}, {SCENE_TWO_PLAYER, true, true, false},
    };
    // The table is fetched once, before the first scene change, so the same reference has to
    // follow the running scene through all five rows.
    const ScreenHookTable& table = ScreenHookTable::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        MainControl::getInstance()->changeScene(c.id);
        battle_fixture::step(1);
        EXPECT_EQ(table.updatePropsLable(), c.props);
        EXPECT_EQ(table.updatePause(false), c.pause);
        EXPECT_EQ(table.setRedVisiable(false), c.redDot);
        eng::Node* layer = MainControl::getInstance()->getCurScene()->getLayer();
        // Where the red dot is answered, the pointer must be the current scene's own layer, so a
        // layer left from an earlier row would fail here. Only the first row expects one.
        EXPECT_EQ(table.redDotScreen(), c.redDot ? layer : nullptr);
    }
    EXPECT_EQ(table.find(SCENE_SPLASH), nullptr);  // the splash screen answers nothing
}

TEST_F(ScreenHooksTest, NewPropCountsShowOnTheRunningBattle) {
    ASSERT_NE(startBattle(), nullptr);
    runToCountdown();
    // Both labels are dereferenced below, so the test stops here if either is null.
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
