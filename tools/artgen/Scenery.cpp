// SPDX-License-Identifier: MIT
#include "Scenery.h"

#include <cmath>

namespace art {

using namespace palette;

// Paints skies, hills and drifting ornaments with cairo, straight into the context and at the
// coordinates the caller passes. Ovals are built as a unit circle under a scaled matrix, which is
// restored before the outline is drawn; the path keeps its shape while the line keeps an even
// width. Parts that overlap are painted from back to front. Random placement draws on the caller's
// generator, so each call also advances it for whatever is drawn next.
void daySky(cairo_t* cr, int w, int h, Random& rnd) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, kSkyTop, kSkyBottom, 0, h);
    // Drops any path left from the sky rectangle, which would otherwise be filled again together
    // with the rays.
    cairo_new_path(cr);
    // Soft sun rays from the upper left.
    cairo_save(cr);
    for (int i = 0; i < 12; ++i) {
        // Rays start 30 degrees apart and are about 12.9 degrees wide, so ray 1 spans 30 to 42.9
        // degrees and a gap of about 17 follows.
        const double a0 = i * kPi / 6, a1 = a0 + kPi / 14;
        cairo_move_to(cr, w * 0.12, h * 0.1);
        cairo_line_to(cr, w * 0.12 + 2000 * std::cos(a0), h * 0.1 + 2000 * std::sin(a0));
        cairo_line_to(cr, w * 0.12 + 2000 * std::cos(a1), h * 0.1 + 2000 * std::sin(a1));
        cairo_close_path(cr);
    }
    // All twelve triangles form one path and are filled once with the same faint alpha.
    setColor(cr, kPaper, 0.07);
    cairo_fill(cr);
    cairo_restore(cr);
    glow(cr, w * 0.12, h * 0.1, h * 0.35, Rgb::hex(0xfff4b0));
    for (int i = 0; i < 7; ++i) {
        // The height follows from the width, so every cloud has the same proportions: a width of
        // 200 gives a height of 84.
        const double cw = rnd.uniform(120, 260);
        cloud(cr, rnd.uniform(0, w), rnd.uniform(h * 0.08, h * 0.55), cw, cw * 0.42, 0.55);
    }
}

void nightSky(cairo_t* cr, int w, int h, Random& rnd) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, kNightTop, kNightBottom, 0, h);
    cairo_new_path(cr);
    const double mx = w * 0.5, my = h * 0.12;
    glow(cr, mx, my, 130, Rgb::hex(0xfff2c0));
    // A crescent: the moon with an offset disc cut away.
    cairo_push_group(cr);
    circle(cr, mx, my, 44);
    setColor(cr, Rgb::hex(0xfff4cf));
    cairo_fill(cr);
    // CLEAR erases only inside the pushed group, so the sky behind stays whole. Popping the group
    // also brings back the earlier operator, which the paint below relies on.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The cutting disc lies about 23.3 units to the upper right, which leaves a crescent at the
    // lower left, at most 44 + 23.3 - 38 = 29.3 units thick.
    circle(cr, mx + 20, my - 12, 38);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    for (int i = 0; i < 140; ++i) {
        circle(cr, rnd.uniform(0, w), rnd.uniform(0, h * 0.75), rnd.uniform(0.8, 2.4));
        setColor(cr, kPaper, rnd.uniform(0.3, 0.9));
        cairo_fill(cr);
    }
}

void hills(cairo_t* cr, int w, int h, double top, const Rgb& front, const Rgb& back) {
    // The path is not cleared first, so the caller must not leave one open. The back ridge comes
    // first because the front one covers its lower part.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, top + 40);
    cairo_curve_to(cr, w * 0.2, top - 30, w * 0.35, top + 10, w * 0.5, top + 30);
    cairo_curve_to(cr, w * 0.65, top + 50, w * 0.8, top - 40, w, top + 20);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    // The gradient starts at top - 40, the highest control point; a Bezier curve cannot rise above
    // its control points.
    fillVertical(cr, back.lighter(0.15), back, top - 40, h);
    ink(cr, 3);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, top + 100);
    cairo_curve_to(cr, w * 0.25, top + 50, w * 0.45, top + 120, w * 0.62, top + 90);
    cairo_curve_to(cr, w * 0.78, top + 60, w * 0.9, top + 80, w, top + 110);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    fillVertical(cr, front.lighter(0.15), front, top + 50, h);
    ink(cr, 3);
}

