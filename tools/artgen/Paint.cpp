// SPDX-License-Identifier: MIT
// [SECTION] primitives: colour, paths, gradients, ink
// [SECTION] shared shapes: buttons, panels, ribbons, lettering
// [SECTION] icons
// [SECTION] deterministic random
#include "Paint.h"

#include <cmath>

namespace art {

// ---------------------------------------------------------------- [SECTION] primitives

using namespace palette;

// Draws buttons, panels, lettering and icons on a Cairo context, and supplies repeatable random
// numbers. The context's current path, source and line settings are the shared state: shape
// helpers append to the path, a fill that preserves it comes next, and ink() strokes the same path
// and clears it, ready for the next shape. Later shapes paint over earlier ones, so the order
// inside each icon decides what overlaps what. Icon geometry is mostly in fractions of s around
// the centre, with y growing downwards, while widths passed to ink() are mostly plain units that
// do not scale.
void setColor(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Builds the outline from four corner arcs, and Cairo adds the straight edges between them. The
// radius is capped at half the shorter side, so a 100 by 40 box asked for r = 30 gets 20 and
// becomes a pill.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::fmin(r, std::fmin(w, h) / 2);
    // Without a new sub-path, Cairo would draw a line from the previous current point to the first
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// Walks points * 2 vertices, alternating the outer and inner radius. Five points give ten vertices
// 36 degrees apart, and the default rotation puts the first outer tip straight up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = rotation + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// y0 and y1 are positions in user space, not relative to the shape. Beyond them the end colours
// simply continue, so callers may pass a range slightly shorter than the path.
void fillVertical(cairo_t* cr, const Rgb& top, const Rgb& bottom, double y0, double y1, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this drops just the local one. The
    // gradient stays the current source until another is set.
    cairo_pattern_destroy(p);
}

// Leaves the outline colour, the width and the round caps and joins set on the context, so a later
// stroke that sets none of these inherits them.
void ink(cairo_t* cr, double width) {
    setColor(cr, kOutline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------- [SECTION] shared shapes

void glossyRect(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& base) {
    // The lip is 8% of the height but at least 4: h = 100 gives 8, h = 40 gives 4. Both layers are
    // h - lip tall and the lower one is shifted down by lip, so the whole button still fills
    // exactly h.
    const double lip = std::fmax(4, h * 0.08);
    // Lip: the button's darker underside, so it reads as something to press.
    roundRect(cr, x, y + lip, w, h - lip, r);
    setColor(cr, base.darker(0.35));
    cairo_fill_preserve(cr);
    ink(cr);
    roundRect(cr, x, y, w, h - lip, r);
    fillVertical(cr, base.lighter(0.25), base, y, y + h - lip);
    ink(cr);
    // Highlight band on the upper half.
    roundRect(cr, x + r * 0.5, y + 5, w - r, (h - lip) * 0.38, r * 0.6);
    // The translucent white lets the face gradient show through, and the band gets no ink line.
    setColor(cr, kPaper, 0.35);
    cairo_fill(cr);
}

void glossyCircle(cairo_t* cr, double cx, double cy, double r, const Rgb& base) {
    // Shrinking both discs by half the lip keeps the total height at 2r. With r = 50 the lip is 5
    // and the radius 47.5, so the button runs from cy - 47.5 to cy + 52.5, slightly below centre.
    const double lip = std::fmax(3, r * 0.1);
    circle(cr, cx, cy + lip, r - lip / 2);
    setColor(cr, base.darker(0.35));
    cairo_fill_preserve(cr);
    ink(cr);
    circle(cr, cx, cy, r - lip / 2);
    fillVertical(cr, base.lighter(0.3), base, cy - r, cy + r);
    ink(cr);
    // A unit circle under a scaled matrix gives the elliptical highlight. The path keeps its shape
    // after the restore, which does not bring back an older path.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - r * 0.42);
    cairo_scale(cr, r * 0.62, r * 0.32);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    setColor(cr, kPaper, 0.38);
    cairo_fill(cr);
}

// Stacks three layers: a dark base 6 lower, the rim, and the inner card. The card is inset by 14
// on each side, so a 300 by 200 panel leaves 272 by 166 for it.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& rim) {
    roundRect(cr, x, y + 6, w, h - 6, r);
    setColor(cr, rim.darker(0.35));
    cairo_fill_preserve(cr);
    ink(cr);
    roundRect(cr, x, y, w, h - 6, r);
    fillVertical(cr, rim.lighter(0.2), rim, y, y + h);
    ink(cr);
    const double m = 14;
    roundRect(cr, x + m, y + m, w - 2 * m, h - 6 - 2 * m, r - m / 2);
    fillVertical(cr, kPaper, kCream, y + m, y + h - m);
    // Strokes the card's edge in a tint of the rim rather than with ink(), which would switch to
    // the outline colour.
    setColor(cr, rim.darker(0.15));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The tails go first so that the band hides their inner ends. With w = 400 and h = 100 the tail is
// 70: each one starts 172 from the centre, under the band, and ends at 242, so the drawing is
// wider than w.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& base) {
    const double tail = h * 0.7;
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * (w / 2 + tail * 0.6);
        const double ix = cx + side * (w / 2 - tail * 0.4);
        cairo_move_to(cr, ix, cy - h / 2 + h * 0.25);
        cairo_line_to(cr, ex, cy - h / 2 + h * 0.25);
        // This vertex cuts the notch. It is pulled inwards by 0.35 of the tail and lies midway
        // between the tail's top at cy - 0.25h and its bottom at cy + 0.65h.
        cairo_line_to(cr, ex - side * tail * 0.35, cy + h * 0.2);
        cairo_line_to(cr, ex, cy + h / 2 + h * 0.15);
        cairo_line_to(cr, ix, cy + h / 2 + h * 0.15);
        cairo_close_path(cr);
        setColor(cr, base.darker(0.3));
        cairo_fill_preserve(cr);
        ink(cr);
    }
    roundRect(cr, cx - w / 2, cy - h / 2, w, h, h * 0.2);
    fillVertical(cr, base.lighter(0.25), base, cy - h / 2, cy + h / 2);
    ink(cr);
}

// Centres the text by its inked box, not by its advance width. The save and restore keep the font
// and line settings from leaking into the caller's later drawing.
void bigText(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Rgb& fill,
             const Rgb& outline, double outlineWidth, const char* font) {
    cairo_save(cr);
    cairo_select_font_face(cr, font, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Subtracting the bearings puts the ink itself on the centre. With cx = 100, width 60 and
    // x_bearing 5 the origin is 65, so the ink runs from 70 to 130.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    setColor(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke comes before the fill, which then covers its inner half. About half of
    // outlineWidth stays visible around the letters.
    cairo_stroke_preserve(cr);
    fillVertical(cr, fill.lighter(0.35), fill, cy - e.height / 2, cy + e.height / 2);
    // The fill keeps the path, and cairo_restore does not touch it, so the letters must be dropped
    // here or the next shape would include them.
    cairo_new_path(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- [SECTION] icons

void iconClock(cairo_t* cr, double cx, double cy, double s) {
    const double r = s * 0.38;
    // Bells and feet first, so the face overlaps them.
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, cx + side * r * 0.72, cy - r * 0.86, r * 0.3);
        fillVertical(cr, kYellow.lighter(0.3), kOrange, cy - r * 1.2, cy - r * 0.5);
        ink(cr, 3);
        cairo_move_to(cr, cx + side * r * 0.5, cy + r * 0.8);
        cairo_line_to(cr, cx + side * r * 0.8, cy + r * 1.15);
        ink(cr, 5);
    }
    circle(cr, cx, cy + s * 0.04, r);
    fillVertical(cr, kRed.lighter(0.3), kRed, cy - r, cy + r);
    ink(cr, 3.5);
    circle(cr, cx, cy + s * 0.04, r * 0.76);
    setColor(cr, kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    // The hands share the face's centre, which sits 0.04s below cy, or 4 at s = 100. Both are
    // separate sub-paths drawn by one stroke.
    const double fy = cy + s * 0.04;
    cairo_move_to(cr, cx, fy);
    cairo_line_to(cr, cx, fy - r * 0.55);
    cairo_move_to(cr, cx, fy);
    cairo_line_to(cr, cx + r * 0.38, fy + r * 0.12);
    ink(cr, 3.5);
    circle(cr, cx, fy, r * 0.08);
    setColor(cr, kOutline);
    cairo_fill(cr);
}

// Builds its borders by stroking the same path twice, wide in the outline colour and then narrower
// in the fill colour. At s = 100 the handle's 17 and 11 leave a border of 3 on each side. The lens
// follows the handle so that it covers the joint.
void iconMagnifier(cairo_t* cr, double cx, double cy, double s) {
    const double r = s * 0.27;
    const double lx = cx - s * 0.08, ly = cy - s * 0.08;
    const double a = kPi / 4;
    cairo_move_to(cr, lx + r * 1.05 * std::cos(a), ly + r * 1.05 * std::sin(a));
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.4);
    setColor(cr, kOutline);
    cairo_set_line_width(cr, s * 0.17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, Rgb::hex(0x8d5a2b));
    cairo_set_line_width(cr, s * 0.11);
    cairo_stroke(cr);
    circle(cr, lx, ly, r);
    setColor(cr, Rgb::hex(0xbfefff));
    cairo_fill_preserve(cr);
    setColor(cr, kOutline);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke_preserve(cr);
    setColor(cr, kYellow);
    cairo_set_line_width(cr, s * 0.065);
    cairo_stroke(cr);
    // Angles grow clockwise on screen, so this range is the upper left of the lens, where the
    // glint sits.
    cairo_arc(cr, lx, ly, r * 0.6, kPi * 1.1, kPi * 1.45);
    setColor(cr, kPaper, 0.9);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
}

// The whole house is one closed outline. The door is a notch in its bottom edge, so the background
// shows through it and the ink line follows the doorway.
void iconHouse(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
    const double h = s * 0.5;
    cairo_move_to(cr, cx - s * 0.36, cy - s * 0.02);
    cairo_line_to(cr, cx, cy - h * 0.72);
    cairo_line_to(cr, cx + s * 0.36, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.02);
    cairo_line_to(cr, cx + s * 0.26, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.08, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.08, cy + s * 0.1);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.1);
    cairo_line_to(cr, cx - s * 0.08, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.26, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.26, cy - s * 0.02);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    ink(cr, 3);
}

// The three points form one polyline, stroked wide and then narrow for a bordered link. The dots
// come afterwards to cover the ends and the bend.
void iconShare(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
    const double pts[3][2] = {{cx + s * 0.22, cy - s * 0.24}, {cx - s * 0.22, cy}, {cx + s * 0.22, cy + s * 0.24}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    cairo_line_to(cr, pts[1][0], pts[1][1]);
    cairo_line_to(cr, pts[2][0], pts[2][1]);
    setColor(cr, kOutline);
    cairo_set_line_width(cr, s * 0.13);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
    for (const auto& p : pts) {
        circle(cr, p[0], p[1], s * 0.12);
        setColor(cr, c);
        cairo_fill_preserve(cr);
        ink(cr, 3);
    }
}

void iconReplay(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
    const double r = s * 0.27;
    // Sweeps from -63 to 243 degrees, which is 306 degrees of ring with a 54 degree gap centred at
    // the top.
    cairo_arc(cr, cx, cy, r, -kPi * 0.35, kPi * 1.35);
    setColor(cr, kOutline);
    cairo_set_line_width(cr, s * 0.17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
    // Must match the arc's start angle above, because the arrowhead is placed on that end and
    // covers its round cap.
    const double a = -kPi * 0.35;
    const double tx = cx + r * std::cos(a), ty = cy + r * std::sin(a);
    cairo_move_to(cr, tx + s * 0.15, ty - s * 0.02);
    cairo_line_to(cr, tx - s * 0.06, ty - s * 0.16);
    cairo_line_to(cr, tx - s * 0.02, ty + s * 0.12);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    ink(cr, 3);
}

// The triangle reaches 0.2s to the left but 0.3s to the right. This puts its centroid close to cx,
// where centring its bounding box would make it look shifted left.
void iconPlay(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
    cairo_move_to(cr, cx - s * 0.2, cy - s * 0.28);
    cairo_line_to(cr, cx + s * 0.3, cy);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.28);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    ink(cr, 4);
}

void iconPause(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
    for (int side = -1; side <= 1; side += 2) {
        // Each bar is 0.16s wide and centred 0.13s from cx, which leaves a gap of 0.1s between the
        // two.
        roundRect(cr, cx + side * s * 0.13 - s * 0.08, cy - s * 0.26, s * 0.16, s * 0.52, s * 0.05);
        setColor(cr, c);
        cairo_fill_preserve(cr);
        ink(cr, 3);
    }
}

// Here width is an absolute stroke width, not a fraction of s. The outline stroke is 6 wider,
// giving a border of 3 on each side. Both bars are outlined before either is coloured, so no dark
// line crosses the middle.
void iconCross(cairo_t* cr, double cx, double cy, double s, const Rgb& c, double width) {
    const double d = s * 0.3;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, kOutline);
    cairo_set_line_width(cr, width + 6);
    cairo_stroke_preserve(cr);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void iconBackArrow(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
    cairo_move_to(cr, cx - s * 0.32, cy);
    cairo_line_to(cr, cx - s * 0.02, cy - s * 0.28);
    cairo_line_to(cr, cx - s * 0.02, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.3, cy - s * 0.12);
    cairo_line_to(cr, cx + s * 0.3, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.02, cy + s * 0.12);
    cairo_line_to(cr, cx - s * 0.02, cy + s * 0.28);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    ink(cr, 3.5);
}

// Gathers heads, stems and beam into one path, then fills and inks it once. The parts all wind the
// same way, so their overlaps stay filled under Cairo's default rule; a part added in the opposite
// direction could leave holes.
void iconMusic(cairo_t* cr, double cx, double cy, double s, const Rgb& c, bool crossedOut) {
    const double hx = cx - s * 0.12, hy = cy + s * 0.2;
    cairo_save(cr);
    // Translate, rotate, scale must stay in this order: the circle is squashed along its own axes,
    // then tilted, then moved. The restore comes before ink() so that the pen is not squashed too.
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, -0.4);
    cairo_scale(cr, s * 0.13, s * 0.1);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, hx + s * 0.3, hy - s * 0.06);
    cairo_rotate(cr, -0.4);
    cairo_scale(cr, s * 0.13, s * 0.1);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
    roundRect(cr, hx + s * 0.06, cy - s * 0.3, s * 0.06, s * 0.5, 2);
    // Shifted 0.3s right and 0.06s up from the first stem, the same offset as between the two
    // heads, and the beam's slope follows it.
    roundRect(cr, hx + s * 0.36, cy - s * 0.36, s * 0.06, s * 0.5, 2);
    cairo_move_to(cr, hx + s * 0.06, cy - s * 0.3);
    cairo_line_to(cr, hx + s * 0.42, cy - s * 0.36);
    cairo_line_to(cr, hx + s * 0.42, cy - s * 0.24);
    cairo_line_to(cr, hx + s * 0.06, cy - s * 0.18);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    // The cross is enlarged to 1.2s, so its arms reach 0.36s from the centre. It is drawn last,
    // over the finished note.
    if (crossedOut) iconCross(cr, cx, cy, s * 1.2, kRed, s * 0.08);
}

void iconGift(cairo_t* cr, double cx, double cy, double s) {
    const Rgb box = kRed, band = kYellow;
    roundRect(cr, cx - s * 0.34, cy - s * 0.06, s * 0.68, s * 0.4, s * 0.05);
    fillVertical(cr, box.lighter(0.2), box, cy - s * 0.06, cy + s * 0.34);
    ink(cr, 3);
    // The lid overhangs the box by 0.06s on each side and overlaps its top by 0.02s, so no gap
    // shows between them.
    roundRect(cr, cx - s * 0.4, cy - s * 0.2, s * 0.8, s * 0.16, s * 0.04);
    fillVertical(cr, box.lighter(0.35), box.lighter(0.1), cy - s * 0.2, cy - s * 0.04);
    ink(cr, 3);
    cairo_rectangle(cr, cx - s * 0.07, cy - s * 0.2, s * 0.14, s * 0.54);
    setColor(cr, band);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * s * 0.13, cy - s * 0.3);
        // The sign of side mirrors the tilt, so the two bow loops lean in opposite directions.
        cairo_rotate(cr, side * 0.5);
        cairo_scale(cr, s * 0.14, s * 0.08);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColor(cr, band);
        cairo_fill_preserve(cr);
        ink(cr, 2.5);
    }
}

