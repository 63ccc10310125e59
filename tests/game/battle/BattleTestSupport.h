// SPDX-License-Identifier: MIT
// A single-player battle on the fixture content, driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include "battle/BattleLayer.h"
#include "data/XmlCache.h"
#include "game/battle/BattleFixture.h"
#include "kit/GameScene.h"
#include "kit/MainControl.h"
#include "state/DataManager.h"

// MainControl only observes the scene it switched to; a director reset would leave it
// pointing at a freed scene for the tests that follow. Keep the last one alive instead
// (each test here switches to a scene of its own first, so the pointer is valid).
inline void keepCurrentScene() {
    static eng::RefPtr<GameScene> kept;
    kept = MainControl::getInstance()->getCurScene();
}

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle_fixture::setUpView(1334, 750);
        battle_fixture::install();
        for (int level = 0; level < battle_fixture::kLevels; ++level) {
            battle_fixture::setPoints(level, battle_fixture::kFivePoints);
        }
    }
    void TearDown() override {
        keepCurrentScene();
        eng::Director::getInstance()->reset();
    }

    SunModel* set() const { return XmlCache::instance()->sunModelMap.at(battle_fixture::kSetId); }

    // The scene switch the chooser makes, then its set and level.
    BattleLayer* startBattle(int level = 0) {
        MainControl::getInstance()->changeScene(SCENE_BATTLE);
        GameScene* scene = MainControl::getInstance()->getCurScene();
        battle = dynamic_cast<BattleLayer*>(scene->getLayer());
        if (battle) battle->setSunData(set(), level);
        return battle;
    }
    // Steps until the countdown runs; the frames it took.
    int runToCountdown(int limit = 200) {
        int frames = 0;
        while (!battle->isBattleRunning() && frames < limit) {
            battle_fixture::step(1);
            ++frames;
        }
        return frames;
    }
    eng::Vec2 onPicture(eng::Sprite* picture, float x, float y) const {
        return picture->convertToWorldSpace(eng::Vec2(x, y));
    }
    eng::Vec2 centreOf(const DifPointData& p, bool right = false) const {
        return onPicture(right ? battle->getRightImg() : battle->getLeftImg(), float(p.x), float(p.y));
    }
    // Every difference found, then the rings closed.
    void findAll() {
        while (!battle->getPoints().empty()) battle_fixture::tap(centreOf(battle->getPoints().front()));
    }
    eng::Vec2 buttonCentre(eng::Node* button) const {
        const eng::Size s = button->getContentSize();
        return button->convertToWorldSpace(eng::Vec2(s.width / 2, s.height / 2));
    }
    float timeLeft() const { return battle->getTimerBar()->getCurTime(); }

    BattleLayer* battle = nullptr;  // observed; owned by the running scene
};