void cloud(cairo_t* cr, double cx, double cy, double w, double h, double alpha) {
    // A flat-bottomed cloud that stays inside its w x h box.
    cairo_new_path(cr);
    cairo_save(cr);
    // The flat base reaches down to cy + 0.45 h and 0.48 w to each side.
    cairo_translate(cr, cx, cy + 0.18 * h);
    cairo_scale(cr, 0.48 * w, 0.27 * h);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    // Each row holds x in widths, y in heights and the radius in heights. The middle puff tops out
    // at -0.1 - 0.4 = -0.5 h, the box edge. The right one stays inside only while h is at most
    // about 0.89 w.
    const double puffs[3][3] = {{-0.2, 0.02, 0.3}, {0.04, -0.1, 0.4}, {0.25, 0.04, 0.28}};
    for (const auto& p : puffs) circle(cr, cx + p[0] * w, cy + p[1] * h, p[2] * h);
    // Winding fills the overlaps solid where even-odd would leave holes, and the single fill keeps
    // a translucent cloud from getting denser there.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setColor(cr, kPaper, alpha);
    cairo_fill(cr);
}

void plane(cairo_t* cr, double cx, double cy, double s) {
    // Faces left: it crosses the screen from right to left.
    const Rgb body = kRed;
    // The far wing is darker and drawn before the fuselage, which hides its root; the near wing is
    // drawn last, over the fuselage.
    cairo_move_to(cr, cx + s * 0.05, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.18, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.34);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.02);
    cairo_close_path(cr);
    setColor(cr, body.darker(0.2));
    cairo_fill_preserve(cr);
    ink(cr, 3);
    cairo_move_to(cr, cx + s * 0.44, cy - s * 0.04);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.24);
    cairo_line_to(cr, cx + s * 0.42, cy - s * 0.24);
    cairo_line_to(cr, cx + s * 0.34, cy - s * 0.06);
    cairo_close_path(cr);
    setColor(cr, body);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s * 0.5, s * 0.11);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillVertical(cr, kPaper, Rgb::hex(0xd9e4f2), cy - s * 0.11, cy + s * 0.11);
    ink(cr, 3);
    for (int i = 0; i < 4; ++i) {
        circle(cr, cx - s * 0.22 + i * s * 0.11, cy - s * 0.01, s * 0.03);
        setColor(cr, kBlue);
        cairo_fill_preserve(cr);
        ink(cr, 1.5);
    }
    cairo_move_to(cr, cx - s * 0.05, cy + s * 0.04);
    cairo_line_to(cr, cx + s * 0.14, cy + s * 0.34);
    cairo_line_to(cr, cx + s * 0.26, cy + s * 0.34);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.04);
    cairo_close_path(cr);
    setColor(cr, body);
    cairo_fill_preserve(cr);
    ink(cr, 3);
}

void ufo(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy - s * 0.1);
    cairo_scale(cr, s * 0.2, s * 0.18);
    // With y pointing down, the arc from pi to 2 pi is the upper half. The saucer drawn later
    // covers the flat edge of this dome.
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
    setColor(cr, Rgb::hex(0xbff3ff), 0.95);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    circle(cr, cx, cy - s * 0.16, s * 0.06);
    setColor(cr, kGreen);
    cairo_fill_preserve(cr);
    ink(cr, 2);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s * 0.46, s * 0.13);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    fillVertical(cr, Rgb::hex(0xd7dbe8), Rgb::hex(0x8c93ad), cy - s * 0.13, cy + s * 0.13);
    ink(cr, 3);
    for (int i = -2; i <= 2; ++i) {
        circle(cr, cx + i * s * 0.16, cy + s * 0.02, s * 0.035);
        // For -1 the remainder is -1, which still counts as true, so the lamps run red, yellow,
        // red, yellow, red.
        setColor(cr, i % 2 ? kYellow : kRed);
        cairo_fill_preserve(cr);
        ink(cr, 1.5);
    }
}

void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.25, c.r, c.g, c.b, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this releases the one from its creation.
    cairo_pattern_destroy(p);
}

void confetti(cairo_t* cr, int w, int h, int count, Random& rnd) {
    const Rgb colours[5] = {kYellow, kRed, kBlue, kGreen, kPurple};
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rnd.uniform(0, w), rnd.uniform(0, h));
        // Half a turn is enough, since the rectangle looks the same after 180 degrees. Rotating
        // after the translation turns each piece about its own centre.
        cairo_rotate(cr, rnd.uniform(0, kPi));
        roundRect(cr, -7, -3.5, 14, 7, 2);
        // The 5 must match the length of colours.
        setColor(cr, colours[rnd.next() % 5], 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace art
