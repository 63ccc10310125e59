// SPDX-License-Identifier: MIT
// Base of every screen and dialog layer. It claims every touch that reaches its
// touch-began handler; subclasses override the handlers.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/nodes/Layer.h"
#include "kit/LayerListener.h"
#include "kit/Signal.h"

class GameLayer : public eng::Layer {
public:
    ~GameLayer() override;

    // A swallowing one-by-one listener bound to this layer's (virtual) handlers, at
    // scene-graph priority; it goes away with the layer.
    void setDefaultListen();
    void setListener(LayerListener* l) { listener = l; }
    void notifyLayerAction(int code);
    void notifyLayerClose();

    // The phone's back key (Escape on the desktop) reaches the top-most layer on screen
    // only; a layer that has a way back or out answers it. By default nothing happens.
    virtual void onBackKey() {}
    // A tap at the centre of the descendant with that tag, through the dispatcher as a
    // finger's, so whatever covers it (a mask, a touch blocker) takes it as it would a
    // player's. False when no such node exists.
    bool tapDescendant(int tag);
    // The same tap at the centre of node (one of this layer's descendants).
    void tapNode(eng::Node* node);
    // A key that switches the music: a layer that shows a music switch presses it, so its
    // look follows, and returns true; by default false (the caller switches the music).
    virtual bool onMusicKey() { return false; }
    // The frame turned (kit/Arrangement.h): the layer is already placed in the new box; a
    // screen with a portrait layout of its own lays its nodes out again, keeping its state.
    virtual void arrangementChanged() {}
    static constexpr int kKeyTouchId = -2;  // apart from the mouse's and the fingers' ids
    // True while tapNode's tap is delivered: a key's press, not a finger's.
    static bool isKeyTap() { return s_keyTap; }

    // Calls slot on each emit of signal for as long as this layer lives.
    template <class... Args>
    void listen(Signal<Args...>& signal, typename Signal<Args...>::Slot slot) {
        m_connections.push_back(signal.connect(std::move(slot)));
    }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

protected:
    GameLayer() = default;

    LayerListener* listener = nullptr;  // not owned; whoever sets it must outlive the layer or clear it

private:
    std::vector<Connection> m_connections;

private:
    static inline bool s_keyTap = false;
};
