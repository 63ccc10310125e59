// SPDX-License-Identifier: MIT
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/nodes/Renderer.h"

namespace eng::ui {

// A widget container that can fill its box with one colour and cut off what is drawn outside it.
// visit() brackets the normal widget visit with a clip pushed before and popped after, while
// draw() paints the box only once a background colour has been set.
Layout* Layout::create() {
    auto* l = new Layout();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->setAnchorPoint(Vec2::ZERO);
    l->autorelease();
    return l;
}

void Layout::setBackGroundColor(const Color3B& color, uint8_t opacity) {
    m_hasBackground = true;
    m_bgColor = color;
    m_bgOpacity = opacity;
}

void Layout::visit(Renderer* renderer, const DrawState& parentState) {
    if (!m_clip || !m_visible) {
        Widget::visit(renderer, parentState);
        return;
    }
    // The clip is the box's bounding rectangle in design space.
    const AffineTransform t = childState(parentState).toWorld;
    renderer->pushClip(t.applyToBox(Rect(Vec2::ZERO, m_contentSize)));
    Widget::visit(renderer, parentState);
    renderer->popClip();
}

void Layout::draw(Renderer* renderer, const DrawState& state) {
    if (!m_hasBackground) return;
    // Each channel is scaled by the inherited state: a background opacity of 128 under an
    // inherited 128 gives 128 * 128 / 255 = 64.
    Color4B color(m_bgColor.r * state.color.r / 255, m_bgColor.g * state.color.g / 255,
                  m_bgColor.b * state.color.b / 255, uint8_t(m_bgOpacity * state.opacity / 255));
    drawSolidQuad(renderer, state.toWorld, m_contentSize, color);
}

}  // namespace eng::ui
