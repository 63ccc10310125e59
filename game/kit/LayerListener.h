// SPDX-License-Identifier: MIT
// How a layer can report to an owner. Nothing in the game implements it yet.
#pragma once

class GameLayer;

class LayerListener {
public:
    virtual ~LayerListener() = default;
    virtual void onLayerClose(GameLayer* layer) = 0;
    // The meaning of code belongs to the reporting layer.
    virtual void onLayerAction(GameLayer* layer, int code) = 0;
};
