// Finding and missing: the hit test, the closing find rings, the miss effect.
#include <cstddef>
#include <cstdint>
#include <cstdio>  // Required for: snprintf()

#include "battle/BattleLayer.h"
#include "battle/BattleTimers.h"
#include "battle/HitTest.h"
#include "state/MusicManager.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"

namespace {
// Sixteen ticks reach 96 percent and the seventeenth passes 100; at 1/32 second a tick, a ring
// takes about 0.53 seconds.
constexpr float kRingStep = 6;  // percent per tick: a ring closes in 17 ticks

// The magnifier ring on the left picture carries its point: x high, y low 16 bits.
bool ringMarks(const eng::Node* ring, const DifPointData& p) {
    // The user data is a number stored in the pointer's bits and is never dereferenced. For x 300
    // and y 200 the word is 0x012C00C8. The upper half is read back as signed and the lower half
    // as unsigned, so a negative y can never match.
    const auto word = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ring->getUserData()));
    return static_cast<int16_t>(word >> 16) == p.x && static_cast<int>(word & 0xffff) == p.y;
}
}  // namespace

void BattleLayer::addTouch() {
    auto* listener = eng::EventListenerTouchOneByOne::createFor(this, false);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Claims every touch so that its end arrives in onTouchEnded, the one place a tap is judged; what
// counts is where the finger lifts.
bool BattleLayer::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void BattleLayer::onTouchMoved(eng::Touch*, eng::Event*) {}
void BattleLayer::onTouchCancelled(eng::Touch*, eng::Event*) {}

// Judges a tap in the touched picture's own pixels, so the zoom and position of the picture drop
// out and the stored differences compare directly. Taps while the battle isn't running are
// ignored, and taps off the picture cost nothing.
void BattleLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!m_isRunning) return;
    const eng::Vec2 location = touch->getLocation();
    // The screen's middle decides the picture, not the pictures' edges.
    const bool isRight = location.x >= ScreenUtil::halfWidth;
    eng::Sprite* picture = isRight ? m_rightImg : m_leftImg;
    // The right picture is needed for taps on either side, because its size bounds both in the hit
    // test.
    if (!picture || !m_rightImg) return;
    const eng::Vec2 p = picture->convertToNodeSpace(location);
    const DifferenceHit hit = hitDifference(m_points, p, m_rightImg->getContentSize());
    if (hit.kind == DifferenceHit::OUTSIDE) return;
    if (hit.kind == DifferenceHit::FOUND) {
        // A copy, not a reference: the erase below would leave a reference pointing at the next
        // difference or past the end.
        const DifPointData found = m_points[hit.index];
        // Found once: a second tap there is a miss.
        m_points.erase(m_points.begin() + static_cast<std::ptrdiff_t>(hit.index));
        // Counted before chooseSucc(), which writes the number to the label and may run the finish
        // check at once.
        ++m_findNum;
        chooseSucc(found, isRight);
        // A find other than the one the magnifier points at leaves its rings in place.
        eng::Node* ring = m_leftImg ? m_leftImg->getChildByTag(kTagMagnifierRing) : nullptr;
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

// Starts one closing ring per picture, on both sides whichever was tapped. The finish check waits
// until m_succMarks is empty, so the last find is seen to close before the level can end.
void BattleLayer::chooseSucc(DifPointData point, bool /*isRight*/) {
    for (eng::Sprite* picture : {m_leftImg, m_rightImg}) {
        if (!picture) continue;
        eng::Sprite* ringSprite = eng::Sprite::create("res/battle/battle_succ.png");
        // Without its picture the ring still closes, so the level can still end.
        auto* mark = eng::ProgressTimer::create(ringSprite ? ringSprite : eng::Sprite::create());
        if (!mark) continue;
        mark->setType(eng::ProgressTimer::Type::RADIAL);
        mark->setPosition(static_cast<float>(point.x), static_cast<float>(point.y));
        mark->setPercentage(0);
        picture->addChild(mark);
        m_succMarks.push_back(mark);
    }
    // With both pictures present a find adds two rings. More than two in the list means an earlier
    // find is still closing, so its timer is already running and simply takes the new rings along.
    if (m_succMarks.empty()) {
        checkIsFinish();  // nothing to draw: the find counts at once
    } else if (m_succMarks.size() <= 2) {
        schedule([this](float dt) { updateProgress(dt, kRingStep); }, battle_timer::kTick, battle_timer::kSuccRings);
    }
    setLabelNumber(m_findNumLabel, m_findNum);
}

// Advances every open ring by one step. A full ring leaves the list but stays on its picture as
// the lasting mark of the find. Finds in quick succession close one after another, and
// checkIsFinish() runs once, after the last of them.
void BattleLayer::updateProgress(float /*dt*/, float step) {
    for (auto it = m_succMarks.begin(); it != m_succMarks.end();) {
        const float value = (*it)->getPercentage() + step;
        if (value >= 100) {
            (*it)->setPercentage(100);
            it = m_succMarks.erase(it);
        } else {
            (*it)->setPercentage(value);
            ++it;
        }
    }
    if (m_succMarks.empty()) {
        unschedule(battle_timer::kSuccRings);
        checkIsFinish();
    }
}

// Takes 36 seconds off the bar with the red flash, then shows the miss at the same picture point
// on both sides.
void BattleLayer::chooseFaied(bool /*isRight*/, eng::Vec2 pos) {
    if (m_timerBar) m_timerBar->subTime(36, true);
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
    // Without this, the fade of an earlier miss would go on and its last step would hide the tint
    // in the middle of the new one.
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

// Each miss gets its own cross, so quick misses overlap without disturbing one another.
void BattleLayer::createErroSpr(eng::Sprite* picture, eng::Vec2 pos) {
    if (!picture) return;
    eng::Sprite* cross = UiHelp::addImage("res/battle/battle_error_img.png", picture, pos, false, 0, -1);
    if (!cross) return;
    cross->runAction(eng::Sequence::create(eng::DelayTime::create(0.7f),
                                           eng::CallFunc::create([this, cross] { erroShow(cross); })));
    // The shake never ends by itself; it stops when the action above removes the cross after 0.7
    // seconds.
    cross->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::MoveTo::create(0.08f, eng::Vec2(pos.x - 5, pos.y)),
                              eng::MoveTo::create(0.08f, eng::Vec2(pos.x + 5, pos.y)))));
}

void BattleLayer::erroShow(eng::Node* cross) { cross->removeFromParent(); }
