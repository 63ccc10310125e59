// SPDX-License-Identifier: MIT
#pragma once
// A scene description: one background and a list of objects. The base picture and both
// altered copies are drawn from it, so outside the edited objects they match exactly.
#include "Paint.h"

#include <vector>

namespace lvl {

constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 540;

struct Item {
    int kind = 0;
    double x = 0, y = 0;  // centre in picture pixels, y from the top
    double size = 100;    // pixels covered by the 100-unit drawing box
    Rgb color, accent;
    int variant = 0;
    bool flip = false;
    bool hidden = false;
    bool fixed = false;   // other objects stand on it: it is never removed, moved or resized
    bool spare = false;   // not in the base picture; an "add" edit shows it
    bool shadow = false;  // stands on a surface: a soft shadow under its foot (y = +45)
};

struct Scene {
    int style = 0;         // the chapter set's setting within its theme
    int layout = 0;        // background variation
    int surface = 0;       // what the objects stand on (wood, cloth, sand ...)
    double horizon = 270;  // where the wall or sky meets the table, floor or ground
    std::vector<Rgb> colours;
    unsigned detailSeed = 0;  // fixed background details (tiles, waves, stars)
    std::vector<Item> items;  // drawn in this order
};

// What an edit may do to an object of one kind.
struct KindInfo {
    int variants = 1;
    bool mirror = false;
    std::vector<Rgb> recolours;  // empty: the colour stays
};

class Theme {
public:
    virtual ~Theme() = default;
    virtual const char* name() const = 0;  // "food", "land", "pets"
    virtual Scene build(unsigned seed, int style) const = 0;
    virtual void drawBackground(cairo_t* cr, const Scene& scene) const = 0;
    virtual void drawItem(cairo_t* cr, const Item& item) const = 0;
    virtual KindInfo info(int kind) const = 0;
};

const Theme& foodTheme();
const Theme& landTheme();
const Theme& petsTheme();
// The later settings of each theme, with their own objects (three settings each).
const Theme& foodTreatsTheme();
const Theme& landFarTheme();
const Theme& petsFarmTheme();

// Draws the scene into a 600x540 RGB24 surface.
void renderScene(const Theme& theme, const Scene& scene, cairo_surface_t* target);

}  // namespace lvl
