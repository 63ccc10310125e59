// SPDX-License-Identifier: MIT
#include "ThemeBase.h"

#include <algorithm>

namespace lvl {

// Turns random draws into items and scenes, then draws them through function tables; a kind
// outside the table draws nothing. scatter() gets a spot from the Placer before make() builds the
// object there, and the derived theme supplies the colours. The draws share one sequence, so an
// extra draw changes everything after it.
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
    // Kinds that can't be mirrored skip this draw, so changing a kind's mirror flag shifts the
    // later draws.
    it.flip = ki.mirror && r.chance(0.5);
    finish(r, it);
    return it;
}

void ThemeBase::scatter(Rng& r, Placer& placer, const Box& region, const std::vector<int>& kinds, int count,
                        double size, int spares, std::vector<Item>& out, bool grounded) const {
    for (int i = 0; i < count + spares; ++i) {
        const bool spare = i >= count;
        double sz = size * r.uniform(0.8, 1.15), x = 0, y = 0;
        // An object without a good enough spot is dropped, so out may gain fewer than count.
        // Spares must fit more tightly: 0.02 against 0.12.
        if (!placer.place(r, region, sz * 0.9, sz * 0.8, x, y, spare ? 0.02 : 0.12)) continue;
        const double depth = (y - region.y0) / std::max(1.0, region.y1 - region.y0);
        // The factor runs from 0.85 at the region's top to 1.15 at its bottom.
        Item it = make(r, r.pick(kinds), x, y, sz * (0.85 + 0.3 * depth));
        it.spare = spare;
        it.hidden = spare;
        it.shadow = grounded;
        out.push_back(it);
    }
}

Scene ThemeBase::startScene(Rng& r, int style, bool twoSurfaces) {
    Scene s;
    s.style = style;
    s.layout = r.below(12);
    if (twoSurfaces) s.surface = r.below(2);
    s.detailSeed = unsigned(r.next());
    return s;
}

void ThemeBase::paintPlainOr(Rng& r, Item& item, const KindInfo& info, Rgb plain, const std::vector<Rgb>& accents) {
    item.color = info.recolours.empty() ? plain : r.pick(info.recolours);
    item.accent = r.pick(accents);
}

void ThemeBase::addInDepthOrder(Scene& scene, const std::vector<Item>& back, std::vector<Item>& front) {
    // Stable, so objects at equal height keep their order with every library.
    std::stable_sort(front.begin(), front.end(), [](const Item& a, const Item& b) { return a.y < b.y; });
    for (const auto& it : back) scene.items.push_back(it);
    for (const auto& it : front) scene.items.push_back(it);
}

}  // namespace lvl
