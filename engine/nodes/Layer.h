// SPDX-License-Identifier: MIT
#pragma once

#include "engine/nodes/Node.h"

namespace eng {

class Touch;
class Event;

// A full-design-size node with overridable single-touch handlers. The handlers receive
// touches only from a listener that a subclass registers and binds to them.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    Layer();
};

// A layer filled with one colour (opacity from the colour's alpha).
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    LayerColor() = default;
};

}  // namespace eng
