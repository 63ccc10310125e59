// SPDX-License-Identifier: MIT
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace lvl {

// Colour arithmetic and small cairo drawing helpers. The path functions just add a closed shape to
// the current path; a fill or stroke helper then paints and clears it, so the path comes first and
// the paint after. Colours are fractions from 0 to 1, and the source colour and line settings stay
// changed on the context afterwards.
Rgb hex(uint32_t rgb) { return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0}; }

// t is not clamped: 0 gives a, 1 gives b, and values outside that range overshoot.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb darker(Rgb c, double f) { return mix(c, Rgb{0, 0, 0}, f); }
Rgb lighter(Rgb c, double f) { return mix(c, Rgb{1, 1, 1}, f); }

// Straight-line distance in RGB, from 0 to about 1.73 between black and white.
double colourDistance(Rgb a, Rgb b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

void setRgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void fillOutlined(cairo_t* cr, Rgb fill, double lineWidth) {
    setRgb(cr, fill);
    // Keeps the path for the outline, which is centred on the edge and so reaches half a line
    // width outside the shape.
    cairo_fill_preserve(cr);
    setRgb(cr, darker(fill, 0.45));
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void fillPlain(cairo_t* cr, Rgb fill, double alpha) {
    setRgb(cr, fill, alpha);
    cairo_fill(cr);
}

void strokeLine(cairo_t* cr, Rgb c, double width, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setRgb(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The floor keeps the scale invertible; a zero radius would put the context into an error
    // state. Restoring afterwards keeps the path but drops the scale, so a later outline has even
    // width.
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius so that opposite corners can't cross: a 40 by 20 box asked for 15 gets 10.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, const std::vector<double>& xy) {
    cairo_new_sub_path(cr);
    // Reads x, y pairs; an odd last number is ignored.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (i == 0)
            cairo_move_to(cr, xy[0], xy[1]);
        else
            cairo_line_to(cr, xy[i], xy[i + 1]);
    }
    cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    // The axis is vertical, so colour depends on y alone and x can be 0 at both ends.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases just the local one.
    cairo_pattern_destroy(p);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    ellipsePath(cr, cx, cy, rx, ry);
    // Black at 18% dims what is already drawn, taking 200 to 164, so the shadow must be painted
    // after the ground and before the object.
    cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
    cairo_fill(cr);
}

}  // namespace lvl
