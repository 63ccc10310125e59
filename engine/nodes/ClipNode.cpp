// SPDX-License-Identifier: MIT
#include "engine/nodes/ClipNode.h"

#include <new>

#include "engine/nodes/Renderer.h"

namespace eng {

// Wraps the ordinary node visit in a clip pushed before it and popped after, so the children draw
// inside the rectangle.
ClipNode* ClipNode::create() {
    auto* n = new (std::nothrow) ClipNode();
    if (!n) return nullptr;
    if (!n->init()) {
        delete n;
        return nullptr;
    }
    n->autorelease();
    return n;
}

void ClipNode::visit(Renderer* renderer, const DrawState& parentState) {
    if (!hasClip() || !isVisible()) {
        Node::visit(renderer, parentState);
        return;
    }
    // The rectangle is in this node's own space, hence childState's transform rather than the
    // parent's.
    renderer->pushClip(childState(parentState).toWorld.applyToBox(m_clipRect));
    Node::visit(renderer, parentState);
    renderer->popClip();
}

}  // namespace eng
