// Floating tips: a bold line of text near the top of the running scene that fades away and
// removes itself 3.5 s after it appeared.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

class NodeAction : public eng::Node {
public:
    // Nothing happens while no scene runs.
    static void createAutoMissString(const std::string& text, const eng::Color3B& color);
    // Removes a node from its parent with clean-up; anything else is ignored.
    void removeTipsFromParent(eng::Ref* object);

    static constexpr float kTipShowSeconds = 2.0f;
    static constexpr float kTipFadeSeconds = 1.5f;
    static constexpr float kTipFontSize = 38;

private:
    NodeAction() = default;
    static NodeAction* keeper();  // receiver of the tips' end callbacks, kept for the process
};
