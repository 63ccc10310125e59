// SPDX-License-Identifier: MIT
#pragma once
// What the themes share: a drawing function per kind of object, a background per
// style, and how a new object takes its variant and mirroring from the kind's edit rules.
#include <array>
#include <vector>

#include "Placer.h"
#include "Rng.h"
#include "Scene.h"

namespace lvl {

class ThemeBase : public Theme {
public:
    void drawItem(cairo_t* cr, const Item& item) const override;
    void drawBackground(cairo_t* cr, const Scene& scene) const override;

protected:
    using ItemDrawer = void (*)(cairo_t*, const Item&);
    using BackgroundDrawer = void (*)(cairo_t*, const Scene&);

    // One drawer per kind, in the kinds' order; backgrounds for styles 0, 1 and any other.
    ThemeBase(std::vector<ItemDrawer> items, std::array<BackgroundDrawer, 3> backgrounds)
        : m_items(std::move(items)), m_backgrounds(backgrounds) {}

    // An object of the kind centred at (x, y). The draws from r keep this order, which the
    // committed levels were made with: paint(), the variant, the mirroring, finish().
    Item make(Rng& r, int kind, double x, double y, double size) const;
    virtual void paint(Rng& r, Item& item, const KindInfo& info) const = 0;  // colour and accent
    virtual void finish(Rng& /*r*/, Item& /*item*/) const {}

    // Spreads count objects of the kinds over the region, then `spares` hidden ones that an
    // "add" edit shows; objects lower in the region grow a little (nearer the eye). The
    // later settings use it; the first three of each theme keep their own placing, which
    // the committed levels were made with.
    void scatter(Rng& r, Placer& placer, const Box& region, const std::vector<int>& kinds, int count, double size,
                 int spares, std::vector<Item>& out, bool grounded) const;
    // A scene's first draws from r, in the order the committed levels were made with: its
    // layout, the ground's surface (for themes whose grounds come in two), its details' seed.
    static Scene startScene(Rng& r, int style, bool twoSurfaces);
    // The colour a kind with no recolours of its own takes is `plain`; any other, one of them.
    // The accent is one of `accents`. (The draws: the colour, then the accent.)
    static void paintPlainOr(Rng& r, Item& item, const KindInfo& info, Rgb plain, const std::vector<Rgb>& accents);
    // Adds the back objects, then the front ones from the farthest (highest) to the nearest,
    // so nearer objects are drawn over farther ones.
    static void addInDepthOrder(Scene& scene, const std::vector<Item>& back, std::vector<Item>& front);

private:
    std::vector<ItemDrawer> m_items;
    std::array<BackgroundDrawer, 3> m_backgrounds;
};

}  // namespace lvl
