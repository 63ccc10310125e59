// The desktop's own keys: M switches the music as the menus' switch does, saved alike.
#include "DesktopApp.h"

#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "game/state/SaveDirFixture.h"
#include "state/MusicManager.h"

namespace {

class DesktopKeysTest : public StateSceneTest {};

TEST_F(DesktopKeysTest, MSwitchesTheMusicAndSavesTheSwitch) {
    DesktopApp::installKeys();
    MusicManager* music = MusicManager::getInstance();
    music->setIsPlay(true);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();

    dispatcher->dispatchKeyPressed(eng::KeyCode::M);
    EXPECT_FALSE(music->getIsPlay());
    EXPECT_FALSE(MusicManager().getIsPlay()) << "a fresh manager reads the saved switch";
    EXPECT_EQ(music->getBgAudioId(), -1);

    dispatcher->dispatchKeyPressed(eng::KeyCode::BACK);  // not the desktop's key
    EXPECT_FALSE(music->getIsPlay());
    dispatcher->dispatchKeyPressed(eng::KeyCode::M);
    EXPECT_TRUE(music->getIsPlay());
    EXPECT_TRUE(MusicManager().getIsPlay());
}

}  // namespace
