// SPDX-License-Identifier: MIT
#include "engine/nodes/Layer.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/nodes/Renderer.h"

namespace eng {

// Builds empty touch layers and solid colour layers. The two shorter LayerColor::create overloads
// take the window size and end in the three-argument one, which runs initWithColor; draw later
// fills the content size with the cascaded colour and opacity handed to it. Both kinds ignore
// their anchor for positioning, although it stays at the middle for scale and rotation.
Layer::Layer() {
    m_ignoreAnchor = true;
    m_anchor = Vec2::ANCHOR_MIDDLE;
}

Layer* Layer::create() {
    auto* l = new (std::nothrow) Layer();
    if (l && l->init()) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Layer::onTouchBegan(Touch*, Event*) { return false; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}

LayerColor* LayerColor::create() {
    Size s = Director::getInstance()->getWinSize();
    return create(Color4B(0, 0, 0, 0), s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return create(color, s.width, s.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new (std::nothrow) LayerColor();
    if (l && l->initWithColor(color, width, height)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Has to follow Layer::init, which sets the window size; in the other order the requested
    // width and height would be lost.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const DrawState& state) {
    drawSolidQuad(renderer, state.toWorld, m_contentSize, Color4B(state.color, state.opacity));
}

}  // namespace eng
