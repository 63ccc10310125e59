// SPDX-License-Identifier: MIT
// The autoplay bot on the menus: single player on the main menu, the first set shown on
// the chooser, and no tap while a switch to another screen is on its way.
#include <gtest/gtest.h>

#include "battle/BattleLayer.h"
#include "game/menus/MenuFixture.h"
#include "menus/ChooseModel.h"
#include "shell/AutoPlayer.h"

namespace {

using menu_fixture::currentLayer;

class AutoPlayerMenuTest : public MenuSceneTest {};

TEST_F(AutoPlayerMenuTest, PressesSinglePlayerThenTheFirstSetShown) {
    for (int id : {11, 12, 13, 14}) tables.addSet(id, 20);
    tables.setTheme(1001, {12, 11, 13, 14});
    show(SCENE_WELCOM);
    AutoPlayer bot;
    bot.update(0);
    EXPECT_EQ(bot.getTapCount(), 1);
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_CHOOSE);

    // Until the chooser runs, the menu still shows: the bot waits for the new screen.
    bot.update(AutoPlayer::kTapInterval);
    EXPECT_EQ(bot.getTapCount(), 1);
    step(1);
    bot.update(AutoPlayer::kTapInterval);
    EXPECT_EQ(bot.getTapCount(), 2);
    auto* battle = currentLayer<BattleLayer>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getSunModel()->getId(), 12);
}

TEST_F(AutoPlayerMenuTest, ADirectStartIsNotUndoneByATapOnTheMenuItLeaves) {
    show(SCENE_WELCOM);
    MainControl::getInstance()->changeScene(SCENE_CHALLEGE);  // what --start does on the menu's first frame
    AutoPlayer bot;
    bot.update(AutoPlayer::kTapInterval);
    EXPECT_EQ(bot.getTapCount(), 0);
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_CHALLEGE);
}

}  // namespace
