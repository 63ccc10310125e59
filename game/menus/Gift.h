// SPDX-License-Identifier: MIT
// The reward dialog over the main menu: four rows (video, share, login, online time), each
// with its count for today, its prize box and a button whose look follows World's
// counters and the online countdown. A granted prop floats up as a short notice.
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Text.h"
#include "rewards/ShareControlData.h"
#include "ui/GameDialog.h"
#include "ui/UiText.h"

class Gift : public GameDialog {
public:
    // Its tag as a child of the main menu: how the menu tells that it is open.
    static constexpr int kTag = 100231;
    // Button tags, the same numbers as World::updateUiByType's row types.
    static constexpr int kVideoTag = 0;
    static constexpr int kShareTag = 1;
    static constexpr int kLoginTag = 2;
    static constexpr int kOnlineTag = 3;
    static constexpr int kOnlineRestart = 180;  // seconds until the next online reward
    static constexpr int kNoticeZ = 1001;
    static constexpr float kTickInterval = 1.0f;
    static constexpr float kOrFontSize = 24;
    static constexpr const char* kTickKey = "gift_online_tick";
    static constexpr const char* kLayout = "res/reward.csb";
    static constexpr const char* kSheet = "res/reward/rewad.plist";
    static constexpr const char* kSheetTexture = "res/reward/rewad.png";
    static constexpr const char* kButtonNormal = "reward_btn_1.png";
    static constexpr const char* kButtonPressed = "reward_btn_2.png";
    static constexpr const char* kButtonReady = "reward_btn_3.png";

    static Gift* create();
    ~Gift() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Back closes the dialog, as its close button does.
    void onBackKey() override;

    void updateNumText(eng::Node* box, int magnifiers, int clocks);
    void updateVideoButton();
    void updateShareButton();
    void updateLoginButton();
    // One of the three above, by World::updateUiByType's row type.
    void refreshRow(int type);
    void setMenuItemRecive(eng::MenuItemSprite* button, eng::Label* caption);
    void setMenuItemOther(eng::MenuItemSprite* button, eng::Label* caption, const std::string& text);
    // The callback of the four reward buttons, by the sender's tag.
    void clickMusic(eng::Ref* sender);
    // The close button; the dialog leaves the menu once the touch has been handled.
    void buttonClic(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void getOnLineGift();
    // kind 1 clock props, 2 magnifiers, -1 nothing granted (no notice).
    void showGiftAction(int kind, int amount);
    // Static: the notice may outlive the dialog.
    static void removeSpr(eng::Node* sprite);
    void updateDownOnLineLable();
    void fortest(float dt);

    // "%02d:%02d" of whole minutes and seconds.
    static std::string formatCountdown(int seconds);

    eng::MenuItemSprite* getButton(int tag) const { return rows[tag].button; }
    eng::Label* getCaption(int tag) const { return rows[tag].caption; }
    eng::ui::Text* getCountText(int tag) const { return rows[tag].count; }
    int getSecondsLeft() const { return secondsLeft; }

protected:
    Gift();
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);

private:
    struct Row {
        eng::ui::Text* count = nullptr;  // observed; owned by the layout tree
        eng::MenuItemSprite* button = nullptr;
        eng::Label* caption = nullptr;
    };
    void buildRow(eng::Node* root, int tag);
    void addOr(eng::Node* box);
    int updateRow(int tag, const ShareControlData& data, int limit, bool ready, Caption notReadyCaption);
    // Starts (or restarts) the dialog's own one-second countdown from secondsLeft.
    void startTick();
    void showOnlineReady();

    Row rows[4];
    Connection rowsChanged;  // live while the dialog is open
    int secondsLeft = 0;     // the dialog's copy of the online countdown
};
