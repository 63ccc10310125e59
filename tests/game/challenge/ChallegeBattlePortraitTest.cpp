// SPDX-License-Identifier: MIT
// The challenge in an upright frame: the pictures stacked, both the right way up, and a
// find counts on either.
#include <gtest/gtest.h>

#include "challenge/ChallegeBattle.h"
#include "game/challenge/EndlessModeFixture.h"
#include "kit/Arrangement.h"

namespace {

class ChallegeBattlePortraitTest : public EndlessModeTest {
protected:
    void SetUp() override {
        EndlessModeTest::SetUp();
        battle_fixture::setUpView(750, 1334);
        battle_fixture::install();
    }
    void TearDown() override {
        EndlessModeTest::TearDown();
        battle_fixture::setUpView(1334, 750);
    }
    static float worldY(eng::Node* node) {
        const eng::Size s = node->getContentSize();
        return node->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2)).y;
    }
};

TEST_F(ChallegeBattlePortraitTest, TheChallengeStacksItsPicturesAndCountsAFindOnEither) {
    ASSERT_NE(start<ChallegeBattle>(SCENE_CHALLEGE), nullptr);
    ASSERT_GE(runToCountdown(), 0);
    EXPECT_GT(worldY(battle->getLeftImg()), worldY(battle->getRightImg()));
    ASSERT_TRUE(Arrangement::isPortrait());
    for (eng::Sprite* picture : {battle->getLeftImg(), battle->getRightImg()}) {
        EXPECT_FLOAT_EQ(picture->getParent()->getParent()->getRotation(), 0);  // one player: the right way up
    }
    findOne(true);
    findOne(false);
    EXPECT_EQ(battle->getFindNum(), 2);
}

}  // namespace
