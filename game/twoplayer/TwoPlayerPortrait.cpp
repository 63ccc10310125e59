// SPDX-License-Identifier: MIT
// The two-player match held upright: each player has the half at their own edge, so two
// people can sit face to face with the phone between them. Player 1's half, the upper one,
// is turned half round: picture, clock and score read the right way up from across the
// table. The landscape places are put back first (BattleArrange.cpp).
#include <utility>

#include "battle/BattlePortrait.h"
#include "kit/Arrangement.h"
#include "twoplayer/TwoPlayerBattle.h"
#include "ui/ScreenUtil.h"

namespace {
constexpr float kBand = 100;        // each player's band at their edge: the score, and the pause below
constexpr float kBarGap = 10;       // between a bar and its picture, and between the bars
constexpr float kBarLength = 0.9f;  // of a picture's width

// By mirroring both axes rather than a rotation of 180 degrees, whose float sine is not
// quite 0: the turned pictures stay exactly upright rectangles (SDL's software renderer
// has crashed on the slivers of a nearly upright quad).
void turnHalfRound(eng::Node* node) {
    if (!node) return;
    node->setScaleX(-node->getScaleX());
    node->setScaleY(-node->getScaleY());
}
}  // namespace

void TwoPlayerBattle::layOutPortrait() {
    const eng::Size bar = m_timerBar ? m_timerBar->getContentSize() : eng::Size();
    eng::Rect area = Arrangement::areaInBox();
    // Player 2's band is kept free under the stack as player 1's is above it.
    area.origin.y += kBand;
    area.size.height -= kBand;
    const eng::Size frame = m_leftFrame->getContentSize();
    const float barScalePerScale = bar.height > 0 ? kBarLength * frame.width / bar.height : 0;
    const StackedPictures s =
        battle_portrait::stack(area, ScreenUtil::height, frame, 2 * bar.width * barScalePerScale, 3 * kBarGap, kBand);
    moveTopBand(s.topShift);
    for (const auto& [picture, at] :
         {std::pair<eng::Sprite*, eng::Vec2>{m_leftFrame, s.upper}, {m_rightFrame, s.lower}}) {
        picture->setPosition(at);
        picture->setScale(s.scale);
    }
    turnHalfRound(m_leftFrame);
    // Each clock beside its own picture, across the gap's half on that player's side.
    const float thickness = bar.width * barScalePerScale * s.scale;
    const float offset = kBarGap / 2 + thickness / 2;
    const struct {
        TimerBar* clock;
        float y;
        float rotation;
    } clocks[] = {{m_timerBar, s.middle.y + offset, 270}, {m_player2Bar, s.middle.y - offset, 90}};
    for (const auto& c : clocks) {
        if (!c.clock || bar.height <= 0) continue;
        c.clock->setPosition(s.middle.x, c.y);
        c.clock->setRotation(c.rotation);
        c.clock->setScale(barScalePerScale * s.scale);
    }
    placeScores(area, s);
    coverWithBackground();
}

void TwoPlayerBattle::placeScores(const eng::Rect& stackArea, const StackedPictures& s) {
    const float x = s.middle.x;
    if (eng::Node* panel1 = m_player1Label ? m_player1Label->getParent() : nullptr) {
        panel1->setPosition(x, stackArea.origin.y + stackArea.size.height - kBand / 2);
        turnHalfRound(panel1);
    }
    const float bottom = stackArea.origin.y - kBand / 2;
    if (eng::Node* panel2 = m_player2Label ? m_player2Label->getParent() : nullptr) panel2->setPosition(x, bottom);
    // The pause is in player 2's band, at the edge the landscape layout gives it.
    if (eng::Node* pause = getChildByTag(kTagPause)) pause->setPositionY(bottom);
}
