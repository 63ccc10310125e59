// SPDX-License-Identifier: MIT
#pragma once

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

namespace eng {

// Shows a part of a sprite: a radial sweep (clockwise from 12 o'clock) or a bar.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };
    static ProgressTimer* create(Sprite* sprite);
    void setType(Type t) { m_type = t; }
    Type getType() const { return m_type; }
    void setPercentage(float p);  // 0..100
    float getPercentage() const { return m_percentage; }
    void setReverseDirection(bool r) { m_reverse = r; }
    // Bar: where the bar grows from (0..1 each) and which axes change (1 = changes).
    void setMidpoint(const Vec2& m) { m_midpoint = m; }
    void setBarChangeRate(const Vec2& r) { m_barChangeRate = r; }
    Sprite* getSprite() const { return m_sprite.get(); }
    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    ProgressTimer() = default;
    RefPtr<Sprite> m_sprite;
    Type m_type = Type::RADIAL;
    float m_percentage = 0;
    bool m_reverse = false;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
};

}  // namespace eng
