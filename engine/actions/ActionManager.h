// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/actions/Action.h"

namespace eng {

class Node;

// Steps running actions once per frame. Targets and actions are retained while they run;
// removing an action (or its target) from inside a step is safe.
class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);
    void removeAllActions();

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions;
        bool paused;
    };
    static void clearEntry(Entry& e);
    void compact();

    std::vector<Entry> m_entries;
    bool m_updating = false;
};

}  // namespace eng
