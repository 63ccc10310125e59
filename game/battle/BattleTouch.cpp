// SPDX-License-Identifier: MIT
// Finding and missing: the hit test, the closing find rings, the miss effect.
#include <cstddef>
#include <cstdint>
#include <cstdio>  // Required for: snprintf()

#include "battle/BattleLayer.h"
#include "battle/BattleTimers.h"
#include "battle/HitTest.h"
#include "state/MusicManager.h"
#include "ui/UiHelp.h"

namespace {
// Turns touches into finds and misses. The listener hands raw touches to m_gesture, and judgeTap
// decides what a tap at a location means by testing it against m_points. A find leaves that list
// at once and gets a ring on both pictures; the level's end is checked only when the last running
// ring has closed. A miss takes time off the bar, unless the game is relaxed, and shows a tint and
// a cross on both sides. Points and marks are in picture coordinates, so one position serves both
// pictures at any zoom.
constexpr float kRingStep = 6;  // percent per tick: a ring closes in 17 ticks

// The magnifier ring on the left picture carries its point: x high, y low 16 bits.
bool ringMarks(const eng::Node* ring, const DifPointData& p) {
    const auto word = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ring->getUserData()));
    // Matches by coordinates, not by index, because takePoint shifts the indices of the points
    // behind the one it removes.
    return static_cast<int16_t>(word >> 16) == p.x && static_cast<int>(word & 0xffff) == p.y;
}
}  // namespace

void BattleLayer::addTouch() {
    auto* listener = eng::EventListenerTouchOneByOne::createFor(this, false);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    addZoomInput();
}

bool BattleLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    m_gesture.began(touch->getID(), touch->getLocation());
    return true;
}

void BattleLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    m_gesture.moved(touch->getID(), touch->getLocation());
}

void BattleLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    m_gesture.ended(touch->getID(), touch->getLocation());
}

void BattleLayer::onTouchCancelled(eng::Touch* touch, eng::Event*) { m_gesture.cancelled(touch->getID()); }

void BattleLayer::judgeTap(const eng::Vec2& location) {
    bool isRight = false;
    eng::Vec2 p;
    const DifferenceHit hit = pictureHit(location, isRight, p);
    // A tap beside the pictures is neither find nor miss: no time is lost and no sound plays.
    if (hit.kind == DifferenceHit::OUTSIDE) return;
    if (hit.kind == DifferenceHit::FOUND) {
        const DifPointData found = takePoint(hit.index);
        // Counted before chooseSucc, which writes m_findNum to the label and may check for the end
        // of the level straight away.
        ++m_findNum;
        chooseSucc(found, isRight);
        eng::Node* ring = m_leftImg ? m_leftImg->getChildByTag(kTagMagnifierRing) : nullptr;
        // A ring around another difference stays, since its prop has not paid off yet.
        if (ring && ringMarks(ring, found)) {
            m_leftImg->removeChildByTag(kTagMagnifierRing);
            if (m_rightImg) m_rightImg->removeChildByTag(kTagMagnifierRing);
        }
        MusicManager::getInstance()->playEffect("music/find.mp3");
        return;
    }
    chooseFaied(isRight, p);
    MusicManager::getInstance()->playEffect("music/nofind.wav");
}

DifferenceHit BattleLayer::pictureHit(const eng::Vec2& location, bool& isRight, eng::Vec2& p) const {
    isRight = onRightSide(location);
    eng::Sprite* picture = isRight ? m_rightImg : m_leftImg;
    // The right picture is needed even for a tap on the left, because its size bounds the hit test
    // for both.
    if (!picture || !m_rightImg) return DifferenceHit{};
    // Zoomed, only the part of the picture inside its frame's window can be tapped.
    if (m_zoom.isZoomed() && !m_zoom.contains(toFrameSpace(location))) return DifferenceHit{};
    // Converting into the picture's own space undoes zoom and position, so p compares directly
    // with the stored points.
    p = picture->convertToNodeSpace(location);
    return hitDifference(m_points, p, m_rightImg->getContentSize());
}

DifPointData BattleLayer::takePoint(size_t index) {
    // Must be a copy: after the erase a reference would name the next point, or none. The index is
    // used up by this call too.
    const DifPointData found = m_points[index];
    m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(index));
    return found;
}

