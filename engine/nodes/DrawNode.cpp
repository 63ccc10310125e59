// SPDX-License-Identifier: MIT
#include "engine/nodes/DrawNode.h"

#include <cmath>
#include <new>

#include "engine/nodes/Renderer.h"

namespace eng {

namespace {
// Turns dots, rectangles and segments into plain triangles in the node's own coordinates and keeps
// them until clear(). The shape methods append to two parallel arrays, one colour per point, and
// draw() pairs them by index, so both must grow together. The outline of a rectangle is built from
// four segments. draw() then places the points in the world, tints them and hands them to the
// renderer as one untextured batch.
constexpr int kCircleSegments = 32;
}

DrawNode* DrawNode::create(float defaultLineWidth) {
    auto* d = new (std::nothrow) DrawNode();
    if (!d || !d->init()) {
        delete d;
        return nullptr;
    }
    d->m_lineWidth = defaultLineWidth;
    d->autorelease();
    return d;
}

void DrawNode::drawDot(const Vec2& center, float radius, const Color4F& color) {
    // 32 separate triangles round the centre, 96 points a dot. The last edge ends at a full turn,
    // where the first began, which closes the circle.
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a0 = 2 * float(M_PI) * float(i) / kCircleSegments;
        const float a1 = 2 * float(M_PI) * float(i + 1) / kCircleSegments;
        m_positions.push_back(center);
        m_positions.push_back(center + Vec2(std::cos(a0), std::sin(a0)) * radius);
        m_positions.push_back(center + Vec2(std::cos(a1), std::sin(a1)) * radius);
        m_colors.insert(m_colors.end(), 3, color);
    }
    ++m_triangleBatches;
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 a = origin, b(destination.x, origin.y), c = destination, d(origin.x, destination.y);
    m_positions.insert(m_positions.end(), {a, b, c, a, c, d});
    m_colors.insert(m_colors.end(), 6, color);
    ++m_triangleBatches;
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 a = origin, b(destination.x, origin.y), c = destination, d(origin.x, destination.y);
    const float r = m_lineWidth / 2;
    drawSegment(a, b, r, color);
    drawSegment(b, c, r, color);
    drawSegment(c, d, r, color);
    drawSegment(d, a, r, color);
    m_triangleBatches -= 3;  // one shape
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const Vec2 dir = to - from;
    const float len = dir.length();
    if (len > 0) {
        // The normal scaled to the radius: from (0, 0) to (10, 0) with radius 2 it is (0, 2), so
        // the quad spans y -2 to 2. The length check above keeps this from dividing by zero.
        const Vec2 n = Vec2(-dir.y, dir.x) * (radius / len);
        const Vec2 a = from + n, b = to + n, c = to - n, d = from - n;
        m_positions.insert(m_positions.end(), {a, b, c, a, c, d});
        m_colors.insert(m_colors.end(), 6, color);
    }
    // Counted even when a zero length adds no points: drawRect takes 3 off after four calls and
    // relies on each having added one.
    ++m_triangleBatches;
}

void DrawNode::clear() {
    m_positions.clear();
    m_colors.clear();
    m_triangleBatches = 0;
}

void DrawNode::draw(Renderer* renderer, const DrawState& state) {
    if (m_positions.empty()) return;
    std::vector<Vertex> v(m_positions.size());
    std::vector<int> indices(m_positions.size());
    for (size_t i = 0; i < m_positions.size(); ++i) {
        Color4B c = m_colors[i].toColor4B();
        // The node's colour scales the shape's: 200 under 128 gives 200 * 128 / 255 = 100.
        c.r = uint8_t(unsigned(c.r) * state.color.r / 255);
        c.g = uint8_t(unsigned(c.g) * state.color.g / 255);
        c.b = uint8_t(unsigned(c.b) * state.color.b / 255);
        c.a = uint8_t(unsigned(c.a) * state.opacity / 255);
        v[i] = Vertex{state.toWorld.apply(m_positions[i]), c, Vec2::ZERO};
        indices[i] = int(i);
    }
    renderer->drawTriangles(nullptr, v.data(), int(v.size()), indices.data(), int(indices.size()), BlendMode::NORMAL);
}

}  // namespace eng
