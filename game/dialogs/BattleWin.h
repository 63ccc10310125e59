// SPDX-License-Identifier: MIT
// The win dialog of the single-player battle: stars, time used, clock props won, and
// share (1001, stays open), main menu (1002) and next level (1003). Its look is the layout
// "res/battle_win.csb".
#pragma once

#include "engine/Engine.h"
#include "ui/DialogCode.h"
#include "ui/GameDialog.h"

class BattleWin : public GameDialog {
public:
    static constexpr const char* kLayout = "res/battle_win.csb";
    static constexpr const char* kFilledStar = "res/battlewin/batttle_win_star_02.png";
    // A relaxed win: no stars and no time are shown.
    static constexpr int kNoStars = -1;

    static BattleWin* create(const Callback& callback, int stars, float usedTime, int clockProps);
    ~BattleWin() override = default;
    virtual bool init(int stars, float usedTime, int clockProps);
    void onBackKey() override;
    void touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    // "12.50‘": two decimals and the game's seconds mark (U+2018), in both languages.
    static std::string formatUsedTime(float seconds);

    eng::Sprite* getStar(int i) const { return m_stars[i]; }

protected:
    explicit BattleWin(const Callback& callback);
    using GameDialog::init;

    eng::Sprite* m_stars[5] = {};  // observed; owned by the layout tree
};
