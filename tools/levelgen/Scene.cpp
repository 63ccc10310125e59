// SPDX-License-Identifier: MIT
#include "Scene.h"

#include <cstdio>

namespace lvl {

void renderScene(const Theme& theme, const Scene& scene, cairo_surface_t* target) {
    cairo_t* cr = cairo_create(target);
    // Surfaces are reused between trials: a background that leaves a pixel uncovered must
    // not show what the previous picture had there.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    theme.drawBackground(cr, scene);
    for (const Item& item : scene.items) {
        if (item.hidden) continue;
        cairo_save(cr);
        cairo_translate(cr, item.x, item.y);
        double s = item.size / 100.0;
        cairo_scale(cr, item.flip ? -s : s, s);
        if (item.shadow) groundShadow(cr, 0, 45, 40, 7);
        theme.drawItem(cr, item);
        cairo_restore(cr);
    }
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        std::fprintf(stderr, "levelgen: drawing failed: %s\n", cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

}  // namespace lvl
