// SPDX-License-Identifier: MIT
// The pictures of the level map, the settings panel, the relaxed badge and the first-play
// hint: small buttons, cells, stars, a lock, a gear and a pointing hand.
#include <cmath>

#include "Art.h"
#include "Paint.h"

namespace art {

using namespace palette;

namespace {

// The outline takes 16 half-steps of pi/8: even steps run at radius r, odd ones at 0.78 r, and the
// first line_to of a step makes the radial jump between them. With r = 24 the gaps lie at 18.72.
// The hole is traced the opposite way round, so under cairo's default winding rule the two
// directions cancel and the middle stays unpainted.
void gear(cairo_t* cr, double cx, double cy, double r, const Rgb& c) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = kPi * i / teeth, a1 = kPi * (i + 1) / teeth;
        const double rr = i % 2 == 0 ? r : r * 0.78;
        if (i == 0) cairo_move_to(cr, cx + rr * std::cos(a0), cy + rr * std::sin(a0));
        cairo_line_to(cr, cx + rr * std::cos(a0), cy + rr * std::sin(a0));
        cairo_line_to(cr, cx + rr * std::cos(a1), cy + rr * std::sin(a1));
    }
    cairo_close_path(cr);
    // Drops the current point; otherwise the arc would be joined to the teeth by a straight line.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.34, 2 * kPi, 0);
    cairo_close_path(cr);
    setColor(cr, c);
    // Keeps the path, so that the same outline and hole can be inked.
    cairo_fill_preserve(cr);
    ink(cr, 3);
}

// Everything scales with s. The shackle is an upper half circle whose ends reach cy - 0.08 s,
// while the body starts at cy - 0.1 s; drawn second, the body hides the open ends. For s = 70 and
// cy = 56 the ends lie at 50.4 and the body's top at 49.
void lock(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.08, s * 0.2, kPi, 2 * kPi);
    setColor(cr, kOutline);
    cairo_set_line_width(cr, s * 0.12);
    // The same arc is stroked twice, wide and dark, then half as wide and grey, which leaves a
    // dark rim of 0.03 s on either side. Preserving the path here is what makes the second stroke
    // possible.
    cairo_stroke_preserve(cr);
    setColor(cr, Rgb::hex(0xc8c8d8));
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    roundRect(cr, cx - s * 0.3, cy - s * 0.1, s * 0.6, s * 0.42, s * 0.06);
    fillVertical(cr, kYellow.lighter(0.3), kOrange, cy - s * 0.1, cy + s * 0.32);
    ink(cr, 3);
    circle(cr, cx, cy + s * 0.08, s * 0.06);
    setColor(cr, kOutline);
    cairo_fill(cr);
}

// Both states share the path, the canvas size and the ink line and differ only in the fill, so one
// picture can replace the other without a shift.
void star(Output& out, const std::string& file, bool filled) {
    Canvas c(36, 36);
    starPath(c.cr(), 18, 19, 16, 7, 5);
    if (filled) {
        // No preserve call is needed before the ink below, which relies on fillVertical leaving
        // the path in place.
        fillVertical(c.cr(), kYellow.lighter(0.4), kOrange, 3, 34);
    } else {
        setColor(c.cr(), Rgb::hex(0xd9d4e8));
        cairo_fill_preserve(c.cr());
    }
    ink(c.cr(), 2.5);
    out.save(c, file);
}

// A hand seen from the back, the index finger pointing up and to the left.
void hand(Output& out) {
    Canvas c(96, 110);
    cairo_t* cr = c.cr();
    // Turns all later drawing about the canvas centre (48, 55) by about 26 degrees,
    // counter-clockwise on screen because y grows downwards. The middle of the fingertip, drawn at
    // (40, 6), lands near (19.5, 14.4).
    cairo_translate(cr, 48, 55);
    cairo_rotate(cr, -0.45);
    cairo_translate(cr, -48, -55);
    // The pointing finger, its tip at the top.
    roundRect(cr, 30, 6, 20, 58, 10);
    // The finger reaches down to y = 64 and the fist starts at 46, so the finger has to be painted
    // first for the fist to cover its lower end.
    setColor(cr, Rgb::hex(0xffd9b3));
    cairo_fill_preserve(cr);
    ink(cr, 3);
    // The fist.
    roundRect(cr, 26, 46, 50, 52, 16);
    setColor(cr, Rgb::hex(0xffd9b3));
    cairo_fill_preserve(cr);
    ink(cr, 3);
    // Three lines at x = 52, 60 and 68 part the folded fingers; they gather in one path and are
    // inked together.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 52 + i * 8, 52);
        cairo_line_to(cr, 52 + i * 8, 70);
    }
    ink(cr, 2.5);
    // The cuff.
    roundRect(cr, 28, 94, 46, 14, 5);
    // Painted last, since its top at 94 overlaps the fist's lower edge at 98.
    setColor(cr, kBlue);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    out.save(c, "res/battle/battle_hint_hand.png");
}

