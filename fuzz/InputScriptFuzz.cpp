// SPDX-License-Identifier: MIT
#include <cmath>
#include <string>

#include "FuzzEnv.h"
#include "FuzzTargets.h"
#include "InputScript.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"

namespace fuzz {

void inputScript(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    InputScript script;
    std::string error;
    if (!script.parse(text, error)) {
        // With position 0, rfind can match at the very start and nowhere else, so this is a prefix
        // test.
        check(error.rfind("line ", 0) == 0, "an error that names no line: " + error);
        check(script.events().empty(), "a failed parse keeps events");
        return;
    }
    long last = 0;
    for (const InputEvent& e : script.events()) {
        check(e.frame >= last, "frames go backwards");
        check(std::isfinite(e.location.x) && std::isfinite(e.location.y), "a coordinate that is not finite");
        check(e.touchId >= 0, "a negative touch id");
        last = e.frame;
    }
    // Delivery through a listener that claims every touch, so downs, moves and ups of any
    // ids in any order reach the dispatcher's touch tracking.
    eng::EventDispatcher dispatcher;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](eng::Touch*, eng::Event*) { return true; };
    dispatcher.addEventListenerWithFixedPriority(listener, 1);
    // last is the frame of the final event, or 0 for a script without events.
    script.feed(last, dispatcher);
    script.feed(last, dispatcher);
    dispatcher.removeAllEventListeners();
    eng::AutoreleasePool::getInstance()->clear();
}

}  // namespace fuzz
