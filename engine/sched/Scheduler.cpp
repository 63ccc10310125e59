// SPDX-License-Identifier: MIT
#include "engine/sched/Scheduler.h"

#include <algorithm>

namespace eng {

// Keeps one list of timers, found by target and key, and fires the due ones in list order on each
// update. Callbacks may call back in, so during an update the unschedule calls only mark timers as
// removed and compact drops them after the pass; at other times they compact at once. Pausing is
// held both on each timer and in a list of targets, so timers added to a paused target start
// paused. Scheduling a key its target already has changes only the interval.
void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    for (Timer& t : m_timers) {
        if (!t.removed && t.target == target && t.key == key) {
            t.interval = interval;
            return;
        }
    }
    if (isTargetPaused(target)) paused = true;
    Timer t{target, key, callback, interval, delay, 0.0f, repeat, 0u, paused, false, delay > 0};
    m_timers.push_back(std::move(t));
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (Timer& t : m_timers)
        if (t.target == target && t.key == key) t.removed = true;
    // Erasing during an update would shift the indices its loop runs on; there the mark alone
    // stops the timer.
    if (!m_updating) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (Timer& t : m_timers)
        if (t.target == target) t.removed = true;
    // The pause mark goes too, else a later object at the same address would start with its timers
    // paused.
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target), m_pausedTargets.end());
    if (!m_updating) compact();
}

void Scheduler::unscheduleAll() {
    for (Timer& t : m_timers) t.removed = true;
    m_pausedTargets.clear();
    if (!m_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    for (const Timer& t : m_timers)
        if (!t.removed && t.target == target && t.key == key) return true;
    return false;
}

void Scheduler::pauseTarget(void* target) {
    if (!isTargetPaused(target)) m_pausedTargets.push_back(target);
    for (Timer& t : m_timers)
        if (t.target == target) t.paused = true;
}

// Also wakes timers that were scheduled with paused true on their own. Gathered time is kept, so
// each goes on from where it stopped.
void Scheduler::resumeTarget(void* target) {
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target), m_pausedTargets.end());
    for (Timer& t : m_timers)
        if (t.target == target) t.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    return std::find(m_pausedTargets.begin(), m_pausedTargets.end(), target) != m_pausedTargets.end();
}

void Scheduler::update(float dt) {
    m_updating = true;
    // Timers added by a callback start gathering time at the next frame.
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_timers[i].removed || m_timers[i].paused) continue;
        m_timers[i].elapsed += dt;
        float fireDt = 0;
        if (!readyToFire(m_timers[i], fireDt)) continue;
        // This firing is already counted, so repeat is the number of firings after the first: with
        // repeat 2, the third makes timesFired 3 and is the last.
        bool last = m_timers[i].repeat != REPEAT_FOREVER && m_timers[i].timesFired > m_timers[i].repeat;
        // A copy: the callback may add timers (the vector may move) or remove this one.
        std::function<void(float)> callback = m_timers[i].callback;
        // Marked before the call, so that the callback can schedule the same key again and get a
        // new timer.
        if (last) m_timers[i].removed = true;
        callback(fireDt);
    }
    m_updating = false;
    compact();
}

bool Scheduler::readyToFire(Timer& t, float& fireDt) {
    // The delay stands in for the first interval: with delay 2 and interval 1, reaching 2.5 fires
    // and leaves 0.5 towards the next firing.
    if (t.useDelay) {
        if (t.elapsed < t.delay) return false;
        fireDt = t.elapsed;
        t.elapsed -= t.delay;
        t.useDelay = false;
    } else {
        if (t.elapsed < t.interval) return false;
        fireDt = t.elapsed;
        // With interval 0.5, reaching 0.75 leaves 0.25; reaching 1.75 leaves 1.25, which is then
        // dropped to 0.
        t.elapsed = t.interval > 0 ? t.elapsed - t.interval : 0.0f;
        // Long frames fire once, not in a burst; keep less than one interval.
        if (t.interval > 0 && t.elapsed >= t.interval) t.elapsed = 0;
    }
    ++t.timesFired;
    return true;
}

void Scheduler::compact() {
    // Callbacks may own objects whose destructors unschedule; destroy them after the vector
    // is consistent again.
    std::vector<Timer> dead;
    auto it = std::stable_partition(m_timers.begin(), m_timers.end(), [](const Timer& t) { return !t.removed; });
    dead.insert(dead.end(), std::make_move_iterator(it), std::make_move_iterator(m_timers.end()));
    m_timers.erase(it, m_timers.end());
    dead.clear();
}

}  // namespace eng
