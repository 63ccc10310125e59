// SPDX-License-Identifier: MIT
#include "menus/AndroidScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/XmlCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "game/state/SaveDirFixture.h"
#include "rewards/OnLineManager.h"
#include "state/MusicManager.h"

namespace {

double gameTime() { return eng::Director::getInstance()->getGameTime(); }

// Named for the threads: the splash starts the content load and the online countdown.
class AndroidScreenThreadTest : public StateSceneTest {
protected:
    void SetUp() override {
        StateSceneTest::SetUp();
        // No countdown of an earlier test may still be asleep when the splash starts one.
        OnLineManager::getInstance()->setNum(0);
        for (int i = 0; i < 400 && OnLineManager::getLiveThreads() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(OnLineManager::getLiveThreads(), 0);
        eng::AudioEngine::setBackend(eng::AudioEngine::Backend::SILENT);
        dir.writeSound("music/welcom_bg.mp3");
    }
    void TearDown() override {
        Singleton<XmlCache>::instance()->joinThread();
        OnLineManager::getInstance()->setNum(0);
        eng::AudioEngine::stopAll();
        StateSceneTest::TearDown();
    }
};

TEST_F(AndroidScreenThreadTest, ServicesStartAfterAFewHundredthsAndTheMenuFollows1Point5SecondsLater) {
    // The fixture handed the splash to the engine; its timed sequence starts with the next frame.
    const double start = gameTime();
    ASSERT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_SPLASH);
    ASSERT_EQ(OnLineManager::getInstance()->getNum(), 0);

    double servicesAt = -1, menuAt = -1;
    for (int frame = 0; frame < 80 && menuAt < 0; ++frame) {
        qbtest::stepFrames(1);
        if (servicesAt < 0 && OnLineManager::getInstance()->getNum() > 0) {
            servicesAt = gameTime() - start;
            // The 180 s countdown starts at the splash, not at the menu.
            EXPECT_EQ(OnLineManager::getInstance()->getCurNum(), 180);
            EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_SPLASH);
        }
        if (MainControl::getInstance()->getCurSceneId() == SCENE_WELCOM) menuAt = gameTime() - start;
    }
    EXPECT_GE(servicesAt, 0.05);
    EXPECT_LT(servicesAt, 0.05 + qbtest::kFrameDt + 1e-6);
    EXPECT_GE(menuAt, 1.55);
    EXPECT_LT(menuAt, 1.55 + qbtest::kFrameDt + 1e-6);
    EXPECT_EQ(OnLineManager::getLiveThreads(), 1);

    // The menu music starts with the switch, when sound is on.
    MusicManager* music = MusicManager::getInstance();
    if (music->getIsPlay()) {
        EXPECT_EQ(eng::AudioEngine::getFile(music->getBgAudioId()), "music/welcom_bg.mp3");
    }
}

}  // namespace
