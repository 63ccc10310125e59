// SPDX-License-Identifier: MIT
#include "twoplayer/TwoPlayerBattle.h"

#include <cstddef>

#include "battle/BattleTimers.h"
#include "battle/HitTest.h"
#include "dialogs/BattlePause.h"
#include "kit/CreateFunc.h"
#include "kit/MainControl.h"
#include "state/MusicManager.h"
#include "twoplayer/BattleTwoPlayer.h"
#include "twoplayer/TwoPlayerRules.h"
#include "ui/NodeAction.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

namespace {

// Runs a match in which two players share the pictures and the list of differences but have
// separate clocks and scores. openBarAction fills both clocks, and only then does the countdown
// start; each tap goes to the player whose picture it hit and leads to chooseSucc or chooseFaied.
// When the list is empty, checkIsFinish keeps what each clock has left as its target for the next
// pair, and downTime ends the match once both clocks are empty. Player 1 uses the inherited
// m_timerBar and m_targetTime, player 2 the members this class adds.
constexpr float kCountdownStep = 0.25f;
constexpr float kBarOffset = 10;  // each bar's distance from the middle of the screen
const eng::Color3B kFinishedTip(22, 123, 215);

// The pictures that mark a find, chosen by who found it and not by the picture they are drawn on.
struct PlayerLook {
    const char* ring;
    const char* mark;
};
const PlayerLook kPlayer1Look{"res/battle/battle_succ.png", "res/twoplayer/tow_battle_1p_text.png"};
const PlayerLook kPlayer2Look{"res/twoplayer/two_battle_2p_rond.png", "res/twoplayer/tow_battle_2p_text.png"};

}  // namespace

GameScene* TwoPlayerBattle::createScene(SceneId id) { return createEndlessScene<TwoPlayerBattle>(id, "two-player"); }

TwoPlayerBattle* TwoPlayerBattle::create() { return createGameNode<TwoPlayerBattle>(); }

TwoPlayerBattle::~TwoPlayerBattle() = default;

// ---------------------------------------------------------------------------------------
// set-up: two clocks, two curtains, two score panels

void TwoPlayerBattle::createBar() {
    // In the gap between the pictures, which stands at the middle of any screen (657 and 677
    // of the 1334 design width).
    m_timerBar = addTimerBar(TwoPlayerRules::kMatchTime, TIME_BAR_TWO_LEFT, ScreenUtil::halfWidth - kBarOffset);
    m_player2Bar = addTimerBar(TwoPlayerRules::kMatchTime, TIME_BAR_TWO_RIGHT, ScreenUtil::halfWidth + kBarOffset);
    // Full for the first pair, then overwritten by checkIsFinish. Player 2 needs a separate target
    // because each wrong tap drives the clocks apart.
    m_player2Target = TwoPlayerRules::kMatchTime;
}

void TwoPlayerBattle::addMaster() {
    const struct {
        eng::Sprite* frame;
        const char* picture;
        eng::Sprite** curtain;
    } sides[] = {{m_leftFrame, "res/battle/two_player_1p.jpg", &m_leftMaster},
                 {m_rightFrame, "res/battle/two_player_2p.jpg", &m_rightMaster}};
    for (const auto& side : sides) {
        const eng::Size size = side.frame->getContentSize();
        const eng::Vec2 centre(size.width / 2, size.height / 2);
        eng::Sprite* curtain = UiHelp::addImage(side.picture, side.frame, centre, false, 10, -1);
        // An empty sprite takes the place of a picture that could not be made, so both curtain
        // pointers are set before the left one is measured below.
        if (!curtain) {
            curtain = eng::Sprite::create();
            curtain->setPosition(centre);
            side.frame->addChild(curtain, 10);
        }
        *side.curtain = curtain;
    }
    m_masterSize = m_leftMaster->getContentSize();
}

