// SPDX-License-Identifier: MIT
// Plain value types of the engine: points, sizes, rectangles, colours, transforms.
#pragma once

#include <cstdint>

namespace eng {

// Small value types that are copied freely and own no resources. Rect is built from a Vec2 and a
// Size, Color4F converts to Color4B, and AffineTransform maps points and boxes. The members are
// public and nothing checks their ranges on construction. Equality on the float types is exact, so
// values that differ by rounding compare as different.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: a zero divisor gives infinities or NaN, as usual for floats.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const;
    float distance(const Vec2& o) const { return (*this - o).length(); }
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    static const Size ZERO;
};

// Origin is the lower-left corner in node space (y up); texture rectangles use y down,
// as pixels are stored.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    // The far edge is derived, not stored: Rect(10, 20, 30, 40) has maxima 40 and 60 and middle
    // (25, 40). A negative width would put the maximum below the minimum, and containsPoint()
    // would then reject every point.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMidY() const { return origin.y + size.height / 2; }
    // Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        // Two rectangles that share an edge both contain the points on it, so a caller testing
        // neighbours must decide which one wins.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const;
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    static const Rect ZERO;
};

struct Color3B {
    // A default colour is white, not black; use the BLACK constant where zeros are wanted.
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GRAY;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Explicit, so a Color3B does not turn into a Color4B unnoticed; the alpha is opaque unless
    // given.
    explicit constexpr Color4B(const Color3B& c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK;
};

// Components 0..1.
struct Color4F {
    // Values outside 0..1 can be stored here, and toColor4B() clamps them.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color4B toColor4B() const;
};

// 2-D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, so a new transform leaves points where they are.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // With a = 2, d = 3, tx = 1, ty = -1 and b = c = 0, the point (4, 5) maps to (9, 14).
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (*this) after (other): first other, then this.
    AffineTransform concat(const AffineTransform& other) const;
    // Undoes apply() when a * d - b * c is not zero; otherwise returns IDENTITY, so a caller that
    // must tell the two apart has to test the determinant itself.
    AffineTransform inverse() const;
    // The axis-aligned box around the transformed corners of r.
    Rect applyToBox(const Rect& r) const;
    static const AffineTransform IDENTITY;
};

}  // namespace eng
