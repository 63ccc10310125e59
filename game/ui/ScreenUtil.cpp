// SPDX-License-Identifier: MIT
#include "ui/ScreenUtil.h"

#include "engine/base/Log.h"
#include "kit/Arrangement.h"

// Before init() every value is the one of a 1334 x 750 window, so nodes built early
// land on their design positions.
float ScreenUtil::width = 1334;
float ScreenUtil::height = 750;
float ScreenUtil::halfWidth = 667;
float ScreenUtil::halfHeight = 375;
float ScreenUtil::scaleX = 1;
float ScreenUtil::scaleY = 1;
float ScreenUtil::standardScale = 1;

void ScreenUtil::init() {
    // The box the screens are built in: the whole window in landscape.
    eng::Size size = Arrangement::box();
    width = size.width;
    height = size.height;
    halfWidth = width / 2;
    halfHeight = height / 2;
    scaleX = width / 1334.0f;
    scaleY = height / 750.0f;
    standardScale = scaleX > scaleY ? scaleY : scaleX;
    eng::log("ScreenUtil::  scaleX = %f, scaleY = %f, standScale = %f", scaleX, scaleY, standardScale);
}
