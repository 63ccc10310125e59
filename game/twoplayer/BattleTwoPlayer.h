// The result dialog of a two-player match: both scores and a banner naming the winner (or a
// draw), with share (1001, stays open), main menu (1002) and play again (1008). Its panel is
// the layout "res/battle_two_player.csb"; the play-again button is added by code.
#pragma once

#include <functional>

#include "engine/Engine.h"
#include "shell/GameLayer.h"
#include "ui/MButton.h"

class BattleTwoPlayer : public GameLayer {
public:
    static constexpr int kCodeShare = 1001;
    static constexpr int kCodeHome = 1002;
    static constexpr int kCodeAgain = 1008;
    static constexpr const char* kLayout = "res/battle_two_player.csb";

    // result: 1 player 1 won, 2 player 2 won, 3 a draw.
    static BattleTwoPlayer* create(const std::function<void(int)>& callback, int result, int player1Score,
                                   int player2Score);
    ~BattleTwoPlayer() override = default;
    virtual bool init(int result, int player1Score, int player2Score);
    void touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    // The banner's picture for a result; null keeps the layout's own (player 1 wins).
    static const char* bannerFor(int result);

    eng::Node* getLayoutRoot() const { return m_root; }
    MButton* getReplayButton() const { return m_replay; }

protected:
    explicit BattleTwoPlayer(const std::function<void(int)>& callback);
    using GameLayer::init;

    std::function<void(int)> m_callback;
    eng::Node* m_root = nullptr;  // observed; the layout's root, a child of this dialog
    MButton* m_replay = nullptr;  // observed; owned by the layout root
};
