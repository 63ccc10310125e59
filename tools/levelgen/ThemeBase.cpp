// SPDX-License-Identifier: MIT
#include "ThemeBase.h"

namespace lvl {

void ThemeBase::drawItem(cairo_t* cr, const Item& item) const {
    if (item.kind >= 0 && size_t(item.kind) < m_items.size()) m_items[size_t(item.kind)](cr, item);
}

void ThemeBase::drawBackground(cairo_t* cr, const Scene& scene) const {
    m_backgrounds[scene.style == 0 ? 0 : scene.style == 1 ? 1 : 2](cr, scene);
}

Item ThemeBase::make(Rng& r, int kind, double x, double y, double size) const {
    Item it;
    it.kind = kind;
    it.x = x;
    it.y = y;
    it.size = size;
    KindInfo ki = info(kind);
    paint(r, it, ki);
    it.variant = r.below(ki.variants);
    it.flip = ki.mirror && r.chance(0.5);
    finish(r, it);
    return it;
}

}  // namespace lvl