void iconChest(cairo_t* cr, double cx, double cy, double s) {
    const Rgb wood = Rgb::hex(0xb8702e), gold = kYellow;
    roundRect(cr, cx - s * 0.42, cy - s * 0.02, s * 0.84, s * 0.38, s * 0.05);
    fillVertical(cr, wood.lighter(0.2), wood.darker(0.1), cy, cy + s * 0.36);
    ink(cr, 3.5);
    cairo_move_to(cr, cx - s * 0.42, cy - s * 0.02);
    // The control points lie at cy - 0.42s, but a cubic like this rises just three quarters of the
    // way to them. The lid therefore peaks at cy - 0.32s, close to where its gradient starts.
    cairo_curve_to(cr, cx - s * 0.42, cy - s * 0.42, cx + s * 0.42, cy - s * 0.42, cx + s * 0.42, cy - s * 0.02);
    cairo_close_path(cr);
    fillVertical(cr, wood.lighter(0.35), wood, cy - s * 0.34, cy);
    ink(cr, 3.5);
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, cx + side * s * 0.27 - s * 0.05, cy - s * 0.3, s * 0.1, s * 0.66);
        setColor(cr, gold);
        cairo_fill_preserve(cr);
        ink(cr, 2.5);
    }
    roundRect(cr, cx - s * 0.09, cy - s * 0.08, s * 0.18, s * 0.2, s * 0.04);
    setColor(cr, gold);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    circle(cr, cx, cy + s * 0.01, s * 0.03);
    setColor(cr, kOutline);
    cairo_fill(cr);
}

