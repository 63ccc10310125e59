// SPDX-License-Identifier: MIT
#include "engine/nodes/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace eng {

namespace {

// (u, w): 0..1 across the sprite's quad, u to the right and w up.
struct QuadMap {
    // Both parts are needed: the sprite supplies the flips and texture rectangle, while quad is
    // its drawn area in node space, which for a trimmed frame is smaller than the content size.
    const Sprite* sprite;
    Rect quad;
    float texW, texH;

    // Flips are left out here and applied in texCoord alone, so mirroring a picture never moves
    // the shown area.
    Vec2 position(float u, float w) const {
        return Vec2(quad.getMinX() + u * quad.size.width, quad.getMinY() + w * quad.size.height);
    }
    // Same corner rules as drawTexturedQuad.
    Vec2 texCoord(float u, float w) const {
        float s = sprite->isFlippedX() ? 1 - u : u;
        // Texture rows run downwards while w runs up, so the upright case is the one that inverts:
        // the top edge, w = 1, gives t = 0.
        float t = sprite->isFlippedY() ? w : 1 - w;
        const Rect& r = sprite->getTextureRect();
        float px, py;
        if (sprite->isTextureRectRotated()) {
            // For a rotated rectangle at (10, 20), 30 wide and 40 high, the picture's top-left (u
            // = 0, w = 1) gives s = 0, t = 0 and lands on pixel (50, 20).
            px = r.origin.x + (1 - t) * r.size.height;
            py = r.origin.y + s * r.size.width;
        } else {
            px = r.origin.x + s * r.size.width;
            py = r.origin.y + t * r.size.height;
        }
        return Vec2(px / texW, py / texH);
    }
};

// Where a ray from the centre at `angle` (radians, clockwise from 12 o'clock) leaves the
// unit square.
Vec2 edgePoint(float angle) {
    const float dx = std::sin(angle), dy = std::cos(angle);
    // Scales the direction until its larger component is 0.5. At 45 degrees both are about 0.707,
    // so the result is the corner (1, 1). The larger one is never near zero, so the division
    // holds.
    const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return Vec2(std::clamp(0.5f + dx * reach, 0.0f, 1.0f), std::clamp(0.5f + dy * reach, 0.0f, 1.0f));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* p = new (std::nothrow) ProgressTimer();
    if (!p || !p->init()) {
        delete p;
        return nullptr;
    }
    p->m_sprite = sprite;
    p->m_anchor = Vec2::ANCHOR_MIDDLE;
    // The size is taken over once, here; a later change of the sprite's rectangle does not resize
    // the timer.
    p->setContentSize(sprite->getContentSize());
    p->autorelease();
    return p;
}

void ProgressTimer::setPercentage(float p) { m_percentage = std::clamp(p, 0.0f, 100.0f); }

void ProgressTimer::draw(Renderer* renderer, const DrawState& state) {
    Sprite* sprite = m_sprite.get();
    if (!sprite || !sprite->getTexture() || m_percentage <= 0) return;
    const Texture2D* tex = sprite->isGray() ? sprite->getTexture()->getGrayVersion() : sprite->getTexture();
    const QuadMap map{sprite, sprite->quadInNode(), float(tex->getPixelsWide()), float(tex->getPixelsHigh())};
    const Color3B& sc = sprite->getColor();
    // The sprite is drawn from its data rather than by its own draw, so its tint and opacity are
    // multiplied in here. Unsigned products avoid overflow, and 255 * 128 / 255 gives 128.
    const Color4B color(uint8_t(unsigned(state.color.r) * sc.r / 255), uint8_t(unsigned(state.color.g) * sc.g / 255),
                        uint8_t(unsigned(state.color.b) * sc.b / 255),
                        uint8_t(unsigned(state.opacity) * sprite->getOpacity() / 255));

    // The shown part as a fan (radial) or a rectangle (bar), in (u, w).
    std::vector<Vec2> outline;
    const float f = m_percentage / 100.0f;
    if (m_type == Type::BAR) {
        // A rate of 0 keeps an axis at full extent. With rate (1, 0) at 25%, ex = 0.25 and ey = 1;
        // a midpoint x of 0.5 then puts minX at 0.375, a centred strip.
        const float ex = 1 - m_barChangeRate.x + m_barChangeRate.x * f;
        const float ey = 1 - m_barChangeRate.y + m_barChangeRate.y * f;
        const float minX = m_midpoint.x * (1 - ex), minY = m_midpoint.y * (1 - ey);
        // Centre first, and the first corner again at the end, so that the fan below closes with
        // four triangles.
        outline = {{minX + ex / 2, minY + ey / 2}, {minX, minY},      {minX + ex, minY},
                   {minX + ex, minY + ey},         {minX, minY + ey}, {minX, minY}};
    } else {
        const float end = f * 2 * float(M_PI);
        outline.push_back({0.5f, 0.5f});
        outline.push_back({0.5f, 1.0f});
        // The corners the sweep passes, clockwise from the top.
        const float cornerAngles[4] = {0.25f, 0.75f, 1.25f, 1.75f};
        const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
        // At 25% the end angle is half of pi: only (1, 1) is passed, then edgePoint adds (1, 0.5).
        for (int i = 0; i < 4; ++i)
            if (cornerAngles[i] * float(M_PI) < end) outline.push_back(corners[i]);
        // A full turn ends on the exact starting point instead of relying on the sine of a rounded
        // angle.
        outline.push_back(f >= 1 ? Vec2(0.5f, 1.0f) : edgePoint(end));
        if (m_reverse)
            for (Vec2& p : outline) p.x = 1 - p.x;  // the mirror image sweeps the other way
    }

    std::vector<Vertex> vertices;
    // One (u, w) gives both position and texel, so the picture is cropped, not squeezed, and a
    // reversed sweep does not mirror it.
    for (const Vec2& p : outline)
        vertices.push_back(Vertex{state.toWorld.apply(map.position(p.x, p.y)), color, map.texCoord(p.x, p.y)});
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(int(i));
        indices.push_back(int(i + 1));
    }
    renderer->drawTriangles(tex, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()),
                            sprite->getBlendMode());
}

}  // namespace eng
