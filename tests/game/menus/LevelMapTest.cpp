// SPDX-License-Identifier: MIT
// The level map from a set card: its cells, their stars and locks, playing a level from it,
// and the badge of a set whose levels are all won.
#include "menus/LevelMap.h"

#include <gtest/gtest.h>

#include "battle/BattleLayer.h"
#include "game/menus/MenuFixture.h"
#include "menus/ChooseModel.h"
#include "progress/BestStars.h"
#include "state/DataManager.h"

namespace {

using menu_fixture::currentLayer;
using menu_fixture::tapNode;

// Plays the level map from the outside, with real taps on the packaged chooser. SetUp puts one set
// of twenty levels under theme 1001 and empties the save data and the stars. A test then writes
// its progress and lets openMap() show the chooser and press the card's map button. Progress must
// be written before the screen that shows it is built. Levels are recorded as set id * 100 +
// index, the ids that ContentTables::addSet hands out, so set 11 has 1100 to 1119.
class LevelMapTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        tables.addSet(kSet, 20);
        tables.setTheme(1001, {kSet});
        *DataManager::getInstance() = DataManager();
        BestStars::getInstance()->clear();
    }
    void TearDown() override {
        // Comes before the base TearDown, which deletes the test's directory.
        BestStars::getInstance()->clear();
        MenuSceneTest::TearDown();
    }
    eng::Node* card() { return currentLayer<ChooseModel>()->getPageView()->getPage(0)->getChildByTag(kSet); }
    LevelMap* openMap() {
        show(SCENE_CHOOSE);
        tapNode(card()->getChildByTag(ChooseModel::kMapButtonTag));
        auto* map = dynamic_cast<LevelMap*>(currentLayer<ChooseModel>()->getChildByTag(LevelMap::kTag));
        // Lets the dialog guard frames run out, so that a test's first tap on the map comes after
        // them.
        step(battle_fixture::kDialogGuardFrames);
        return map;
    }
    static constexpr int kSet = 11;
};

TEST_F(LevelMapTest, LevelsUpToTheOneReachedAreOpenWithTheirBestStarsAndLaterOnesLocked) {
    // The last number is the index reached, so cells 0 to 3 are open.
    DataManager::getInstance()->wirteSaveFile(SaveSunData{kSet, 1, 3});
    BestStars::getInstance()->recordWin(kSet * 100 + 0, 4, 20);
    BestStars::getInstance()->recordWin(kSet * 100 + 1, 2, 95);
    BestStars::getInstance()->recordWin(kSet * 100 + 7, 5, 9);  // won once, from --start
    LevelMap* map = openMap();
    ASSERT_NE(map, nullptr);
    const std::vector<LevelMap::Cell>& cells = map->getCells();
    ASSERT_EQ(cells.size(), 20u);
    EXPECT_EQ(cells[0].stars, 4);
    EXPECT_EQ(cells[1].stars, 2);
    EXPECT_EQ(cells[2].stars, -1);
    // Cells 0 to 3 are open through the save record and cell 7 through its own win. That win does
    // not open 4 to 6, which lie between.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(cells[i].open, i <= 3 || i == 7) << i;
    EXPECT_NE(dynamic_cast<eng::ui::Button*>(menu_fixture::findByTag(map, LevelMap::kCellTag + 3)), nullptr);
    EXPECT_EQ(dynamic_cast<eng::ui::Button*>(menu_fixture::findByTag(map, LevelMap::kCellTag + 4)), nullptr);
}

TEST_F(LevelMapTest, ALockedCellDoesNothingAndAnOpenOnePlaysThatLevel) {
    DataManager::getInstance()->wirteSaveFile(SaveSunData{kSet, 1, 5});
    LevelMap* map = openMap();
    ASSERT_NE(map, nullptr);
    // Index 9 lies past the reached index 5, so the chooser must stay.
    tapNode(menu_fixture::findByTag(map, LevelMap::kCellTag + 9));
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_CHOOSE);
    tapNode(menu_fixture::findByTag(map, LevelMap::kCellTag + 2));
    auto* battle = currentLayer<BattleLayer>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getIndex(), 2);
}

TEST_F(LevelMapTest, TheCardItselfStillOpensTheLevelReachedAndTheCrossClosesTheMap) {
    DataManager::getInstance()->wirteSaveFile(SaveSunData{kSet, 1, 6});
    LevelMap* map = openMap();
    ASSERT_NE(map, nullptr);
    tapNode(menu_fixture::findByTag(map, LevelMap::kCloseTag));
    step(1);
    EXPECT_EQ(currentLayer<ChooseModel>()->getChildByTag(LevelMap::kTag), nullptr);
    tapNode(card());
    auto* battle = currentLayer<BattleLayer>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getIndex(), 6);
}

TEST_F(LevelMapTest, ASetWithEveryLevelWonWearsABadge) {
    show(SCENE_CHOOSE);
    EXPECT_EQ(card()->getChildByTag(ChooseModel::kDoneBadgeTag), nullptr);
    for (int i = 0; i < 19; ++i) BestStars::getInstance()->recordWin(kSet * 100 + i, 1, 150);
    // The cards on stage were built before these wins, so the screen is dropped and the chooser
    // built anew. Level 1119 is still missing, hence no badge yet.
    restart();
    show(SCENE_CHOOSE);
    EXPECT_EQ(card()->getChildByTag(ChooseModel::kDoneBadgeTag), nullptr);
    BestStars::getInstance()->recordWin(kSet * 100 + 19, 0, -1);  // a relaxed win counts
    restart();
    show(SCENE_CHOOSE);
    EXPECT_NE(card()->getChildByTag(ChooseModel::kDoneBadgeTag), nullptr);
}

}  // namespace
