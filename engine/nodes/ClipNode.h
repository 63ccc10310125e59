// SPDX-License-Identifier: MIT
#pragma once

#include "engine/nodes/Node.h"

namespace eng {

// A node that draws its children only inside a rectangle of its own space (an empty
// rectangle, the default, clips nothing). Touches are not clipped: that is the owner's call.
class ClipNode : public Node {
public:
    static ClipNode* create();
    void setClipRect(const Rect& rect) { m_clipRect = rect; }
    const Rect& getClipRect() const { return m_clipRect; }
    bool hasClip() const { return m_clipRect.size.width > 0 && m_clipRect.size.height > 0; }
    void visit(Renderer* renderer, const DrawState& parentState) override;

protected:
    ClipNode() = default;
    Rect m_clipRect;
};

}  // namespace eng