void TwoPlayerBattle::addProps() {
    const eng::Color4B noOutline(0, 0, 0, 0);
    eng::Sprite* panel1 = UiHelp::addImage("res/challenge/two_win_player_1.png", this, eng::Vec2(820, 699), true);
    eng::Sprite* panel2 = UiHelp::addImage("res/challenge/two_win_player_2.png", this, eng::Vec2(1000, 699), true);
    // Both panels' labels stand at player 1's panel's middle.
    const float w = panel1 ? panel1->getContentSize().width : panel2 ? panel2->getContentSize().width : 0;
    const struct {
        eng::Sprite* panel;
        const char* name;
        eng::Color4B colour;
        eng::Label** score;
    } players[] = {{panel1, "1P", eng::Color4B(56, 62, 182, 255), &m_player1Label},
                   {panel2, "2P", eng::Color4B(187, 43, 72, 255), &m_player2Label}};
    for (const auto& p : players) {
        // Without its panel a player gets no score label and the pointer stays null, which
        // placeScores checks for before it moves the panel.
        if (!p.panel) continue;
        if (eng::Label* name =
                UiHelp::createLabel(p.name, eng::Vec2(w / 2, 42), p.panel, noOutline, FontConfig{"", 14}, false, -1)) {
            name->setTextColor(p.colour);
        }
        *p.score = UiHelp::createLabel("0", eng::Vec2(w / 2, 22), p.panel, noOutline, FontConfig{"", 18}, false, -1);
        if (*p.score) (*p.score)->setTextColor(eng::Color4B(255, 255, 255, 255));
        // The labels are children of the panel, so they grow with it; their positions above are in
        // the panel's unscaled coordinates.
        p.panel->setScale(1.2f);
    }
}

// ---------------------------------------------------------------------------------------
// clocks

void TwoPlayerBattle::openBarAction() {
    // Each step comes from that bar's own target and is captured by value, so it stays the same
    // for the whole fill.
    const float step1 = TwoPlayerRules::barFillStep(m_targetTime);
    const float step2 = TwoPlayerRules::barFillStep(m_player2Target);
    schedule([this, step1, step2](float dt) { shcOpenBarAction(dt, step1, step2); }, battle_timer::kTick,
             battle_timer::kOpenBar);
}

void TwoPlayerBattle::shcOpenBarAction(float /*dt*/, float step1, float step2) {
    if (!m_timerBar || !m_player2Bar) return;
    // Player 1's bar alone decides when the filling ends.
    if (m_timerBar->getCurTime() >= m_targetTime) {
        // The countdown is scheduled only here, so no player loses time while the bars are
        // filling.
        unschedule(battle_timer::kOpenBar);
        m_isRunning = true;
        scheduleCountdown();
        // Takes back any overshoot: with a step of 7 and a target of 240 the bar would stop at
        // 245. Player 2's bar may also be short of its target at this point and jumps to it.
        m_timerBar->setTime(m_targetTime, false);
        m_player2Bar->setTime(m_player2Target, false);
        return;
    }
    m_timerBar->setTime(m_timerBar->getCurTime() + step1, false);
    m_player2Bar->setTime(m_player2Bar->getCurTime() + step2, false);
}

void TwoPlayerBattle::scheduleCountdown() {
    // The step is both the interval and the amount taken off, which keeps the clocks in seconds:
    // 240 s is 960 ticks of 0.25. Changing only one of the two would change their speed.
    schedule([this](float dt) { downTime(dt); }, kCountdownStep, battle_timer::kDownTime);
}

void TwoPlayerBattle::downTime(float /*dt*/) {
    if (!m_timerBar || !m_player2Bar) return;
    m_timerBar->subTime(kCountdownStep, false);
    m_player2Bar->subTime(kCountdownStep, false);
    // One clock above 0 keeps the match going. The empty one is still reduced on every tick, so it
    // is put back to 0 each time.
    if (m_timerBar->getCurTime() > 0 || m_player2Bar->getCurTime() > 0) {
        for (TimerBar* bar : {m_timerBar, m_player2Bar}) {
            if (bar->getCurTime() <= 0) bar->setTime(0, false);
        }
        return;
    }
    stopBattle();
    downBarEnd();
}

// ---------------------------------------------------------------------------------------
// taps

void TwoPlayerBattle::judgeTap(const eng::Vec2& location) {
    bool isRight = false;
    eng::Vec2 p;
    const DifferenceHit hit = pictureHit(location, isRight, p);
    if (hit.kind == DifferenceHit::OUTSIDE) return;

    TimerBar* bar = barOf(isRight);
    // Checked before the hit is judged, so a player whose time is up can neither score nor be
    // charged again while the other plays on.
    if (!bar || bar->getCurTime() <= 0) {
        NodeAction::createAutoMissString(UI_TEXT[isRight ? kTextPlayer2Finished : kTextPlayer1Finished], kFinishedTip);
        return;
    }
    if (hit.kind == DifferenceHit::FOUND) {
        // The point is taken before chooseSucc runs, because checkIsFinish tells a finished pair
        // by m_points being empty.
        chooseSucc(takePoint(hit.index), isRight);  // gone for both players
        MusicManager::getInstance()->playEffect("music/find.mp3");
        return;
    }
    chooseFaied(isRight, p);
    MusicManager::getInstance()->playEffect("music/nofind.wav");
}