void iconVideo(cairo_t* cr, double cx, double cy, double s) {
    roundRect(cr, cx - s * 0.4, cy - s * 0.28, s * 0.8, s * 0.56, s * 0.1);
    fillVertical(cr, kPurple.lighter(0.3), kPurple, cy - s * 0.28, cy + s * 0.28);
    ink(cr, 3);
    // Reuses the play triangle at 0.55 of the size, nudged right by 0.03s. Its outline keeps the
    // fixed width set in iconPlay.
    iconPlay(cr, cx + s * 0.03, cy, s * 0.55, kPaper);
}

void iconCalendar(cairo_t* cr, double cx, double cy, double s) {
    roundRect(cr, cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.64, s * 0.08);
    setColor(cr, kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    // The header shares the page's left, top, width and corner radius, so its upper corners cover
    // the page's exactly.
    roundRect(cr, cx - s * 0.36, cy - s * 0.3, s * 0.72, s * 0.2, s * 0.08);
    setColor(cr, kRed);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * s * 0.18, cy - s * 0.38);
        cairo_line_to(cr, cx + side * s * 0.18, cy - s * 0.22);
        ink(cr, 5);
    }
    cairo_move_to(cr, cx - s * 0.14, cy + s * 0.08);
    cairo_line_to(cr, cx - s * 0.03, cy + s * 0.19);
    cairo_line_to(cr, cx + s * 0.17, cy - s * 0.04);
    setColor(cr, kGreen.darker(0.1));
    cairo_set_line_width(cr, s * 0.08);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Traces the glass clockwise in one path, pinching at cy to a neck 0.08s wide, or 8 at s = 100.
