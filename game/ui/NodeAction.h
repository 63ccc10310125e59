// SPDX-License-Identifier: MIT
// Floating tips: a bold line of text on the running scene that fades away and removes
// itself 3.5 s after it appeared. It stands just below the header band (the score panels
// and buttons along the top), or, while a dialog is open, in the room under the dialog,
// clear of its title ribbon and its buttons.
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
    // Design height where the header band ends and the battle's pictures begin.
    static constexpr float kHeaderBandBottom = 620;
    static constexpr float kTipGap = 8;  // design points between a tip and what it keeps clear of

    // The height of the tip's middle, for a tip `tipHeight` high on the screen: under the
    // header band, or centred below dialogBottom (the lowest edge of the open dialogs;
    // negative when none is open) and still on the screen.
    static float tipY(float tipHeight, float dialogBottom);

private:
    NodeAction() = default;
    static NodeAction* keeper();  // receiver of the tips' end callbacks, kept for the process
};
