// SPDX-License-Identifier: MIT
// The chooser's sky: six twinkling stars and two meteors crossing from left to right.
// The UFO belongs to ChooseModel itself, which flies it under its pages and buttons.
#pragma once

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

class ChooseModelFly : public eng::Layer {
public:
    static ChooseModelFly* create();
    ~ChooseModelFly() override = default;
    bool init() override;

    // Reseeds the generator, then six stars, each after 0 to 2 s.
    void toCreateStar();
    void createStar();
    // One more crossing, after 0 to 4 s, at a new height.
    void createMeteor(eng::Sprite* meteor);

    static constexpr int kStars = 6;
    static constexpr int kStarZ = 1;

protected:
    ChooseModelFly() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
};
