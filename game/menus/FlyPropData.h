// SPDX-License-Identifier: MIT
// One drifting sprite's lap: how long a full crossing takes and where its path lies.
#pragma once

struct FlyPropData {
    FlyPropData(float lapTime, float height, float halfWidth)
        : lapTime(lapTime), height(height), halfWidth(halfWidth) {}

    float lapTime;    // seconds for one whole crossing of the screen
    float height;     // y of the path, already scaled
    float halfWidth;  // half the displayed width: content width / 2 * standardScale
};