// The end caps are drawn last to hide the flat rims and the bottom edge of the sand.
void iconHourglass(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.24, cy - s * 0.32);
    cairo_line_to(cr, cx + s * 0.24, cy - s * 0.32);
    cairo_curve_to(cr, cx + s * 0.24, cy - s * 0.08, cx + s * 0.04, cy - s * 0.04, cx + s * 0.04, cy);
    cairo_curve_to(cr, cx + s * 0.04, cy + s * 0.04, cx + s * 0.24, cy + s * 0.08, cx + s * 0.24, cy + s * 0.32);
    cairo_line_to(cr, cx - s * 0.24, cy + s * 0.32);
    cairo_curve_to(cr, cx - s * 0.24, cy + s * 0.08, cx - s * 0.04, cy + s * 0.04, cx - s * 0.04, cy);
    cairo_curve_to(cr, cx - s * 0.04, cy - s * 0.04, cx - s * 0.24, cy - s * 0.08, cx - s * 0.24, cy - s * 0.32);
    cairo_close_path(cr);
    setColor(cr, Rgb::hex(0xdff6ff));
    cairo_fill_preserve(cr);
    ink(cr, 3);
    cairo_move_to(cr, cx - s * 0.16, cy + s * 0.3);
    cairo_line_to(cr, cx, cy + s * 0.14);
    cairo_line_to(cr, cx + s * 0.16, cy + s * 0.3);
    cairo_close_path(cr);
    setColor(cr, kYellow);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        roundRect(cr, cx - s * 0.32, cy + side * s * 0.34 - s * 0.05, s * 0.64, s * 0.1, s * 0.04);
        setColor(cr, Rgb::hex(0xb8702e));
        cairo_fill_preserve(cr);
        ink(cr, 3);
    }
}

