// SPDX-License-Identifier: MIT
#include "InputScript.h"

#include <cmath>
#include <sstream>

#include "engine/base/FileData.h"
#include "engine/input/EventDispatcher.h"

namespace {

// Reads a text script into a list of input events and plays it into the event dispatcher frame by
// frame. load reads the file and passes its text to parse, which checks each line with parseEvent
// and keeps the events in frame order. feed relies on that order: it walks the list with m_next,
// which only parse sets back to the start. A script that fails to parse leaves no events behind.
bool parsePhase(const std::string& word, InputEvent::Phase& phase) {
    if (word == "down")
        phase = InputEvent::Phase::DOWN;
    else if (word == "move")
        phase = InputEvent::Phase::MOVE;
    else if (word == "up")
        phase = InputEvent::Phase::UP;
    else if (word == "wheel")
        phase = InputEvent::Phase::WHEEL;
    else
        return false;
    return true;
}

// One event from a line's fields; "" on success, else what is wrong.
std::string parseEvent(const std::string& line, InputEvent& event) {
    std::istringstream in(line);
    std::string frame, phase, x, y, id, extra;
    in >> frame >> phase >> x >> y >> id >> extra;
    // Extraction leaves the strings it cannot fill empty, so an empty y means fewer than four
    // fields.
    if (y.empty()) return "expected \"FRAME down|move|up X Y [ID]\"";
    if (!extra.empty()) return "unexpected text after the event";
    size_t used = 0;
    try {
        // stol would accept a sign; refusing it here keeps frames at 0 or above.
        if (frame[0] == '-' || frame[0] == '+') return "bad frame '" + frame + "'";
        event.frame = std::stol(frame, &used);
        // stol stops at the first character that does not fit: "12x" gives 12 with used 2 of 3,
        // and is refused.
        if (used != frame.size()) return "bad frame '" + frame + "'";
    } catch (...) {
        return "bad frame '" + frame + "'";
    }
    if (!parsePhase(phase, event.phase)) return "bad phase '" + phase + "' (down, move, up or wheel)";
    for (auto [text, out] : {std::pair{&x, &event.location.x}, std::pair{&y, &event.location.y}}) {
        try {
            *out = std::stof(*text, &used);
        } catch (...) {
            // Sends a failed conversion to the same message as trailing text. The finite check is
            // needed as well, because stof accepts "inf" and "nan".
            used = 0;
        }
        if (used == 0 || used != text->size() || !std::isfinite(*out)) return "bad coordinate '" + *text + "'";
    }
    if (event.phase == InputEvent::Phase::WHEEL) {
        try {
            event.notches = std::stoi(id, &used);
        } catch (...) {
            used = 0;
        }
        // With no fifth field stoi throws, and used 0 would equal the size 0, so emptiness needs
        // its own test. A turn of 0 is refused too.
        if (id.empty() || used != id.size() || event.notches == 0) return "bad wheel turn '" + id + "'";
        return "";
    }
    if (!id.empty()) {
        try {
            event.touchId = std::stoi(id, &used);
        } catch (...) {
            used = 0;
        }
        if (used == 0 || used != id.size() || event.touchId < 0) return "bad touch id '" + id + "'";
    }
    return "";
}

bool isBlankOrComment(const std::string& line) {
    // Counting the carriage return as blank lets empty lines of a file with CRLF endings be
    // skipped.
    size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

bool InputScript::parse(const std::string& text, std::string& error) {
    m_events.clear();
    m_next = 0;
    std::istringstream in(text);
    std::string line;
    // Skipped lines are counted too, so the number in a message matches the line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (isBlankOrComment(line)) continue;
        InputEvent event;
        std::string problem = parseEvent(line, event);
        // Equal frames pass, so several events can share one: 5 after 5 is accepted, 5 after 7 is
        // not.
        if (problem.empty() && !m_events.empty() && event.frame < m_events.back().frame)
            problem =
                "frame " + std::to_string(event.frame) + " comes after frame " + std::to_string(m_events.back().frame);
        if (!problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            m_events.clear();
            return false;
        }
        m_events.push_back(event);
    }
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    // Not a FIFO (it would hold the start until a writer comes) nor a device (/dev/zero
    // never ends): a script is a file of some lines.
    std::vector<uint8_t> bytes;
    const eng::ReadResult read = eng::readFile(path, kMostBytes, bytes);
    if (read != eng::ReadResult::OK) {
        error = "cannot read '" + path + "': " + eng::describe(read, kMostBytes);
        return false;
    }
    if (!parse(std::string(bytes.begin(), bytes.end()), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

void InputScript::feed(long frame, eng::EventDispatcher& dispatcher) {
    // m_next outlives the call, so a frame that was jumped over loses nothing: feed(10) after
    // feed(7) delivers frames 8, 9 and 10.
    for (; m_next < m_events.size() && m_events[m_next].frame <= frame; ++m_next) {
        const InputEvent& e = m_events[m_next];
        switch (e.phase) {
            case InputEvent::Phase::DOWN: dispatcher.dispatchTouchBegan(e.touchId, e.location); break;
            case InputEvent::Phase::MOVE: dispatcher.dispatchTouchMoved(e.touchId, e.location); break;
            case InputEvent::Phase::UP: dispatcher.dispatchTouchEnded(e.touchId, e.location); break;
            case InputEvent::Phase::WHEEL: dispatcher.dispatchMouseScroll(e.location, float(e.notches)); break;
        }
    }
}
