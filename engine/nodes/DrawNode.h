// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/nodes/Node.h"

namespace eng {

// Immediate shapes kept until clear(): filled dots, rectangles, segments.
class DrawNode : public Node {
public:
    static DrawNode* create(float defaultLineWidth = 1.0f);
    void drawDot(const Vec2& center, float radius, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void clear();
    // Affects only outlines drawn by later drawRect calls, as the width is built into their
    // triangles; drawSegment takes its own radius.
    void setLineWidth(float w) { m_lineWidth = w; }
    float getLineWidth() const { return m_lineWidth; }
    size_t getShapeCount() const { return m_triangleBatches; }
    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    DrawNode() = default;
    float m_lineWidth = 1;
    std::vector<Vec2> m_positions;  // triangles, three points each
    std::vector<Color4F> m_colors;  // one per point
    size_t m_triangleBatches = 0;
};

}  // namespace eng
