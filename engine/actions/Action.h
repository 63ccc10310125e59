// SPDX-License-Identifier: MIT
// Actions change a node over time; the director's action manager steps them each frame,
// after the timers. Every step adds the frame's dt, the first one included.
#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const = 0;
    virtual void step(float dt) = 0;
    // t: 0..1 progress of interval actions.
    virtual void update(float t);
    Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Node* m_target = nullptr;  // observed; the action manager keeps the target alive
    int m_tag = -1;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }

protected:
    float m_duration = 0;
};

// Runs over a duration; step() accumulates time and calls update(elapsed / duration).
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return m_elapsed; }

protected:
    float m_elapsed = 0;
};

// Done in a single step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

protected:
    bool m_done = false;
};

}  // namespace eng
