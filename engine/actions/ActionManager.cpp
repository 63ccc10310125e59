// SPDX-License-Identifier: MIT
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace eng {

// Entries and their actions are retained. While update() runs, removals only clear slots
// (the walk keeps its indices) and additions wait in a pending entry list; the slots are
// compacted and the references dropped once the walk is over.

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    action->retain();
    action->startWithTarget(target);
    for (Entry& e : m_entries) {
        if (e.target == target) {
            e.actions.push_back(action);
            return;
        }
    }
    target->retain();
    m_entries.push_back(Entry{target, {action}, paused});
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry& e : m_entries) {
        for (Action*& a : e.actions) {
            if (a != action) continue;
            a = nullptr;
            action->stop();
            action->release();
            break;
        }
    }
    if (!m_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) return;
    for (Entry& e : m_entries) {
        if (e.target != target) continue;
        clearEntry(e);
    }
    if (!m_updating) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& e : m_entries) {
        if (e.target != target) continue;
        for (Action* a : e.actions) {
            if (a && a->getTag() == tag) {
                removeAction(a);
                return;
            }
        }
    }
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t n = 0;
    for (const Entry& e : m_entries)
        if (e.target == target)
            n += size_t(std::count_if(e.actions.begin(), e.actions.end(), [](Action* a) { return a; }));
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    for (Entry& e : m_entries)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& e : m_entries)
        if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Actions added during the walk take their first step at the next frame.
    const size_t entryCount = m_entries.size();
    for (size_t i = 0; i < entryCount; ++i) {
        if (m_entries[i].paused || m_entries[i].target == nullptr) continue;
        RefPtr<Node> target(m_entries[i].target);  // a step may remove the node from its parent
        const size_t actionCount = m_entries[i].actions.size();
        for (size_t j = 0; j < actionCount; ++j) {
            Action* a = m_entries[i].actions[j];
            if (!a || m_entries[i].paused) continue;
            RefPtr<Action> keep(a);
            a->step(dt);
            if (m_entries[i].actions[j] == a && a->isDone()) removeAction(a);
        }
    }
    m_updating = false;
    compact();
}

void ActionManager::removeAllActions() {
    for (Entry& e : m_entries) clearEntry(e);
    if (!m_updating) compact();
}

void ActionManager::clearEntry(Entry& e) {
    for (Action*& a : e.actions) {
        if (!a) continue;
        Action* action = a;
        a = nullptr;
        action->stop();
        action->release();
    }
}

void ActionManager::compact() {
    std::vector<Node*> released;
    for (Entry& e : m_entries) {
        e.actions.erase(std::remove(e.actions.begin(), e.actions.end(), nullptr), e.actions.end());
        if (e.actions.empty() && e.target) {
            released.push_back(e.target);
            e.target = nullptr;
        }
    }
    m_entries.erase(
        std::remove_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.target == nullptr; }),
        m_entries.end());
    // Last: a released target may be destroyed and call back into this manager.
    for (Node* n : released) n->release();
}

}  // namespace eng
