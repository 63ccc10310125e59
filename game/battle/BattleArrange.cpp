// SPDX-License-Identifier: MIT
// The battle held upright or on its side (kit/Arrangement.h). The landscape layout is the
// one the set-up builds; a portrait frame stacks the pictures (BattlePortrait.h) and moves
// the top band up. Every piece's landscape place is kept, so a turn either way re-lays the
// running battle and keeps its state: pictures, rings, marks, curtains and zoom live in
// the frames and move with them.
#include <algorithm>  // Required for: std::max()

#include "battle/BattleLayer.h"
#include "battle/BattlePortrait.h"
#include "kit/Arrangement.h"
#include "ui/ScreenUtil.h"

namespace {
constexpr float kPictureGap = 20;   // between the pictures, beside the bar's thickness
constexpr float kBarLength = 0.9f;  // of a picture's width

void placeFrame(eng::Sprite* frame, const eng::Vec2& at, float scale) {
    if (!frame) return;
    frame->setPosition(at);
    frame->setScale(scale);
}
}  // namespace

void BattleLayer::arrangementChanged() { layOutArrangement(); }

void BattleLayer::layOutArrangement() {
    if (m_landscape.empty()) {
        for (eng::Node* child : getChildren()) m_landscape.push_back(LandscapePlace::of(child));
    }
    for (const LandscapePlace& place : m_landscape) place.restore();
    if (Arrangement::isPortrait()) layOutPortrait();
}

StackedPictures BattleLayer::stackedPictures(float barThickness, float barLength, float topBand) const {
    const eng::Size frame = m_leftFrame->getContentSize();
    // The bar, turned across, is scaled with the pictures to most of their width.
    const float gapPerScale = barLength > 0 ? barThickness * kBarLength * frame.width / barLength : 0;
    return battle_portrait::stack(Arrangement::areaInBox(), ScreenUtil::height, frame, gapPerScale, kPictureGap,
                                  topBand);
}

void BattleLayer::layOutPortrait() {
    const eng::Size bar = m_timerBar ? m_timerBar->getContentSize() : eng::Size();
    const StackedPictures s = stackedPictures(bar.width, bar.height, battle_portrait::kTopBand);
    moveTopBand(s.topShift);
    placeFrame(m_leftFrame, s.upper, s.scale);
    placeFrame(m_rightFrame, s.lower, s.scale);
    if (m_timerBar && bar.height > 0) {
        m_timerBar->setPosition(s.middle);
        m_timerBar->setRotation(90);  // the bar's top end to the right: it empties leftwards
        m_timerBar->setScale(kBarLength * m_leftFrame->getContentSize().width * s.scale / bar.height);
    }
    coverWithBackground();
}

void BattleLayer::moveTopBand(float shift) {
    const float from = battle_portrait::kTopBandFrom * ScreenUtil::scaleY;
    for (const LandscapePlace& place : m_landscape) {
        if (place.position.y > from) place.node->setPositionY(place.position.y + shift);
    }
}

void BattleLayer::coverWithBackground() {
    eng::Node* back = getChildByTag(kTagBackground);
    if (!back) return;
    const eng::Size pic = back->getContentSize();
    if (pic.width <= 0 || pic.height <= 0) return;
    const eng::Rect area = Arrangement::areaInBox();
    // Uniform: the picture covers the area, what is too much lies beyond an edge.
    back->setScale(std::max(area.size.width / pic.width, area.size.height / pic.height));
    back->setPosition(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2);
}

bool BattleLayer::onRightSide(const eng::Vec2& location) const {
    // The screen's middle decides the picture, not the pictures' edges.
    if (!Arrangement::isPortrait() || !m_leftFrame || !m_rightFrame) return location.x >= ScreenUtil::halfWidth;
    const float middle = (m_leftFrame->getPositionY() + m_rightFrame->getPositionY()) / 2;
    return convertToNodeSpace(location).y < middle;  // the upper picture is the left one
}
