// SPDX-License-Identifier: MIT
// The result dialog of a two-player match: both scores and a banner naming the winner (or a
// draw), with share (1001, stays open), main menu (1002) and play again (1008). Its panel is
// the layout "res/battle_two_player.csb"; the play-again button is added by code.
#pragma once

#include "engine/Engine.h"
#include "ui/DialogCode.h"
#include "ui/GameDialog.h"
#include "ui/MButton.h"

class BattleTwoPlayer : public GameDialog {
public:
    static constexpr const char* kLayout = "res/battle_two_player.csb";

    // result: 1 player 1 won, 2 player 2 won, 3 a draw.
    static BattleTwoPlayer* create(const Callback& callback, int result, int player1Score, int player2Score);
    ~BattleTwoPlayer() override = default;
    virtual bool init(int result, int player1Score, int player2Score);
    void touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // Back plays again, as the win dialog's back goes on.
    void onBackKey() override;

    // The banner's picture for a result (anything but 2 and 3: player 1 wins), in the
    // caption language.
    static const char* bannerFor(int result);

    MButton* getReplayButton() const { return m_replay; }

protected:
    explicit BattleTwoPlayer(const Callback& callback);
    using GameDialog::init;

    MButton* m_replay = nullptr;  // observed; owned by the layout root
};
