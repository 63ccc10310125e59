// SPDX-License-Identifier: MIT
// The two-player battle (scene 5): two people on one screen, player 1 on the left picture
// and player 2 on the right, each with a 240 s clock of their own. Both look for the same
// differences: the first to tap one scores it and it is gone for both; a wrong tap costs
// only the tapper time. Finished pairs are followed by random new ones; the match ends
// when both clocks are empty. Every finger is a touch of its own, so both play at once.
#pragma once

#include "battle/EndlessBattle.h"

class TwoPlayerBattle : public EndlessBattle {
public:
    static constexpr int kTagResultDialog = 10000103;

    // Null, with a log line, when the content holds no chapter (the screen stays).
    static GameScene* createScene(SceneId id);
    static TwoPlayerBattle* create();
    ~TwoPlayerBattle() override;
    // Two players' fingers on one screen are never a pinch.
    bool zoomAllowed() const override { return false; }

    void chooseSucc(DifPointData point, bool isRight) override;
    void addMaster() override;
    void addProps() override;
    void openBarAction() override;
    void chooseFaied(bool isRight, eng::Vec2 pos) override;
    void checkIsFinish() override;
    void replayBattle() override;
    void pauseGame() override;
    void createBar() override;
    void downBarEnd() override;
    // Upright: face to face, each player's picture, clock and score at their own edge.
    void layOutPortrait() override;

    using BattleLayer::shcOpenBarAction;
    void shcOpenBarAction(float dt, float step1, float step2);
    void downTime(float dt);            // both clocks, every 0.25 s
    void clickButton(DialogCode code);  // the result dialog's callback
    void updateText();
    void runChooseSuc(eng::Node* mark);

    // --- read-only views for the autoplay bot and tests
    int getPlayer1Score() const { return m_player1Score; }
    int getPlayer2Score() const { return m_player2Score; }
    TimerBar* getPlayer2Bar() const { return m_player2Bar; }
    float getPlayer2Target() const { return m_player2Target; }
    eng::Label* getPlayer1Label() const { return m_player1Label; }
    eng::Label* getPlayer2Label() const { return m_player2Label; }
    // The clock of the player on that side: player 1 left, player 2 right.
    TimerBar* barOf(bool isRight) const { return isRight ? m_player2Bar : m_timerBar; }

protected:
    TwoPlayerBattle() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);

    void scheduleCountdown() override;
    void placeScores(const eng::Rect& stackArea, const StackedPictures& s);
    // The battle's gesture hands over every finger's tap: with zoom off each lift is a tap of
    // its own, whatever the other fingers do. The screen's half it lands on names the player.
    void judgeTap(const eng::Vec2& location) override;

    eng::Label* m_player1Label = nullptr;  // observed; owned by player 1's panel
    eng::Label* m_player2Label = nullptr;  // observed; owned by player 2's panel
    int m_player1Score = 0;
    int m_player2Score = 0;
    TimerBar* m_player2Bar = nullptr;  // observed; a child of the layer
    float m_player2Target = 0;
    bool m_matchOver = false;  // the result dialog is open: no further pair starts under it
};
