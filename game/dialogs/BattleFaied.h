// SPDX-License-Identifier: MIT
// The fail dialog of the single-player battle: main menu (1002), play again (1005), and
// continue with a clock prop (1004), grey and dead when the player owns none; and "show me
// what I missed" (1009), after which the dialog only hides: the battle shows it again when
// the missed differences have been shown. Its frame is the layout "res/battle_faied.csb".
#pragma once

#include "engine/Engine.h"
#include "ui/DialogCode.h"
#include "ui/GameDialog.h"

class MButton;

class BattleFaied : public GameDialog {
public:
    static constexpr const char* kLayout = "res/battle_faied.csb";

    static BattleFaied* create(const Callback& callback);
    ~BattleFaied() override = default;
    bool init() override;
    void onBackKey() override;
    void touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    MButton* getContinueButton() const { return m_continue; }
    eng::ui::Widget* getShowMissedButton() const { return m_showMissed; }

protected:
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
    explicit BattleFaied(const Callback& callback);
    void addContinueButton();

    MButton* m_continue = nullptr;            // observed; a child of the layout root
    eng::ui::Widget* m_showMissed = nullptr;  // observed; the layout's Button_3
};
