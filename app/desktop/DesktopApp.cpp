// SPDX-License-Identifier: MIT
#include "DesktopApp.h"

#include <memory>

#include "BattleLaunch.h"
#include "Clipboard.h"
#include "DesktopShareSdk.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "kit/GameLayer.h"
#include "kit/GameScene.h"
#include "kit/MainControl.h"
#include "platform/ShareSdk.h"
#include "shell/BackKey.h"
#include "state/MusicManager.h"
#include "ui/LanguageFile.h"

// Wraps the shared start-up with what the desktop adds. The clipboard and share layer go in before
// the base class starts the game; the keys and the launch hook follow only if that succeeded. The
// key listener acts on L and M alone, and offers M to the layers on show before changing the music
// itself.
bool DesktopApp::applicationDidFinishLaunching() {
    // Before the game starts: the splash registers the share layer it finds installed.
    installDesktopClipboard();
    setShareSdk(std::make_unique<DesktopShareSdk>());
    if (!AppDelegate::applicationDidFinishLaunching()) return false;
    installKeys();
    BattleLaunch::install();
    return true;
}

void DesktopApp::installKeys() {
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyPressed = [](eng::KeyCode key, eng::Event*) {
        if (key == eng::KeyCode::L) {
            language_file::toggle();
            return;
        }
        if (key != eng::KeyCode::M) return;
        GameLayer* top = BackKey::target();
        if (top && top->onMusicKey()) return;
        // A dialog without a switch of its own: the screen under it may show one.
        GameScene* scene = MainControl::getInstance()->getCurScene();
        // Null when there is no scene or its layer is no GameLayer. The comparison with top keeps
        // the same layer from being asked twice.
        auto* screen = scene ? dynamic_cast<GameLayer*>(scene->getLayer()) : nullptr;
        if (screen && screen != top && screen->onMusicKey()) return;
        MusicManager* music = MusicManager::getInstance();
        // Reached only when neither layer took the key, so the setting is flipped exactly once per
        // press.
        music->setIsPlay(!music->getIsPlay());
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
}
