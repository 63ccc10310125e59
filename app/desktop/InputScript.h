// SPDX-License-Identifier: MIT
// A script of touches for the desktop program: one event per line,
//   FRAME down|move|up X Y [ID]
//   FRAME wheel X Y NOTCHES
// FRAME is the index of the frame before which the event is delivered (0 = the first),
// X Y a point in design coordinates, ID the finger (default 0), NOTCHES the mouse wheel's
// turn (positive: away from the user). Blank lines and lines
// starting with '#' are skipped. Frames must not go backwards.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace eng {
class EventDispatcher;
}

struct InputEvent {
    enum class Phase { DOWN, MOVE, UP, WHEEL };
    long frame = 0;
    Phase phase = Phase::DOWN;
    eng::Vec2 location;
    int touchId = 0;
    int notches = 0;  // WHEEL only
};

class InputScript {
public:
    // False with a message naming the line ("line 3: ...") on the first malformed line.
    bool parse(const std::string& text, std::string& error);
    // A regular file of at most kMostBytes, else false with the reason.
    bool load(const std::string& path, std::string& error);
    static constexpr size_t kMostBytes = size_t(4) << 20;  // hours of scripted taps

    const std::vector<InputEvent>& events() const { return m_events; }
    // Delivers, in order, every not yet delivered event of frames up to and including frame.
    void feed(long frame, eng::EventDispatcher& dispatcher);

private:
    std::vector<InputEvent> m_events;
    size_t m_next = 0;
};
