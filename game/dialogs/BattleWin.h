// The win dialog of the single-player battle: stars, time used, clock props won, and
// share (1001, stays open), main menu (1002) and next level (1003). Its look is the layout
// "res/battle_win.csb".
#pragma once

#include <functional>

#include "engine/Engine.h"
#include "shell/GameLayer.h"

class BattleWin : public GameLayer {
public:
    static constexpr int kCodeShare = 1001;
    static constexpr int kCodeHome = 1002;
    static constexpr int kCodeNext = 1003;
    static constexpr const char* kLayout = "res/battle_win.csb";
    static constexpr const char* kFilledStar = "res/battlewin/batttle_win_star_02.png";

    static BattleWin* create(const std::function<void(int)>& callback, int stars, float usedTime, int clockProps);
    ~BattleWin() override = default;
    virtual bool init(int stars, float usedTime, int clockProps);
    void onBackKey() override;
    void touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    // "12.50‘": two decimals and the game's seconds mark (U+2018).
    static std::string formatUsedTime(float seconds);

    eng::Node* getLayoutRoot() const { return m_root; }
    eng::Sprite* getStar(int i) const { return m_stars[i]; }

protected:
    explicit BattleWin(const std::function<void(int)>& callback);
    using GameLayer::init;

    std::function<void(int)> m_callback;
    eng::Sprite* m_stars[5] = {};  // observed; owned by the layout tree
    eng::Node* m_root = nullptr;   // observed; the layout's root, a child of this dialog
};
