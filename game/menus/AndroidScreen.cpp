// SPDX-License-Identifier: MIT
#include "menus/AndroidScreen.h"

#include <cstdlib>  // Required for: srand48()

#include "data/XmlCache.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/nodes/Sprite.h"
#include "kit/CreateFunc.h"
#include "kit/MainControl.h"
#include "platform/ShareManager.h"
#include "rewards/OnLineManager.h"
#include "rewards/World.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"

// Shows the splash picture while one timed sequence on the layer first starts the services and
// then switches to the main menu. Creation runs through the shared helpers, which call init; from
// there the sequence drives addData and goChangeScene without any input from the player.
GameScene* AndroidScreen::createScene(SceneId id) { return createGameScene<AndroidScreen>(id); }

AndroidScreen* AndroidScreen::create() { return createGameNode<AndroidScreen>(); }

AndroidScreen::~AndroidScreen() = default;

bool AndroidScreen::init() {
    if (!GameLayer::init()) return false;
    // Before any other screen reads the scales.
    ScreenUtil::init();
    eng::Sprite* picture =
        UiHelp::addImage("Default.jpg", this, eng::Vec2(ScreenUtil::halfWidth, ScreenUtil::halfHeight), false, 0);
    // The picture is optional: without it the sequence below still runs and the game reaches the
    // menu.
    if (picture) picture->setScale(ScreenUtil::coverScale());
    // The sequence belongs to this layer, which is also what both callbacks capture.
    runAction(eng::Sequence::create(eng::DelayTime::create(kServicesDelay),
                                    eng::CallFunc::create([this] { addData(); }), eng::DelayTime::create(kMenuDelay),
                                    eng::CallFunc::create([this] { goChangeScene(); })));
    return true;
}

void AndroidScreen::addData() {
    DataManager::startLoading(*Singleton<XmlCache>::instance());
    ShareManager::getInstance()->initPlatformConfig();
    // Seeds the generator behind lrand48, which the chooser draws on for its UFO, so this has to
    // come before the menu opens.
    srand48(static_cast<long>(eng::sys::now()));
    OnLineManager::getInstance()->startThread(180);
    Singleton<World>::instance()->checkLoginReward();
}

void AndroidScreen::goChangeScene() {
    // The menu scene is built inside this call, so its set-up has run before the music is
    // requested. Nothing afterwards uses a member of this layer.
    MainControl::getInstance()->changeScene(SCENE_WELCOM);
    MusicManager::getInstance()->playBackGround("music/welcom_bg.mp3");
}
