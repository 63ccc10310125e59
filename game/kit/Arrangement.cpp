// SPDX-License-Identifier: MIT
#include "kit/Arrangement.h"

#include "engine/core/Director.h"
#include "engine/nodes/Node.h"

namespace {
// Remembers the last box and area set, and works out from them where a screen lies. The pair
// counts only while the director still reports that area; otherwise box and area both give the
// director's size, which makes the origin (0, 0).
eng::Size g_box;
eng::Size g_area;

eng::Size designArea() { return eng::Director::getInstance()->getWinSize(); }

// What was set, while the engine still shows that area.
bool holds() {
    const eng::Size now = designArea();
    return g_area.width > 0 && now.width == g_area.width && now.height == g_area.height;
}
}  // namespace

Signal<> Arrangement::changed;

eng::Size Arrangement::areaFor(const eng::Size& frame, const eng::Size& box) {
    if (frame.height <= frame.width || frame.width <= 0) return box;
    // A 750 x 1334 frame with a box 1334 wide gives 1334 * 1334 / 750, about 2373 high.
    return eng::Size(box.width, box.width * frame.height / frame.width);
}

void Arrangement::set(const eng::Size& box, const eng::Size& area) {
    const bool same = g_box.width == box.width && g_box.height == box.height && g_area.width == area.width &&
                      g_area.height == area.height;
    // Stored before the signal, so listeners find the new pair.
    g_box = box;
    g_area = area;
    if (!same) changed.emit();
}

eng::Size Arrangement::box() { return holds() ? g_box : designArea(); }

eng::Size Arrangement::area() { return holds() ? g_area : designArea(); }

eng::Vec2 Arrangement::boxOrigin() {
    const eng::Size a = area();
    const eng::Size b = box();
    // Area 1334 x 2373 and box 1334 x 750 give (0, 811.5).
    return eng::Vec2((a.width - b.width) / 2, (a.height - b.height) / 2);
}

eng::Rect Arrangement::areaInBox() {
    const eng::Vec2 o = boxOrigin();
    const eng::Size a = area();
    return eng::Rect(-o.x, -o.y, a.width, a.height);
}

void Arrangement::fit(eng::Node* layer) {
    if (layer) layer->setPosition(boxOrigin());
}