void iconTrophy(cairo_t* cr, double cx, double cy, double s) {
    for (int side = -1; side <= 1; side += 2) {
        // The handles are full rings drawn first, and the cup then covers their inner parts. At s
        // = 100 the strokes of 8 and 4 leave a border of 2.
        cairo_arc(cr, cx + side * s * 0.24, cy - s * 0.14, s * 0.12, 0, 2 * kPi);
        setColor(cr, kOutline);
        cairo_set_line_width(cr, s * 0.08);
        cairo_stroke_preserve(cr);
        setColor(cr, kOrange);
        cairo_set_line_width(cr, s * 0.04);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - s * 0.26, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.26, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.26, cy + s * 0.02, cx + s * 0.1, cy + s * 0.1, cx, cy + s * 0.1);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx - s * 0.26, cy + s * 0.02, cx - s * 0.26, cy - s * 0.3);
    cairo_close_path(cr);
    fillVertical(cr, kYellow.lighter(0.4), kOrange, cy - s * 0.3, cy + s * 0.1);
    ink(cr, 3);
    // The stem begins where the cup ends, at cy + 0.1s, and the base begins where the stem ends,
    // at cy + 0.22s. Changing one height means moving the parts below it.
    cairo_rectangle(cr, cx - s * 0.05, cy + s * 0.1, s * 0.1, s * 0.12);
    setColor(cr, kOrange);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    roundRect(cr, cx - s * 0.2, cy + s * 0.22, s * 0.4, s * 0.12, s * 0.03);
    setColor(cr, Rgb::hex(0xb8702e));
    cairo_fill_preserve(cr);
    ink(cr, 3);
    starPath(cr, cx, cy - s * 0.12, s * 0.09, s * 0.04, 5);
    setColor(cr, kPaper);
    cairo_fill(cr);
}

