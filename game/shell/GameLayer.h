// Base of every screen and dialog layer. It claims every touch that reaches its
// touch-began handler; subclasses override the handlers.
#pragma once

#include "engine/nodes/Layer.h"
#include "shell/LayerListener.h"

class GameLayer : public eng::Layer {
public:
    ~GameLayer() override;

    // A swallowing one-by-one listener bound to this layer's (virtual) handlers, at
    // scene-graph priority; it goes away with the layer.
    void setDefaultListen();
    void setListener(LayerListener* l) { listener = l; }
    void notifyLayerAction(int code);
    void notifyLayerClose();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

protected:
    GameLayer() = default;

    LayerListener* listener = nullptr;  // not owned; whoever sets it must outlive the layer or clear it
};
