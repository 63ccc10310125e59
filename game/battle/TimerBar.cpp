// SPDX-License-Identifier: MIT
#include "battle/TimerBar.h"

#include <cfloat>  // Required for: FLT_EPSILON
#include <cstdio>  // Required for: snprintf()

#include "battle/BattleTimers.h"
#include "kit/CreateFunc.h"

// Holds the remaining time of a battle and shows it by cutting the texture rectangles of two bars.
// Nothing here counts down by itself: subTime and subOneSec pass the new time to setTime, which
// cuts the main bar at once. For a loss shown in red it also schedules updateRed, which shrinks
// the red bar to the same height tick by tick. Pictures may be absent, so their uses check for
// null.
TimerBar::TimerBar(float allTime, TimeBarType type) : m_allTime(allTime), m_curTime(allTime), m_type(type) {}

TimerBar* TimerBar::create(float allTime, TimeBarType type) { return createGameNode<TimerBar>(allTime, type); }

const char* TimerBar::getTimeBarRes() const {
    switch (m_type) {
        case TIME_BAR_SINGLE: return "res/battle/battle_time_";
        case TIME_BAR_TWO_LEFT: return "res/twoplayer/two_battle_time_left_";
        case TIME_BAR_TWO_RIGHT: return "res/twoplayer/two_battle_time_right_";
    }
    // Reached only by a value outside the enum, such as one cast from an int; init then builds no
    // pictures.
    return nullptr;
}

bool TimerBar::init() {
    if (!Node::init()) return false;
    const char* prefix = getTimeBarRes();
    if (!prefix) {
        eng::log("TimerBar: unknown look %d", static_cast<int>(m_type));
        return true;  // a bar without pictures still keeps the time
    }
    char path[128];
    std::snprintf(path, sizeof path, "%s%02d.png", prefix, 1);
    eng::Sprite* frame = eng::Sprite::create(path);
    if (!frame) return true;  // a missing picture is logged by the engine; the time still counts
    const eng::Size size = frame->getContentSize();
    // The node takes the frame's size; the bars and the spark become children of the frame and are
    // placed in its space.
    setContentSize(size);
    frame->setPosition(size.width / 2, size.height / 2);
    addChild(frame);

    switch (m_type) {
        case TIME_BAR_TWO_LEFT: m_barOrigin = eng::Vec2(size.width / 2 + 1, 3.5f); break;
        case TIME_BAR_TWO_RIGHT: m_barOrigin = eng::Vec2(size.width / 2 - 1, 3.5f); break;
        default: m_barOrigin = eng::Vec2(size.width / 2, 4); break;
    }

    std::snprintf(path, sizeof path, "%s%02d.png", prefix, 2);
    m_redBar = eng::Sprite::create(path);
    std::snprintf(path, sizeof path, "%s%02d.png", prefix, 3);
    m_bar = eng::Sprite::create(path);
    // Foot at the origin, flipped: cutting the rectangle's height shortens the top end.
    for (eng::Sprite* s : {m_redBar, m_bar}) {
        if (!s) continue;
        s->setAnchorPoint(eng::Vec2(0.5f, 0));
        s->setPosition(m_barOrigin);
        s->setFlippedY(true);
        frame->addChild(s);
    }
    // Taken before setTime cuts the bar, since later heights are fractions of this one.
    if (m_bar) m_fullRect = m_bar->getTextureRect();

    m_particle = eng::ParticleSystem::create("res/battle/particle_texture.plist");
    if (m_particle) {
        m_particle->setPosition(size.width / 2, size.height);
        if (m_type != TIME_BAR_SINGLE) m_particle->setScale(0.6f);
        frame->addChild(m_particle);
    }
    return true;
}

// Origin and width come from the uncut picture, so a later, larger time can lengthen the bar
// again.
eng::Rect TimerBar::barRect(float height) const {
    return eng::Rect(m_fullRect.origin, eng::Size(m_fullRect.size.width, height));
}

void TimerBar::setTime(float time, bool showRed) {
    if (time > m_allTime) time = m_allTime;
    // Also catches a negative time from subTime, such as 3 - 5, so the height never drops below 0.
    if (time < FLT_EPSILON) {
        time = 0;
        hideParam(false);
    } else {
        hideParam(true);
    }
    // With a total of 60, a time of 45 and a full height of 200, the bar is cut to 150.
    const float height = m_fullRect.size.height * (time / m_allTime);
    // A red shrink under way reads this at each tick, so even a call without showRed moves its
    // end.
    m_redTarget = height;
    if (m_bar) m_bar->setTextureRect(barRect(height));

    if (showRed) {
        const float lost = m_fullRect.size.height * (m_curTime - time) / m_allTime;
        // Falling from 60 to 45 of 60 at full height 200 loses 50, which gives 50 / 32 / 0.5 =
        // 3.125 a tick.
        const float speed = lost / 32 / 0.5f;  // the lost length in 16 ticks
        // While this is set, a call without showRed leaves the red bar to its shrink instead of
        // snapping it to the new height.
        m_isRedMoving = true;
        // A second loss while the first shrinks keeps the first speed and the new target.
        if (!isScheduled(battle_timer::kTimerBarRed)) {
            schedule([this, speed](float dt) { updateRed(dt, speed); }, battle_timer::kTick,
                     battle_timer::kTimerBarRed);
        }
    } else if (!m_isRedMoving && m_redBar) {
        m_redBar->setTextureRect(barRect(height));
        m_redBar->setPosition(m_barOrigin);
    }
    // Stored only now, because the lost length above is measured from the former time.
    m_curTime = time;
    if (m_particle) m_particle->setPosition(m_particle->getPositionX(), height);
}

void TimerBar::subTime(float seconds, bool showRed) {
    // Without this, a loss on an empty bar would start a red shrink of no length.
    if (m_curTime <= 0) return;
    setTime(m_curTime - seconds, showRed);
}

void TimerBar::subOneSec() {
    if (m_curTime <= 0) return;
    setTime(m_curTime - 1, false);
}

void TimerBar::hideParam(bool visible) {
    if (m_particle) m_particle->setVisible(visible);
}

void TimerBar::updateRed(float /*dt*/, float speed) {
    eng::Rect rect = m_redBar ? m_redBar->getTextureRect() : m_fullRect;
    rect.size.height -= speed;
    // A thousandth of a pixel of rounding must not cost a seventeenth tick.
    if (rect.size.height <= m_redTarget + 1e-3f) {
        unschedule(battle_timer::kTimerBarRed);
        // From here on, setTime may set the red bar directly again.
        m_isRedMoving = false;
        rect.size.height = m_redTarget;
    }
    if (m_redBar) {
        m_redBar->setTextureRect(rect);
        m_redBar->setPosition(m_barOrigin);
    }
}
