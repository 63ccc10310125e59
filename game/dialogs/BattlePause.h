// SPDX-License-Identifier: MIT
// The pause dialog of every battle: a black screen with continue (1006), retry (1005), home
// (1002) and a music switch that acts inside the dialog. With no half-screen advert to show,
// a placeholder picture (tag 1233) hangs at the left edge.
#pragma once

#include "engine/Engine.h"
#include "ui/DialogCode.h"
#include "ui/GameDialog.h"
#include "ui/UiText.h"

class BattlePause : public GameDialog {
public:
    static constexpr int kTagLogo = 1233;

    static BattlePause* create(const Callback& callback);
    ~BattlePause() override;
    bool init() override;
    void onBackKey() override;
    bool onMusicKey() override;
    void onEnter() override;

    void updateLogo();
    void setLogoHide(bool visible);  // true shows the placeholder
    void buttonClic(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void clickMusic(eng::Ref* sender);

    eng::MenuItemSprite* getMusicItem() const { return m_musicItem; }

protected:
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
    explicit BattlePause(const Callback& callback);
    eng::ui::Button* addCaptionButton(eng::Node* panel, const eng::Vec2& pos, Caption caption, DialogCode code);
    void showMusicState(bool on);

    eng::MenuItemSprite* m_musicItem = nullptr;  // observed; owned by the dialog's menu
};
