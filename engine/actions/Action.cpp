// SPDX-License-Identifier: MIT
#include "engine/actions/Action.h"

#include <algorithm>
#include <limits>

namespace eng {

// Keeps the target and turns frame time, or for instant actions a single step, into the progress
// that update() receives.
void Action::startWithTarget(Node* target) { m_target = target; }
void Action::stop() { m_target = nullptr; }
void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    // A zero duration still takes one step, so "done" follows the first frame.
    m_duration = std::max(duration, std::numeric_limits<float>::epsilon());
    m_elapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt) {
    // The sum may run past the duration and is kept that way, so a caller can read the excess:
    // 0.25 s into a 0.2 s action gives progress 1.
    m_elapsed += dt;
    update(std::clamp(m_elapsed / m_duration, 0.0f, 1.0f));
}

bool ActionInterval::isDone() const { return m_elapsed >= m_duration; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    m_done = true;
    update(1);
}

}  // namespace eng