void iconStopwatch(cairo_t* cr, double cx, double cy, double s, const Rgb& body) {
    const double r = s * 0.34;
    roundRect(cr, cx - s * 0.07, cy - r - s * 0.14, s * 0.14, s * 0.1, 3);
    setColor(cr, kOrange);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    circle(cr, cx, cy + s * 0.04, r);
    fillVertical(cr, body.lighter(0.3), body, cy - r, cy + r);
    ink(cr, 3.5);
    circle(cr, cx, cy + s * 0.04, r * 0.75);
    setColor(cr, kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 2.5);
    // A filled wedge: time that has been used.
    cairo_move_to(cr, cx, cy + s * 0.04);
    // With the centre as current point, Cairo joins it to the start of the arc and closing the
    // path completes the wedge. It runs from 12 o'clock through 108 degrees, 30% of the dial.
    cairo_arc(cr, cx, cy + s * 0.04, r * 0.75, -kPi / 2, kPi * 0.1);
    cairo_close_path(cr);
    setColor(cr, kYellow);
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy + s * 0.04);
    cairo_line_to(cr, cx + r * 0.5, cy + s * 0.04 - r * 0.3);
    ink(cr, 3.5);
}

void iconCrown(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx - s * 0.4, cy + s * 0.22);
    cairo_line_to(cr, cx - s * 0.44, cy - s * 0.2);
    cairo_line_to(cr, cx - s * 0.2, cy);
    cairo_line_to(cr, cx, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.2, cy);
    cairo_line_to(cr, cx + s * 0.44, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.4, cy + s * 0.22);
    cairo_close_path(cr);
    fillVertical(cr, kYellow.lighter(0.4), kOrange, cy - s * 0.3, cy + s * 0.22);
    ink(cr, 3.5);
    // Positions and colours are paired by index, so both arrays and the loop bound must change
    // together.
    const double jx[3] = {cx - s * 0.2, cx, cx + s * 0.2};
    const Rgb jc[3] = {kBlue, kRed, kGreen};
    for (int i = 0; i < 3; ++i) {
        circle(cr, jx[i], cy + s * 0.12, s * 0.05);
        setColor(cr, jc[i]);
        cairo_fill_preserve(cr);
        ink(cr, 2);
    }
}

