// SPDX-License-Identifier: MIT
#pragma once

#include "engine/ui/Widget.h"

namespace eng::ui {

// A plain widget container (a page of a page view, a layout panel). Optional clipping and
// a background colour.
class Layout : public Widget {
public:
    static Layout* create();
    void setClippingEnabled(bool clip) { m_clip = clip; }
    bool isClippingEnabled() const { return m_clip; }
    void setBackGroundColor(const Color3B& color, uint8_t opacity = 255);
    void visit(Renderer* renderer, const DrawState& parentState) override;
    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    Layout() = default;
    bool m_clip = false, m_hasBackground = false;
    Color3B m_bgColor;
    uint8_t m_bgOpacity = 255;
};

}  // namespace eng::ui
