// The fail dialog of the single-player battle: main menu (1002), play again (1005), and
// continue with a clock prop (1004), grey and dead when the player owns none; and "show me
// what I missed" (1009), after which the dialog only hides: the battle shows it again when
// the missed differences have been shown. Its frame is the layout "res/battle_faied.csb".
#pragma once

#include <functional>

#include "engine/Engine.h"
#include "shell/GameLayer.h"

class MButton;

class BattleFaied : public GameLayer {
public:
    static constexpr int kCodeHome = 1002;
    static constexpr int kCodeContinue = 1004;
    static constexpr int kCodeReplay = 1005;
    static constexpr int kCodeShowMissed = 1009;
    static constexpr const char* kLayout = "res/battle_faied.csb";

    static BattleFaied* create(const std::function<void(int)>& callback);
    ~BattleFaied() override = default;
    bool init() override;
    void touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    eng::Node* getLayoutRoot() const { return m_root; }
    MButton* getContinueButton() const { return m_continue; }
    eng::ui::Widget* getShowMissedButton() const { return m_showMissed; }

protected:
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
    explicit BattleFaied(const std::function<void(int)>& callback);
    void addContinueButton();

    std::function<void(int)> m_callback;
    eng::Node* m_root = nullptr;      // observed; the layout's root, a child of this dialog
    MButton* m_continue = nullptr;    // observed; a child of the layout root
    eng::ui::Widget* m_showMissed = nullptr;  // observed; the layout's Button_3
};
