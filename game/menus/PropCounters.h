// SPDX-License-Identifier: MIT
// The two prop counters in the top right corner of the main menu and the chooser: a clock
// and a magnifier icon, each with a badge showing the player's count.
#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"

class PropCounters {
public:
    // Adds both icons to parent (adapted) and shows the current counts.
    void build(eng::Node* parent);
    // Writes the counts again, clock props first.
    void update();

    eng::Label* getTimeLabel() const { return timeLabel; }
    eng::Label* getMaLabel() const { return maLabel; }

private:
    static eng::Label* addCounter(eng::Node* parent, const char* icon, const eng::Vec2& pos, int count);

    eng::Label* timeLabel = nullptr;  // observed; owned by the scene graph
    eng::Label* maLabel = nullptr;
};
