// SPDX-License-Identifier: MIT
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/nodes/Node.h"

namespace eng {

namespace {
// Builds the concrete actions: containers that drive child actions, callbacks, and tweens that
// write a node property. A factory returns an autoreleased object, or null when allocation fails,
// and a container retains its children until its destructor. Containers pass progress on through
// the children's update(), except RepeatForever, which steps its inner action. A callback may stop
// the container it runs in, so containers hold a reference to themselves while updating and read a
// null m_target as the sign that they were stopped.
template <class T>
T* finish(T* action) {
    if (action) action->autorelease();
    return action;
}
float lerp(float a, float b, float t) { return a + (b - a) * t; }

std::vector<FiniteTimeAction*> nonNull(std::initializer_list<FiniteTimeAction*> list) {
    std::vector<FiniteTimeAction*> v;
    for (FiniteTimeAction* a : list)
        if (a) v.push_back(a);
    return v;
}
}  // namespace

// --- DelayTime

DelayTime* DelayTime::create(float seconds) {
    auto* a = new (std::nothrow) DelayTime();
    if (a) a->initWithDuration(seconds);
    return finish(a);
}

// --- CallFunc / CallFuncN

CallFunc* CallFunc::create(const std::function<void()>& fn) {
    auto* a = new (std::nothrow) CallFunc();
    if (a) a->m_fn = fn;
    return finish(a);
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action made without a function does
    // nothing.
    if (!m_fn) return;
    std::function<void()> fn = m_fn;  // the call may destroy this action
    fn();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& fn) {
    auto* a = new (std::nothrow) CallFuncN();
    if (a) a->m_fn = fn;
    return finish(a);
}

void CallFuncN::update(float) {
    if (!m_fn) return;
    std::function<void(Node*)> fn = m_fn;
    fn(m_target);
}

// --- Sequence

std::vector<FiniteTimeAction*> Sequence::collect(std::initializer_list<FiniteTimeAction*> list) {
    return nonNull(list);
}

// Each child's end is stored as a running total: lengths 1, 0 and 2 s give ends 1, 1 and 3. A list
// without a usable child still gives a valid sequence, with the tiny minimum duration that
// initWithDuration() sets.
Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new (std::nothrow) Sequence();
    if (!s) return nullptr;
    float total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        s->m_actions.push_back(a);
        total += a->getDuration();
        s->m_ends.push_back(total);
    }
    s->initWithDuration(total);
    return finish(s);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : m_actions) a->release();
}

// The children are not started here. update() starts each one when its turn comes, so a MoveTo in
// second place reads the position the first child left behind.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_started = false;
}

void Sequence::stop() {
    // Children already passed were stopped by update() and later ones have not started, so just
    // the running child needs stopping.
    if (m_started && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_started = false;
    ActionInterval::stop();
}

// Runs every child whose time has come, in order, finishing each one that is passed.
void Sequence::update(float t) {
    RefPtr<Sequence> keep(this);  // a callback may stop and drop this sequence
    // With ends 1 and 3, t = 0.5 gives now = 1.5: the first child gets update(1) and is stopped,
    // then the second starts in the same call and gets (1.5 - 1) / 2 = 0.25.
    const float now = t * m_duration;
    while (m_current < m_actions.size()) {
        FiniteTimeAction* a = m_actions[m_current];
        if (!m_started) {
            a->startWithTarget(m_target);
            m_started = true;
        }
        const float length = a->getDuration();
        const float begin = m_ends[m_current] - length;
        const bool passed = t >= 1.0f || now >= m_ends[m_current];
        const float local = passed ? 1.0f : length <= 0 ? 0.0f : std::clamp((now - begin) / length, 0.0f, 1.0f);
        a->update(local);
        if (!passed || !m_started) return;  // not yet over, or stopped from inside
        a->stop();
        m_started = false;
        ++m_current;
        if (m_target == nullptr) return;
    }
}

// --- Spawn

std::vector<FiniteTimeAction*> Spawn::collect(std::initializer_list<FiniteTimeAction*> list) { return nonNull(list); }

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new (std::nothrow) Spawn();
    if (!s) return nullptr;
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        s->m_actions.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    s->initWithDuration(longest);
    return finish(s);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : m_actions) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Cleared on each start, so that a Spawn inside a Repeat runs its children again in the next
    // round.
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* a : m_actions) a->startWithTarget(target);
}

void Spawn::stop() {
    // Children marked finished were stopped in update(). The size test covers a stop() before the
    // first start, when m_finished is still empty.
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (i >= m_finished.size() || !m_finished[i]) m_actions[i]->stop();
    ActionInterval::stop();
}