void BattleLayer::chooseSucc(DifPointData point, bool /*isRight*/) {
    for (eng::Sprite* picture : {m_leftImg, m_rightImg}) addFindRing(picture, point, "res/battle/battle_succ.png");
    if (m_succMarks.empty()) {
        checkIsFinish();  // nothing to draw: the find counts at once
    } else {
        // The finish check now waits for updateProgress to close the rings.
        runFindRings();
    }
    setLabelNumber(m_findNumLabel, m_findNum);
}

void BattleLayer::addFindRing(eng::Sprite* picture, const DifPointData& point, const char* ringFile) {
    if (!picture) return;
    eng::Sprite* ringSprite = eng::Sprite::create(ringFile);
    // Without its picture the ring still closes, so the level can still end.
    auto* mark = eng::ProgressTimer::create(ringSprite ? ringSprite : eng::Sprite::create());
    if (!mark) return;
    mark->setType(eng::ProgressTimer::Type::RADIAL);
    mark->setPosition(static_cast<float>(point.x), static_cast<float>(point.y));
    mark->setPercentage(0);
    picture->addChild(mark);
    m_succMarks.push_back(mark);
}

// The count includes the rings just added. A first find makes 2 and starts the timer; a second
// find while those are closing makes 4, and the running timer picks up the new pair.
void BattleLayer::runFindRings() {
    // Two new rings and no older ones: nothing drives them yet.
    if (m_succMarks.size() > 2) return;
    schedule([this](float dt) { updateProgress(dt, kRingStep); }, battle_timer::kTick, battle_timer::kSuccRings);
}

void BattleLayer::updateProgress(float /*dt*/, float step) {
    for (auto it = m_succMarks.begin(); it != m_succMarks.end();) {
        // The step is fixed per tick, whatever time has passed: 16 ticks reach 96, and the 17th
        // reaches 102 and is set to 100.
        const float value = (*it)->getPercentage() + step;
        if (value >= 100) {
            (*it)->setPercentage(100);
            // Only the list forgets the mark; the full ring stays on the picture. erase returns
            // the next element, so the loop must not advance as well.
            it = m_succMarks.erase(it);
        } else {
            (*it)->setPercentage(value);
            ++it;
        }
    }
    if (m_succMarks.empty()) {
        // Stopped before the finish check, as an empty list would otherwise call checkIsFinish
        // again on each tick.
        unschedule(battle_timer::kSuccRings);
        checkIsFinish();
    }
}

void BattleLayer::chooseFaied(bool /*isRight*/, eng::Vec2 pos) {
    if (m_timerBar && !m_relaxed) m_timerBar->subTime(36, true);  // relaxed: the mark alone
    showErrorEffect(pos, true, true);
}

void BattleLayer::showErrorEffect(eng::Vec2 pos, bool onLeft, bool onRight) {
    if (onLeft) {
        createErroBack(m_leftErrorBack);
        createErroSpr(m_leftImg, pos);
    }
    if (onRight) {
        createErroBack(m_rightErrorBack);
        createErroSpr(m_rightImg, pos);
    }
}

void BattleLayer::createErroBack(eng::Sprite* tint) {
    if (!tint) return;
    // Also drops the pending call to erroShowBack from an earlier miss, which would hide the tint
    // too soon. A single miss shows for 0.6 s, fades for 0.2 s and is then hidden.
    tint->stopAllActions();
    tint->setVisible(true);
    tint->setOpacity(255);  // a miss during the fade starts again at full strength
    tint->runAction(eng::Sequence::create(eng::DelayTime::create(0.6f), eng::FadeTo::create(0.2f, 0),
                                          eng::CallFunc::create([this, tint] { erroShowBack(tint); })));
}

void BattleLayer::erroShowBack(eng::Sprite* tint) {
    tint->setVisible(false);
    tint->setOpacity(255);
}

void BattleLayer::createErroSpr(eng::Sprite* picture, eng::Vec2 pos) {
    if (!picture) return;
    eng::Sprite* cross = UiHelp::addImage("res/battle/battle_error_img.png", picture, pos, false, 0, -1);
    if (!cross) return;
    cross->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.7f), eng::CallFunc::create([this, cross] { erroShow(cross); })));
    // The sway never ends by itself, so it runs beside the timed removal instead of before it in
    // one sequence. One swing to and fro takes 0.16 s, a little over four of them in the 0.7 s the
    // cross lives.
    cross->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::MoveTo::create(0.08f, eng::Vec2(pos.x - 5, pos.y)),
                                                         eng::MoveTo::create(0.08f, eng::Vec2(pos.x + 5, pos.y)))));
}

void BattleLayer::erroShow(eng::Node* cross) { cross->removeFromParent(); }
