// SPDX-License-Identifier: MIT
// The main menu's sky: two clouds drifting left to right and a plane crossing right to
// left, forever. Every lap lives in the action system of the sprites themselves.
#pragma once

#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "menus/FlyPropData.h"

class WelcomFly : public eng::Layer {
public:
    static WelcomFly* create();
    ~WelcomFly() override;
    bool init() override;

    void createPlane();
    // One more lap from the left edge, after the node's FlyPropData; none: nothing.
    void flyFromLeftToRight(eng::Node* node);
    void createSecondPlane();
    void secondPlaneBack();

    eng::Sprite* getPlane() const { return planes[1]; }
    eng::Sprite* getCloud(int slot) const { return clouds[slot]; }

    static constexpr float kPlaneLapTime = 60;
    static constexpr float kPlaneY = 680;

protected:
    WelcomFly() = default;
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);

private:
    void startCloud(eng::Sprite* cloud, int slot, float lapTime, float y);

    eng::Sprite* planes[3] = {};   // observed; slot 1 only
    eng::Sprite* clouds[3] = {};   // observed; slots 1 (upper) and 2 (lower)
    FlyPropData* lapData[6] = {};  // owned; slots 1 and 2, the clouds' laps
};
