// SPDX-License-Identifier: MIT
// A layer with the shared background picture. No screen is built on it.
#pragma once

#include "kit/GameLayer.h"

class AppLayer : public GameLayer {
public:
    static AppLayer* create();
    bool init() override;

protected:
    AppLayer() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
};