void iconPerson(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
    circle(cr, cx, cy - s * 0.16, s * 0.16);
    fillVertical(cr, Rgb::hex(0xffe0c2), Rgb::hex(0xffc896), cy - s * 0.32, cy);
    ink(cr, 3);
    cairo_move_to(cr, cx - s * 0.3, cy + s * 0.36);
    // The shoulders peak at cy + 0.12s, three quarters of the way from the base at 0.36s to the
    // control points at 0.04s.
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.04, cx + s * 0.3, cy + s * 0.04, cx + s * 0.3, cy + s * 0.36);
    cairo_close_path(cr);
    fillVertical(cr, c.lighter(0.3), c, cy + s * 0.04, cy + s * 0.36);
    ink(cr, 3);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, cx + side * s * 0.06, cy - s * 0.17, s * 0.022);
        setColor(cr, kOutline);
        cairo_fill(cr);
    }
    // From 36 to 144 degrees the arc passes through the bottom of the circle, since y grows
    // downwards, and so curves as a smile.
    cairo_arc(cr, cx, cy - s * 0.13, s * 0.06, 0.2 * kPi, 0.8 * kPi);
    ink(cr, 2);
}

void iconGrid(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
    const double g = s * 0.36;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Cells are 0.36s wide with a 0.04s gap. At s = 100 they start at cx - 38 and cx + 2,
            // symmetric about the centre.
            const double x = cx - g - s * 0.02 + i * (g + s * 0.04);
            const double y = cy - g - s * 0.02 + j * (g + s * 0.04);
            roundRect(cr, x, y, g, g, s * 0.06);
            setColor(cr, (i + j) % 2 ? c : c.lighter(0.4));
            cairo_fill_preserve(cr);
            ink(cr, 3);
        }
    }
}

// ---------------------------------------------------------------- [SECTION] deterministic random

uint32_t Random::next() {
    // xorshift32: tiny and the same on every platform.
    m_state ^= m_state << 13;
    // Zero would map to itself for ever, which is why the constructor turns seed 0 into 1. Shift
    // amounts and step order define the sequence, and changing them alters the pictures drawn from
    // it. Seed 1 first yields 270369.
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

// Dividing by 2^32 as a double gives a fraction below 1. Each call uses up one step of the
// sequence, so adding or reordering calls changes all later values. Two calls in one argument list
// have no fixed order between compilers.
double Random::uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

}  // namespace art
