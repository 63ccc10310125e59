// SPDX-License-Identifier: MIT
// The challenge battle (scene 4): an endless run of random picture pairs against one 300 s
// clock. Every find scores a point and raises the stored record at once; a finished pair
// gives 4.7 s back; the run ends in the result dialog when the clock is empty. Everything
// else (opening, curtains, hit test, misses, props, pause) is the single-player battle's.
#pragma once

#include "battle/EndlessBattle.h"

class ChallegeBattle : public EndlessBattle {
public:
    static constexpr int kTagResultDialog = 10000102;

    // Null, with a log line, when the content holds no chapter: there is nothing to play,
    // and the scene switch then keeps the screen it came from.
    static GameScene* createScene(SceneId id);
    static ChallegeBattle* create();
    ~ChallegeBattle() override;

    void chooseSucc(DifPointData point, bool isRight) override;
    void addProps() override;
    void checkIsFinish() override;
    void nextBattle() override;
    void replayBattle() override;
    void shcOpenBarAction(float dt, float step) override;
    void createBar() override;
    void downBarEnd() override;

    void setCurNum(int n);                  // the four digit labels
    void clickButtonBack(DialogCode code);  // the result dialog's callback

    // --- read-only views for the autoplay bot and tests
    int getScore() const { return m_score; }
    int getStartRecord() const { return m_startRecord; }
    eng::Label* getRecordLabel() const { return m_recordLabel; }
    eng::Label* getDigitLabel(int place) const { return m_digitLabels[place]; }

protected:
    ChallegeBattle() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
    eng::Node* revealDialog() const override { return getChildByTag(kTagResultDialog); }

    int m_score = 0;
    int m_startRecord = 0;                // the record as the run found it: a higher score is a new record
    bool m_runOver = false;               // the result dialog is open: no further pair starts under it
    bool m_pairRefill = false;            // the bar refills after a pair: to its target exactly
    eng::Label* m_recordLabel = nullptr;  // observed; owned by the record panel
    eng::Label* m_digitLabels[4] = {};    // ones, tens, hundreds, thousands; observed
};