void relaxedBadge(Output& out) {
    // As narrow as the gap between the pictures, where the bar stands.
    Canvas c(60, 130);
    cairo_t* cr = c.cr();
    glossyRect(cr, 3, 3, 54, 124, 22, kGreen);
    // A leaf over the caption's room at the foot.
    cairo_move_to(cr, 30, 24);
    cairo_curve_to(cr, 52, 40, 50, 72, 30, 88);
    // Mirrors the first curve about x = 30: control points 50 and 52 become 10 and 8 at the same
    // heights, so the two halves of the leaf match.
    cairo_curve_to(cr, 10, 72, 8, 40, 30, 24);
    cairo_close_path(cr);
    setColor(cr, kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    cairo_move_to(cr, 30, 30);
    cairo_line_to(cr, 30, 84);
    ink(cr, 2.5);
    out.save(c, "res/battle/battle_relaxed.png");
}

}  // namespace

// Each picture is drawn in a scope of its own, so its Canvas frees the surface before the next one
// is made.
void drawKeep(Output& out) {
    hand(out);
    relaxedBadge(out);
    {
        Canvas c(84, 84);
        glossyCircle(c.cr(), 42, 41, 39, kPurple);
        gear(c.cr(), 42, 41, 24, kPaper);
        out.save(c, "res/keep/keep_settings.png");
    }
    {
        // The level map's button on a set card.
        Canvas c(64, 64);
        glossyCircle(c.cr(), 32, 32, 29, kOrange);
        iconGrid(c.cr(), 32, 32, 34, kPaper);
        out.save(c, "res/keep/keep_map.png");
    }
    {
        Canvas c(72, 72);
        glossyCircle(c.cr(), 36, 36, 33, kYellow);
        iconCrown(c.cr(), 36, 38, 48);
        out.save(c, "res/keep/keep_done.png");
    }
    {
        Canvas c(64, 64);
        glossyCircle(c.cr(), 32, 32, 29, kRed);
        iconCross(c.cr(), 32, 32, 26, kPaper, 6);
        out.save(c, "res/keep/keep_close.png");
    }
    {
        Canvas c(900, 600);
        // The panel keeps a margin of 6 on every side: 6 + 888 + 6 = 900 and 6 + 588 + 6 = 600.
        // The small panel below follows the same sum.
        panel(c.cr(), 6, 6, 888, 588, 40, kPurple);
        out.save(c, "res/keep/keep_panel.png");
    }
    {
        Canvas c(560, 300);
        panel(c.cr(), 6, 6, 548, 288, 32, kOrange);
        out.save(c, "res/keep/keep_panel_small.png");
    }
    // The three buttons differ only in file and colour; a shared size and shape lets them stand in
    // for each other.
    const struct {
        const char* file;
        Rgb colour;
    } buttons[] = {{"res/keep/keep_button.png", kBlue},
                   {"res/keep/keep_button_on.png", kGreen},
                   {"res/keep/keep_button_red.png", kRed}};
    for (const auto& b : buttons) {
        Canvas c(220, 64);
        glossyRect(c.cr(), 3, 3, 214, 58, 26, b.colour);
        out.save(c, b.file);
    }
    {
        Canvas c(120, 120);
        glossyRect(c.cr(), 4, 4, 112, 112, 22, kBlue);
        out.save(c, "res/keep/keep_cell.png");
    }
    {
        Canvas c(120, 120);
        // Same rectangle as the open cell above, so a cell keeps its outline when its picture
        // changes.
        glossyRect(c.cr(), 4, 4, 112, 112, 22, Rgb::hex(0x8c88a8));
        lock(c.cr(), 60, 56, 70);
        out.save(c, "res/keep/keep_cell_locked.png");
    }
    star(out, "res/keep/keep_star_on.png", true);
    star(out, "res/keep/keep_star_off.png", false);
}

}  // namespace art
