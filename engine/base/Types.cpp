// SPDX-License-Identifier: MIT
#include "engine/base/Types.h"

#include <algorithm>
#include <cmath>

namespace eng {

// Holds the shared constants and the arithmetic too long for the header: rectangle overlap, colour
// conversion and affine maps. The constants have constexpr constructors or plain defaults, so they
// are ready before other files' static initialisers run.
const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::intersectsRect(const Rect& r) const {
    // The strict comparisons make touching edges count: x ranges 0..10 and 10..20 intersect.
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
}

namespace {
// Clamps first, then rounds to nearest, so 0.5 becomes 128 and 1.7 becomes 255.
uint8_t toByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Color4B Color4F::toColor4B() const { return Color4B(toByte(r), toByte(g), toByte(b), toByte(a)); }

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    AffineTransform t;
    t.a = a * o.a + c * o.b;
    t.b = b * o.a + d * o.b;
    t.c = a * o.c + c * o.d;
    t.d = b * o.c + d * o.d;
    // The other map's offset passes through this one's scale: with a = 2, tx = 10 and o.tx = 5,
    // the result is 20.
    t.tx = a * o.tx + c * o.ty + tx;
    t.ty = b * o.tx + d * o.ty + ty;
    return t;
}

Rect AffineTransform::applyToBox(const Rect& r) const {
    const float x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    // All four corners are needed, since a rotation can make any of them the extreme one.
    const Vec2 corners[4] = {apply({x0, y0}), apply({x1, y0}), apply({x0, y1}), apply({x1, y1})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (det == 0) return IDENTITY;  // a collapsed node maps nothing back; keep callers finite
    AffineTransform t;
    t.a = d / det;
    t.b = -b / det;
    t.c = -c / det;
    t.d = a / det;
    // For scale 2 and tx = 10 this gives -5, so 14 maps back to 14 / 2 - 5 = 2.
    t.tx = (c * ty - d * tx) / det;
    t.ty = (b * tx - a * ty) / det;
    return t;
}

}  // namespace eng
