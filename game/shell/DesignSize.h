// SPDX-License-Identifier: MIT
// The design-size rule of start-up: 1334 x 750 stretched to the frame's aspect, so one
// side is always exactly the base value and the show-all policy needs no bars. For a frame
// taller than wide it gives the upright area over a 1334 x 750 box (shell/ScreenTurn.h).
#pragma once

#include "engine/base/Types.h"

constexpr float kDesignWidth = 1334.0f;
constexpr float kDesignHeight = 750.0f;

eng::Size designSizeForFrame(const eng::Size& frame);
