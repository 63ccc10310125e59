// SPDX-License-Identifier: MIT
#include "BattleLaunch.h"

#include <gtest/gtest.h>

#include "game/battle/BattleTestSupport.h"
#include "kit/MainControl.h"
#include "state/DataManager.h"

namespace {

// The direct start opens a level the way the chooser does.
TEST_F(BattleTest, OpenBattleSwitchesToTheBattleAndHandsItTheSetAndLevel) {
    // The scene is read back from MainControl after the call, because openBattle reports only
    // success; the layer it put on stage shows which set and level arrived.
    ASSERT_TRUE(BattleLaunch::openBattle(battle_fixture::kSetId, 2));
    GameScene* scene = MainControl::getInstance()->getCurScene();
    auto* opened = dynamic_cast<BattleLayer*>(scene->getLayer());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getSunModel(), set());
    EXPECT_EQ(opened->getIndex(), 2);

    // Level 99 does not fail the call: the battle opens at level 0 instead. An unknown set such as
    // -7 does return false.
    ASSERT_TRUE(BattleLaunch::openBattle(battle_fixture::kSetId, 99));
    opened = dynamic_cast<BattleLayer*>(MainControl::getInstance()->getCurScene()->getLayer());
    EXPECT_EQ(opened->getIndex(), 0);
    EXPECT_FALSE(BattleLaunch::openBattle(-7, 0));
}

// Without a level the set resumes at the level its progress record names.
TEST_F(BattleTest, OpenBattleWithoutALevelResumesWhereTheSetWasLeft) {
    // The record names the set by id and carries its current version. Index 1 is used because a
    // start that ignored the record and began at level 0 would then fail the test.
    SaveSunData saved;
    saved.id = battle_fixture::kSetId;
    saved.version = set()->getVersion();
    saved.index = 1;
    DataManager::getInstance()->wirteSaveFile(saved);
    // Level -1 means no level was given, so the index must come from the saved record.
    ASSERT_TRUE(BattleLaunch::openBattle(battle_fixture::kSetId, -1));
    auto* opened = dynamic_cast<BattleLayer*>(MainControl::getInstance()->getCurScene()->getLayer());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getIndex(), 1);
}

TEST_F(BattleTest, OpenModeSwitchesToTheChallengeOrTheTwoPlayerScreen) {
    battle_fixture::DrawnChapters chapters({XmlCache::instance()->chapterMap.at(battle_fixture::kSetId * 100)});
    // SET has no screen of its own to open here, so openMode returns false for it.
    EXPECT_FALSE(BattleLaunch::openMode(StartMode::SET));
    ASSERT_TRUE(BattleLaunch::openMode(StartMode::CHALLENGE));
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_CHALLEGE);
    ASSERT_TRUE(BattleLaunch::openMode(StartMode::TWO_PLAYER));
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_TWO_PLAYER);

    // Content without a chapter: the mode is refused and the screen stays.
    chapters.set({});
    EXPECT_FALSE(BattleLaunch::openMode(StartMode::CHALLENGE));
    // The scene id is left from the successful two-player start, so a refused CHALLENGE that had
    // switched anyway would show up here.
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_TWO_PLAYER);
}

// A start the content does not hold is refused with what there is.
TEST_F(BattleTest, CheckStartNamesTheSetsOrTheLevelRange) {
    XmlCache* tables = XmlCache::instance();
    // Levels count from 0, so the highest valid one is kLevels - 1; the table tries that value and
    // the one just past it.
    const std::string last = std::to_string(battle_fixture::kLevels - 1);
    const std::string set = std::to_string(battle_fixture::kSetId);
    struct Case {
        int set, level;
        std::string says;  // "" for accepted
    };
    const Case cases[] = {
        {battle_fixture::kSetId, 0, ""},
        {battle_fixture::kSetId, -1, ""},
        {battle_fixture::kSetId, battle_fixture::kLevels - 1, ""},
        {battle_fixture::kSetId, battle_fixture::kLevels, "has levels 0 to " + last},
        {battle_fixture::kSetId, 999, "there is no level 999"},
        {99, 0, "the sets are " + set},
        {0, -1, "no chapter set 0"},
    };
    for (const Case& c : cases) {
        const std::string said = BattleLaunch::checkStart(*tables, c.set, c.level);
        // Acceptance needs an exact comparison: find("") matches at position 0 of every string, so
        // an unexpected refusal would pass the search below.
        if (c.says.empty()) {
            EXPECT_EQ(said, "") << c.set << ":" << c.level;
        } else {
            EXPECT_NE(said.find(c.says), std::string::npos) << c.set << ":" << c.level << " said " << said;
        }
    }
    EXPECT_NE(BattleLaunch::checkStart(XmlCache(), 1, 0).find("no chapter set"), std::string::npos);
}

}  // namespace
