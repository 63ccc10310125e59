// SPDX-License-Identifier: MIT
// The main menu (scene 1): single player, challenge and two players; more games (a web
// page), share, the music switch, the treasure chest with its red dot that opens the
// reward dialog, and the prop counters. Planes and clouds drift behind the logo and the
// buttons.
#pragma once

#include "engine/nodes/DrawNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "kit/GameLayer.h"
#include "kit/GameScene.h"
#include "menus/PropCounters.h"

class WelcomLayer : public GameLayer {
public:
    // Button tags.
    static constexpr int kSingleTag = 0;
    static constexpr int kChallengeTag = 1;
    static constexpr int kTwoPlayerTag = 2;
    static constexpr int kMoreGamesTag = 3;
    static constexpr int kShareTag = 4;
    static constexpr int kChestTag = 5;
    static constexpr int kDailyTag = 6;
    static constexpr int kSettingsTag = 7;  // the gear, top, between the title and the chest
    static constexpr int kMoreCaptionTag = 100;
    static constexpr int kLogoTag = 101;
    // OnLineManager's count once the menu has handled a countdown's end.
    static constexpr int kOnlineHandled = -100;
    static constexpr float kWatchInterval = 0.5f;
    static constexpr const char* kWatchKey = "welcom_online_watch";
    static constexpr const char* kSheet = "res/welcom/welcom_png.plist";
    static constexpr const char* kSheetTexture = "res/welcom/welcom_png.pvr.ccz";

    static GameScene* createScene(SceneId id);
    static WelcomLayer* create();
    ~WelcomLayer() override;
    bool init() override;
    void onEnter() override;
    // Back on the main menu leaves the game.
    void onBackKey() override;
    // The music key works the menu's switch, so its look follows, under a dialog too.
    bool onMusicKey() override;

    void createPlane();
    void addLogo();
    void addProps();
    void updatePropsLable();
    void createItem();
    void buttonClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void clickMusic(eng::Ref* sender);
    void setRedVisiable(bool visible);
    void showWebView();
    void openGift();
    void openSettings();
    // Escape on the menu asks before the game ends.
    void askQuit();
    // The online-reward watcher: lights the red dot once when a countdown has run out.
    void fortest(float dt);

    eng::MenuItemSprite* getMusicItem() const { return musicItem; }
    eng::DrawNode* getRedDot() const { return redDot; }
    const PropCounters& getCounters() const { return counters; }

protected:
    WelcomLayer();
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);

private:
    void showMusicState(bool on);

    eng::MenuItemSprite* musicItem = nullptr;  // observed; owned by the scene graph
    PropCounters counters;
    eng::DrawNode* redDot = nullptr;
};