void TwoPlayerBattle::chooseSucc(DifPointData point, bool isRight) {
    const PlayerLook& look = isRight ? kPlayer2Look : kPlayer1Look;
    // The conditional names the member itself, not a copy, so the increment lands in the finder's
    // score.
    ++(isRight ? m_player2Score : m_player1Score);
    const eng::Vec2 at(static_cast<float>(point.x), static_cast<float>(point.y));
    // Both pictures mark the find in the finder's colour.
    for (eng::Sprite* picture : {m_leftImg, m_rightImg}) {
        if (!picture) continue;
        addFindRing(picture, point, look.ring);
        if (eng::Sprite* mark = UiHelp::addImage(look.mark, picture, at, false)) runChooseSuc(mark);
    }
    if (m_succMarks.empty()) {
        checkIsFinish();  // nothing to draw: the find counts at once
    } else {
        runFindRings();
    }
    updateText();
}

void TwoPlayerBattle::runChooseSuc(eng::Node* mark) {
    mark->setScale(0.001f);
    mark->runAction(eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.2f), eng::ScaleTo::create(0.3f, 1.0f)));
}

void TwoPlayerBattle::updateText() {
    setLabelNumber(m_player1Label, m_player1Score);
    setLabelNumber(m_player2Label, m_player2Score);
}

void TwoPlayerBattle::chooseFaied(bool isRight, eng::Vec2 pos) {
    // Only the tapper's clock pays: 100 s left becomes 64. Nothing here ends the match when this
    // empties the clock; the next downTime tick finds that out.
    if (TimerBar* bar = barOf(isRight)) bar->subTime(36, true);
    showErrorEffect(pos, !isRight, isRight);
}

// ---------------------------------------------------------------------------------------
// pairs, pause, end

void TwoPlayerBattle::checkIsFinish() {
    // Both clocks ran out while the pair's last ring closed: the match is over.
    if (!m_points.empty() || m_matchOver) return;
    // No bonus: each clock resumes where it stopped.
    m_targetTime = m_timerBar ? m_timerBar->getCurTime() : 0;
    // With 120 s and 45.5 s left, the next pair opens with exactly those targets. A clock that ran
    // out gets 0, so that player stays finished.
    m_player2Target = m_player2Bar ? m_player2Bar->getCurTime() : 0;
    stopBattle();
    resetMasterWithAction();
}

void TwoPlayerBattle::pauseGame() {
    // Less than one step left means the next tick would empty the clock, so a match about to end
    // cannot be paused. A missing bar counts as empty.
    const bool bothEmpty = (!m_timerBar || m_timerBar->getCurTime() < kCountdownStep) &&
                           (!m_player2Bar || m_player2Bar->getCurTime() < kCountdownStep);
    if (bothEmpty) return;
    // The pair's last ring closes: the next pair would open under the pause dialog.
    if (m_points.empty() && !m_succMarks.empty()) return;
    resetMaster();
    m_isRunning = false;
    // Both clocks hang on this one timer, so removing it stops them together.
    unschedule(battle_timer::kDownTime);
    if (BattlePause* dialog = BattlePause::create(dialogCallback())) addChild(dialog, 0, kTagPauseDialog);
}

void TwoPlayerBattle::downBarEnd() {
    // Set before the dialog opens, since rings of the last find may still be closing and
    // checkIsFinish must not bring in a new pair afterwards.
    m_matchOver = true;
    // The scores alone decide; which clock ran out first plays no part.
    const int result = TwoPlayerRules::matchResult(m_player1Score, m_player2Score);
    if (BattleTwoPlayer* dialog = BattleTwoPlayer::create([this](DialogCode code) { clickButton(code); }, result,
                                                          m_player1Score, m_player2Score)) {
        addChild(dialog, 0, kTagResultDialog);
    }
    MusicManager::getInstance()->playEffect("music/challege_battle_win.mp3");
}

// The qualified call goes straight to BattleLayer's handling, whatever a class in between may
// override.
void TwoPlayerBattle::clickButton(DialogCode code) { BattleLayer::clickButtonBack(code); }

// Resets nothing in this object: playing again is a change to the two-player scene.
void TwoPlayerBattle::replayBattle() { MainControl::getInstance()->changeScene(SCENE_TWO_PLAYER); }
