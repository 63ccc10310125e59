// SPDX-License-Identifier: MIT
#include "challenge/ChallegeBattle.h"

#include <cstdio>  // Required for: snprintf()

#include "challenge/ChallegeResult.h"
#include "challenge/ChallengeRules.h"
#include "kit/CreateFunc.h"
#include "kit/MainControl.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

GameScene* ChallegeBattle::createScene(SceneId id) { return createEndlessScene<ChallegeBattle>(id, "challenge"); }

ChallegeBattle* ChallegeBattle::create() { return createGameNode<ChallegeBattle>(); }

ChallegeBattle::~ChallegeBattle() = default;

void ChallegeBattle::createBar() {
    m_timerBar = addTimerBar(ChallengeRules::kRunTime, TIME_BAR_SINGLE, ScreenUtil::halfWidth);
}

void ChallegeBattle::addProps() {
    addPropsTime();
    // The record as the run found it; the stored one rises with the score during the run.
    m_startRecord = DataManager::getInstance()->getRecord();
    const eng::Color4B noOutline(0, 0, 0, 0);
    if (eng::Sprite* top = UiHelp::addImage("res/battle/challege_battle_top.png", this, eng::Vec2(910, 699), true)) {
        const float w = top->getContentSize().width;
        eng::Label* caption = UiHelp::createLabel(UI_TEXT[kTextBest], eng::Vec2(w / 2, 58), top, noOutline,
                                                  FontConfig{"", 18}, false, -1);
        if (caption) caption->setTextColor(eng::Color4B(255, 255, 255, 255));
        char text[16];
        std::snprintf(text, sizeof text, "%d", m_startRecord);
        m_recordLabel = UiHelp::createLabel(text, eng::Vec2(w / 2, 22), top, noOutline, FontConfig{"", 22}, false, -1);
        if (m_recordLabel) m_recordLabel->setTextColor(eng::Color4B(78, 78, 78, 255));
    }
    eng::Sprite* cur = UiHelp::addImage("res/battle/challege_battle_cur.png", this, eng::Vec2(720, 699), true);
    if (!cur) return;
    const float h2 = cur->getContentSize().height;
    for (int i = 3; i >= 0; --i) {
        m_digitLabels[i] = UiHelp::createLabel("0", eng::Vec2(static_cast<float>((3 - i) * 55 + 32), h2 / 2), cur,
                                               eng::Color4B(160, 112, 41, 255), FontConfig{"", 40}, false, 2);
    }
}

void ChallegeBattle::setCurNum(int n) {
    for (int place = 0; place < 4; ++place) setLabelNumber(m_digitLabels[place], ChallengeRules::scoreDigit(n, place));
}

void ChallegeBattle::chooseSucc(DifPointData point, bool isRight) {
    BattleLayer::chooseSucc(point, isRight);
    ++m_score;
    DataManager::getInstance()->setRecord(m_score);  // written at once when it beats the record
    setCurNum(m_score);
}

void ChallegeBattle::checkIsFinish() {
    // The clock ran out while the pair's last ring closed: the run is over.
    if (!m_points.empty() || m_runOver) return;
    finishBarFilling();  // a clock prop's time counts before the bonus
    stopBattle();
    resetMasterWithAction();
    const float left = m_timerBar ? m_timerBar->getCurTime() : 0;
    m_targetTime = ChallengeRules::refillTarget(left, m_timerBar ? m_timerBar->getAllTime() : ChallengeRules::kRunTime);
    m_pairRefill = true;
}

void ChallegeBattle::shcOpenBarAction(float dt, float step) {
    const float missing = m_targetTime - (m_timerBar ? m_timerBar->getCurTime() : 0);
    if (missing <= 0) m_pairRefill = false;  // this tick ends the filling
    // A pair gives back its 4.7 s, not a whole filling step more; a clock prop's filling
    // keeps its last step as it is.
    if (m_pairRefill && missing > 0 && missing < step) step = missing;
    BattleLayer::shcOpenBarAction(dt, step);
}

void ChallegeBattle::downBarEnd() {
    m_runOver = true;
    if (ChallegeResult* dialog =
            ChallegeResult::create([this](DialogCode code) { clickButtonBack(code); }, m_score, m_startRecord)) {
        addChild(dialog, 0, kTagResultDialog);
    }
    MusicManager::getInstance()->playEffect("music/challege_battle_win.mp3");
}

void ChallegeBattle::clickButtonBack(DialogCode code) { BattleLayer::clickButtonBack(code); }

void ChallegeBattle::replayBattle() { MainControl::getInstance()->changeScene(SCENE_CHALLEGE); }

void ChallegeBattle::nextBattle() {
    if (m_timerBar) m_timerBar->setTime(0, false);
    removePictures();
    setData();
    setLabelNumber(m_findNumLabel, 0);
    createGo();
}
