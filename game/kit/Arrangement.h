// SPDX-License-Identifier: MIT
// Which way the screens are arranged: the one place every screen asks.
//
// Screens are built in a landscape box (the design area chosen at launch for a landscape
// frame, 1334 x 750 when the game starts upright), and ScreenUtil describes that box. A
// frame taller than wide shows a portrait area as wide as the box and as tall as the
// frame's aspect asks; the box lies in its middle, so a screen built for it is shown
// whole and unstretched, and a battle lays its pictures out over the whole area instead.
// A landscape frame shows the box itself: its layout stays exactly as it was.
//
// The arrangement holds only while the engine's design area is the area it was set for;
// under any other design area it reads as landscape with the box equal to that area.
#pragma once

#include "engine/base/Types.h"
#include "kit/Signal.h"

namespace eng {
class Node;
}

enum class Orientation { LANDSCAPE, PORTRAIT };

class Arrangement {
public:
    // The design area a frame shows, the screens being built in box: the box itself for a
    // frame at least as wide as tall (with bars when the aspects differ), else the box's
    // width over the frame's aspect.
    static eng::Size areaFor(const eng::Size& frame, const eng::Size& box);
    static Orientation orientationOf(const eng::Size& area) {
        return area.height > area.width ? Orientation::PORTRAIT : Orientation::LANDSCAPE;
    }

    // Called by whoever sets the engine's design area to area (the shell, at launch and
    // when the frame turns); emits changed when the arrangement is not the one it was.
    static void set(const eng::Size& box, const eng::Size& area);

    static Orientation orientation() { return orientationOf(area()); }
    static bool isPortrait() { return orientation() == Orientation::PORTRAIT; }
    static eng::Size box();
    static eng::Size area();
    // The box's lower-left corner in the area: (0, 0) in landscape.
    static eng::Vec2 boxOrigin();
    // The whole area in the box's coordinates, those a screen layer is built in.
    static eng::Rect areaInBox();

    // Places a screen layer, built in the box, where the box lies in the area.
    static void fit(eng::Node* layer);

    // After set() changed the arrangement; the running screen lays itself out again.
    static Signal<> changed;
};
