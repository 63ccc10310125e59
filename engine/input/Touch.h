// SPDX-License-Identifier: MIT
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

// One finger (or the mouse). Locations are in design space, y up.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& location) : m_id(id), m_start(location), m_prev(location), m_location(location) {}
    int getID() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_prev; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_prev; }
    void moveTo(const Vec2& location) {
        m_prev = m_location;
        m_location = location;
    }

private:
    int m_id;
    Vec2 m_start, m_prev, m_location;
};

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, MOUSE };
    explicit Event(Type t) : m_type(t) {}
    virtual ~Event() = default;
    Type getType() const { return m_type; }
    // The flag has no reset, so a stopped event stays stopped.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    Type m_type;
    bool m_stopped = false;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    explicit EventTouch(EventCode code) : Event(Type::TOUCH), m_code(code) {}
    EventCode getEventCode() const { return m_code; }

private:
    EventCode m_code;
};

// The keys the programs answer. BACK is the phone's back key (Escape on a desktop).
enum class KeyCode { UNKNOWN, BACK, F11, M, L };

class EventKeyboard : public Event {
public:
    explicit EventKeyboard(KeyCode key) : Event(Type::KEYBOARD), m_key(key) {}
    KeyCode getKeyCode() const { return m_key; }

private:
    KeyCode m_key;
};

}  // namespace eng
