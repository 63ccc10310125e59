// SPDX-License-Identifier: MIT
// Builds the scene of a screen id: the one place that knows every screen.
#pragma once

#include "kit/GameScene.h"

namespace LayerFactory {

// Null for an id outside 1..6.
GameScene* createScene(SceneId id);
// Hands createScene to MainControl, which switches the screens; before anything switches.
void install();

}  // namespace LayerFactory