// Children run side by side; a shorter one is finished (and not touched again) at its end.
void Spawn::update(float t) {
    RefPtr<Spawn> keep(this);
    const float now = t * m_duration;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_target == nullptr) return;
        if (m_finished[i]) continue;
        FiniteTimeAction* a = m_actions[i];
        const float length = a->getDuration();
        // A zero-length child counts as over at once, so the division below runs with a length
        // above zero.
        const bool over = t >= 1.0f || now >= length;
        a->update(over ? 1.0f : now / length);
        // If the child's update stopped this Spawn, stop() has already reached the child, since
        // its flag was still false.
        if (!over || m_target == nullptr) continue;
        m_finished[i] = true;
        a->stop();
    }
}

// --- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* inner) {
    if (!inner) return nullptr;
    auto* r = new (std::nothrow) RepeatForever();
    if (!r) return nullptr;
    inner->retain();
    r->m_inner = inner;
    return finish(r);
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    RefPtr<RepeatForever> keep(this);
    m_inner->step(dt);
    // Without the target test, a stop from inside would be undone by the restart below.
    if (m_target == nullptr || !m_inner->isDone()) return;
    // The time past the end starts the next round, so rounds do not drift; but one frame
    // never finishes a second round (an instant inner action runs once per frame).
    float over = m_inner->getElapsed() - m_inner->getDuration();
    // Restarting zeroes the elapsed time, so the excess is read first. Start values are taken anew
    // as well: a repeated MoveBy goes on from where the last round ended.
    m_inner->startWithTarget(m_target);
    // A 1 s round that reaches 1.02 s begins the next at 0.02 s; with a 0.1 s round and a 0.25 s
    // frame, the excess of 0.15 s is dropped.
    if (over > 0 && over < m_inner->getDuration()) m_inner->step(over);
}

// --- Repeat

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned times) {
    if (!inner) return nullptr;
    auto* r = new (std::nothrow) Repeat();
    if (!r) return nullptr;
    inner->retain();
    r->m_inner = inner;
    r->m_times = std::max(times, 1u);
    r->initWithDuration(inner->getDuration() * float(r->m_times));
    return finish(r);
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_done = 0;
    m_inner->startWithTarget(target);
}

void Repeat::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    RefPtr<Repeat> keep(this);
    // Three rounds at t = 0.5 make 1.5: the first round is finished and stopped, the second starts
    // and gets update(0.5). An instant inner action has no length, so its rounds can all run in a
    // single call.
    const float rounds = t * float(m_times);
    while (m_done < m_times) {
        const float local = rounds - float(m_done);
        if (t < 1.0f && local < 1.0f) {
            m_inner->update(std::max(local, 0.0f));
            return;
        }
        m_inner->update(1.0f);
        if (m_target == nullptr) return;
        m_inner->stop();
        ++m_done;
        if (m_done < m_times) m_inner->startWithTarget(m_target);
    }
}

// --- MoveTo / MoveBy

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new (std::nothrow) MoveTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_end = position;
    return finish(a);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float t) {
    if (m_target) m_target->setPosition(Vec2(lerp(m_start.x, m_end.x, t), lerp(m_start.y, m_end.y, t)));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new (std::nothrow) MoveBy();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_delta = delta;
    return finish(a);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    // Computed from the recorded start rather than added to the current position, so uneven frames
    // build up no error; a position set by other code during the move is overwritten.
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

// --- ScaleTo

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = new (std::nothrow) ScaleTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_endX = sx;
    a->m_endY = sy;
    return finish(a);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(lerp(m_startX, m_endX, t));
    m_target->setScaleY(lerp(m_startY, m_endY, t));
}

// --- RotateBy

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    auto* a = new (std::nothrow) RotateBy();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_delta = deltaDegrees;
    return finish(a);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not wrapped here: 20 degrees on from 350 ends at 370.
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

// --- FadeTo / FadeIn / FadeOut

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new (std::nothrow) FadeTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_to = opacity;
    return finish(a);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    // Rounds instead of truncating: 255 to 0 at t = 0.5 is 127.5, which becomes 128. Progress
    // stays within 0..1, so the result fits a byte.
    if (m_target) m_target->setOpacity(uint8_t(std::lround(lerp(float(m_from), float(m_to), t))));
}

// The fade starts from the node's opacity at that time, not from 0, so an opaque node shows no
// change.
FadeIn* FadeIn::create(float duration) {
    auto* a = new (std::nothrow) FadeIn();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_to = 255;
    return finish(a);
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new (std::nothrow) FadeOut();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_to = 0;
    return finish(a);
}

}  // namespace eng
