// SPDX-License-Identifier: MIT
// The concrete actions. Sequence::create and Spawn::create take actions and ignore a
// trailing nullptr, so both `Sequence::create(a, b)` and `Sequence::create(a, b, nullptr)` work.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace eng {

// Declares the actions that run on a node: a wait, callbacks, tweens of a node property, and
// containers that nest other actions. Objects come from the static create functions;
// startWithTarget() records the values a tween starts from, and update() computes the property
// from them and the progress. An action keeps its run state in its own fields, so one object can
// serve one target at a time.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
};

// Has zero length, so a container passes it in the same update() that reaches it, and the function
// runs once.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& fn);
    void update(float t) override;

private:
    std::function<void()> m_fn;
};

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& fn);
    void update(float t) override;

private:
    std::function<void(Node*)> m_fn;
};

// Runs its children one after another; its length is the sum of theirs.
class Sequence : public ActionInterval {
public:
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>  // A: action pointers, or nullptr_t for the trailing nullptr
    static Sequence* create(A... actions) {
        return createWithVector(collect({static_cast<FiniteTimeAction*>(actions)...}));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ~Sequence() override;

private:
    // create() is a template in this header, so it drops nulls through this function, which is
    // defined in the source file.
    static std::vector<FiniteTimeAction*> collect(std::initializer_list<FiniteTimeAction*> list);
    std::vector<FiniteTimeAction*> m_actions;  // retained
    std::vector<float> m_ends;                 // cumulative end times
    // Index of the running child; equal to m_actions.size() once all have passed.
    size_t m_current = 0;
    // True from the start of child m_current until that child is stopped.
    bool m_started = false;
};

// Starts its children together and lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>  // A: action pointers, or nullptr_t for the trailing nullptr
    static Spawn* create(A... actions) {
        return createWithVector(collect({static_cast<FiniteTimeAction*>(actions)...}));
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ~Spawn() override;

private:
    static std::vector<FiniteTimeAction*> collect(std::initializer_list<FiniteTimeAction*> list);
    std::vector<FiniteTimeAction*> m_actions;  // retained
    std::vector<bool> m_finished;              // each child ends once
};

// Not a FiniteTimeAction, since it has no length; it therefore cannot be placed in a Sequence or
// Spawn.
class RepeatForever : public Action {
public:
    // Takes an interval action because carrying time over between rounds needs getElapsed(). A
    // null inner action gives null.
    static RepeatForever* create(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ~RepeatForever() override;

private:
    ActionInterval* m_inner = nullptr;  // retained
};

class Repeat : public ActionInterval {
public:
    // A count of 0 is raised to 1.
    static Repeat* create(FiniteTimeAction* inner, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ~Repeat() override;

private:
    FiniteTimeAction* m_inner = nullptr;  // retained
    unsigned m_times = 1, m_done = 0;
};

// Heads for a fixed position, so under Repeat the second round already starts at the goal and
// stands still, unless something else moved the node.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start, m_end;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start, m_delta;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1, m_startY = 1, m_endX = 1, m_endY = 1;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_start = 0, m_delta = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t m_from = 255, m_to = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);  // to 255
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);  // to 0
};

}  // namespace eng
