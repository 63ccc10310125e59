// SPDX-License-Identifier: MIT
// The design area of a frame, held upright or on its side: the shell sets it at launch and
// again when the frame turns, and tells the arrangement (kit/Arrangement.h).
#pragma once

#include "engine/base/Types.h"

class GameScene;
namespace eng {
class GLView;
}

namespace screen_turn {

// The box the screens are built in for a launch frame: the landscape design size for a
// landscape frame, 1334 x 750 for a portrait one.
eng::Size boxForLaunch(const eng::Size& frame);

// Sets the view's design area and the arrangement for a launch frame.
void arrange(eng::GLView* view, const eng::Size& frame);
// The same for the view's own frame, and follows the frame's later turns
// (setFrameSizeCallback).
void arrangeAtLaunch(eng::GLView* view);

// The frame became frame: when it turned (landscape to portrait or back), the design area
// follows and the running screen is placed and laid out again; otherwise the area stays
// and shows whole with bars.
void frameChanged(eng::GLView* view, const eng::Size& frame);

// Upright, the box of a screen built for landscape is shown over the menus' picture, scaled
// to cover the whole area (a scene child under the layer, tag kTagSurround); on its side,
// without it.
constexpr int kTagSurround = 1000002;
void dress(GameScene* scene);

}  // namespace screen_turn
