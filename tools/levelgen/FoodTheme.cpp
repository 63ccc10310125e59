// SPDX-License-Identifier: MIT
// Food: kitchen tables, picnics on a blanket and bakery counters.
//
// [SECTION] kinds and palettes
// [SECTION] objects
// [SECTION] backgrounds
// [SECTION] scene building
#include "Placer.h"
#include "Scene.h"
#include "ThemeBase.h"

#include <algorithm>
#include <cmath>

namespace lvl {

namespace {

// [SECTION] kinds and palettes

enum Kind {
    // The order of the kinds matches the list of draw functions in Food's constructor, so a kind
    // added or moved here needs the same change there.
    Apple,
    Orange,
    Banana,
    Pear,
    Cherries,
    Strawberry,
    Grapes,
    Watermelon,
    Cheese,
    Bread,
    Donut,
    Cupcake,
    Cake,
    Mug,
    Teapot,
    Glass,
    Bottle,
    Jar,
    Plate,
    Pizza,
    IceCream,
    FriedEgg,
    Carrot,
    Tomato,
    Cookie,
    Croissant,
    WallClock,
    HerbPot,
    Shaker,
    Lemon,
    Basket,
    // Stays last: enumerators count from 0, so its value, 31, is the number of kinds above it.
    KindCount
};

const std::vector<Rgb> kFruit = {hex(0xD93A2B), hex(0x8DC63F), hex(0xF2C53D), hex(0xF28C28)};
// Must keep at least eight entries, because paint picks an index below 8 and drawCupcake indexes
// with i % 8.
const std::vector<Rgb> kBright = {hex(0xD94B4B), hex(0x3F7FD9), hex(0x4BA86B), hex(0xF2C53D),
                                  hex(0x8E5BC9), hex(0xF28DB2), hex(0xF28C28), hex(0x2BB5B0)};
// Serves both as body colour, for donuts, cupcakes and ice cream, and as the accent that finish
// gives to cupcakes and cakes.
const std::vector<Rgb> kFrosting = {hex(0xF7A1C4), hex(0xFFFFFF), hex(0x7B4A2E),
                                    hex(0x9ED8F0), hex(0xB8E08A), hex(0xF5E07A)};
const std::vector<Rgb> kJuice = {hex(0xF7A325), hex(0xD9362B), hex(0x8CC63F), hex(0x8E3B9E)};
const std::vector<Rgb> kGlassBottle = {hex(0x3E8E4E), hex(0x8B4A2B), hex(0x3F6FB5), hex(0xC9A227)};

const Rgb kBrown = hex(0x7A4A24);
const Rgb kLeaf = hex(0x4E9A3A);
const Rgb kWhite = hex(0xFAFAF5);
const Rgb kCrust = hex(0xD49A5A);

// [SECTION] objects

void leaf(cairo_t* cr, double x, double y, double len, double angle) {
    // The leaf is drawn along the x axis from its stem at (x, y) to a tip len away, then turned by
    // angle. Since y runs down, a negative angle points the tip upward. The saved state keeps the
    // move and turn away from the caller's later drawing.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.45, len * 0.8, -len * 0.35, len, 0);
    cairo_curve_to(cr, len * 0.7, len * 0.3, len * 0.3, len * 0.3, 0, 0);
    fillOutlined(cr, kLeaf, 2);
    cairo_restore(cr);
}

// Lays a translucent white spot over what is already painted, so it has to follow the fill of the
// body it shines on.
void highlight(cairo_t* cr, double x, double y, double rx, double ry) {
    ellipsePath(cr, x, y, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// Like the other draw functions here, it works around the origin in units reaching roughly 50 each
// way, with y running down. It does not read the item's position or size, so the transform must be
// set before the call. The item supplies the colour and the variant.
void drawApple(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, 0, -22);
    cairo_curve_to(cr, 20, -40, 48, -22, 42, 10);
    cairo_curve_to(cr, 38, 38, 16, 46, 0, 40);
    cairo_curve_to(cr, -16, 46, -38, 38, -42, 10);
    cairo_curve_to(cr, -48, -22, -20, -40, 0, -22);
    fillOutlined(cr, it.color, 3);
    highlight(cr, -20, -6, 7, 12);
    strokeLine(cr, kBrown, 5, 0, -22, 4, -42);
    if (it.variant == 0) {
        leaf(cr, 4, -36, 30, -0.4);
    } else {
        // a cut wedge shows the pale flesh and two pips
        polygonPath(cr, {2, 6, 44, -6, 40, 30});
        fillOutlined(cr, hex(0xF8EEC8), 2);
        // Both pips go into one path and are filled by a single call.
        ellipsePath(cr, 26, 8, 3, 5);
        ellipsePath(cr, 32, 16, 3, 5);
        fillPlain(cr, kBrown);
    }
}

void drawOrange(cairo_t* cr, const Item& it) {
    circlePath(cr, 0, 5, 40);
    fillOutlined(cr, it.color, 3);
    // Variant 1 is the cut face. It returns early, so the pores, highlight and leaf below belong
    // to the whole fruit.
    if (it.variant == 1) {
        circlePath(cr, 0, 5, 31);
        fillPlain(cr, lighter(it.color, 0.45));
        for (int i = 0; i < 8; ++i) {
            // Eight lines, 45 degrees apart, start at the fruit's centre (0, 5). Their length of
            // 30 ends just inside the flesh disc of radius 31.
            double a = i * M_PI / 4;
            strokeLine(cr, lighter(it.color, 0.8), 2.5, 0, 5, 30 * std::cos(a), 5 + 30 * std::sin(a));
        }
        return;
    }
    for (int i = 0; i < 9; ++i) {
        // Steps of 2.4 radians, about 137.5 degrees, with radii cycling through 12, 21 and 30
        // spread the nine dots without visible rows and without random numbers. For i = 4 the
        // angle is 9.6 and the radius 21.
        double a = i * 2.4, r = 12 + (i % 3) * 9;
        circlePath(cr, r * std::cos(a), 5 + r * std::sin(a), 1.6);
    }
    fillPlain(cr, darker(it.color, 0.2));
    highlight(cr, -16, -10, 8, 10);
    leaf(cr, 2, -34, 26, -0.5);
}

void drawBanana(cairo_t* cr, const Item& it) {
    // Draws one banana moved down by dy. Variant 1 draws a second one 18 units higher, and draws
    // it first so that the lower banana overlaps it.
    auto one = [&](double dy) {
        cairo_move_to(cr, -44, -14 + dy);
        cairo_curve_to(cr, -32, 36 + dy, 30, 36 + dy, 44, -22 + dy);
        cairo_curve_to(cr, 30, 14 + dy, -22, 14 + dy, -44, -14 + dy);
        fillOutlined(cr, it.color, 3);
        strokeLine(cr, kBrown, 5, 44, -22 + dy, 47, -28 + dy);
    };
    if (it.variant == 1) one(-12);
    one(6);
}

void drawPear(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, 0, -30);
    cairo_curve_to(cr, 14, -30, 12, -6, 28, 14);
    cairo_curve_to(cr, 42, 42, -42, 42, -28, 14);
    cairo_curve_to(cr, -12, -6, -14, -30, 0, -30);
    fillOutlined(cr, it.color, 3);
    highlight(cr, -14, 14, 6, 10);
    strokeLine(cr, kBrown, 5, 0, -30, -4, -46);
    leaf(cr, -2, -40, 24, -0.2);
}

void drawCherries(cairo_t* cr, const Item& it) {
    const double pos[3][2] = {{-18, 26}, {18, 30}, {0, 14}};
    // The first two positions form the pair, and the third cherry, in the middle, joins for the
    // other variant.
    int n = it.variant == 0 ? 2 : 3;
    // Stems come before the fruit. Each starts 12 above a cherry's centre, inside its radius of
    // 15, so the fruit drawn later covers that end.
    for (int i = 0; i < n; ++i) {
        cairo_move_to(cr, pos[i][0], pos[i][1] - 12);
        cairo_curve_to(cr, pos[i][0], -10, 0, -30, 6, -40);
        setRgb(cr, hex(0x5A7A2A));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < n; ++i) {
        circlePath(cr, pos[i][0], pos[i][1], 15);
        fillOutlined(cr, it.color, 2.5);
        highlight(cr, pos[i][0] - 5, pos[i][1] - 5, 3, 5);
    }
    leaf(cr, 6, -40, 28, 0.2);
}

void drawStrawberry(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, 0, 42);
    cairo_curve_to(cr, -42, 14, -44, -28, 0, -26);
    cairo_curve_to(cr, 44, -28, 42, 14, 0, 42);
    fillOutlined(cr, it.color, 3);
    for (int i = 0; i < 10; ++i) {
        // Seeds sit four to a row, 14 apart, with rows 16 apart and the second row shifted by 7.
        // For i = 5 this gives x = -22 + 14 + 7 = -1 and y = 4. Ten seeds make rows of 4, 4 and 2.
        double x = -22 + (i % 4) * 14 + (i / 4 % 2) * 7, y = -12 + (i / 4) * 16;
        ellipsePath(cr, x, y, 1.8, 3);
    }
    fillPlain(cr, hex(0xF7E27A));
    // The leaf crown comes last so that it covers the top edge of the berry.
    polygonPath(cr, {-26, -26, -10, -22, 0, -36, 10, -22, 26, -26, 12, -16, 0, -18, -12, -16});
    fillOutlined(cr, kLeaf, 2);
}

void drawGrapes(cairo_t* cr, const Item& it) {
    strokeLine(cr, kBrown, 4, 0, -30, 4, -44);
    leaf(cr, 4, -38, 26, -0.3);
    const int rows[4] = {4, 3, 2, 1};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < rows[r]; ++c) {
            // Subtracting half the row's span centres it: four grapes stand at -30, -10, 10 and
            // 30, and the single one of the last row at 0. Spacing of 20 against a diameter of 22
            // makes neighbours overlap slightly.
            double x = (c - (rows[r] - 1) / 2.0) * 20, y = -20 + r * 18;
            circlePath(cr, x, y, 11);
            fillOutlined(cr, it.color, 2);
            highlight(cr, x - 4, y - 4, 2.5, 3.5);
        }
}

void drawWatermelon(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -48, -12);
    // Going from pi down to 0 passes through pi / 2, which points down here, so this traces the
    // lower half of the disc. The move before it goes to the arc's own start, and closing the path
    // draws the flat top.
    cairo_arc_negative(cr, 0, -12, 48, M_PI, 0);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0x3E8E3E), 3);
    cairo_move_to(cr, -40, -12);
    cairo_arc_negative(cr, 0, -12, 40, M_PI, 0);
    cairo_close_path(cr);
    fillPlain(cr, it.color);
    if (it.variant == 0) {
        for (int i = 0; i < 7; ++i) {
            // The seeds run from 0.15 pi to 0.85 pi, which keeps them away from the flat cut, and
            // alternate between radius 27 and 18 inside the flesh of radius 40.
            double a = M_PI * (0.15 + 0.7 * i / 6.0), r = i % 2 ? 18 : 27;
            ellipsePath(cr, r * std::cos(a), -12 + r * std::sin(a), 2.5, 4);
        }
        fillPlain(cr, hex(0x222222));
    }
}

void drawCheese(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-46, 4, 46, 4, 46, 40, -46, 40});
    fillOutlined(cr, it.color, 3);
    polygonPath(cr, {-46, 4, 46, 4, 26, -26});
    fillOutlined(cr, lighter(it.color, 0.25), 3);
    const double holes[4][3] = {{-26, 20, 7}, {10, 26, 9}, {30, 14, 5}, {-6, 12, 4}};
    // The table holds the holes for both variants: the first two serve variant 0, and all four the
    // other.
    int n = it.variant == 0 ? 2 : 4;
    for (int i = 0; i < n; ++i) circlePath(cr, holes[i][0], holes[i][1], holes[i][2]);
    fillPlain(cr, darker(it.color, 0.2));
}

void drawBread(cairo_t* cr, const Item& it) {
    // Variant 1 is a round loaf with crossed cuts and returns here. Otherwise an arched loaf with
    // three slanted cuts is drawn.
    if (it.variant == 1) {
        ellipsePath(cr, 0, 8, 44, 34);
        fillOutlined(cr, it.color, 3);
        strokeLine(cr, lighter(it.color, 0.4), 4, -18, -8, 18, 22);
        strokeLine(cr, lighter(it.color, 0.4), 4, 18, -8, -18, 22);
        return;
    }
    cairo_move_to(cr, -46, 36);
    cairo_line_to(cr, 46, 36);
    cairo_curve_to(cr, 52, -8, 30, -28, 0, -28);
    cairo_curve_to(cr, -30, -28, -52, -8, -46, 36);
    fillOutlined(cr, it.color, 3);
    for (int i = 0; i < 3; ++i) strokeLine(cr, lighter(it.color, 0.4), 4, -26 + i * 22, -10, -14 + i * 22, 10);
}

void drawDonut(cairo_t* cr, const Item& it) {
    // With the even-odd rule the inner ellipse becomes a hole in the outer one, for the dough and
    // again for the icing. The rule must go back to winding afterwards, or overlapping shapes in
    // one path, such as the cream of a cupcake, would get holes as well.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    ellipsePath(cr, 0, 8, 44, 34);
    ellipsePath(cr, 0, 6, 12, 8);
    fillOutlined(cr, kCrust, 3);
    cairo_move_to(cr, 0, 0);
    ellipsePath(cr, 0, 4, 37, 27);
    ellipsePath(cr, 0, 6, 15, 10);
    fillOutlined(cr, it.color, 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (it.variant == 0) {
        const Rgb sprinkle[3] = {hex(0xFFFFFF), hex(0x3F7FD9), hex(0xF2C53D)};
        for (int i = 0; i < 12; ++i) {
            // Twelve steps of 0.52 radians go almost exactly once around the ring. The radius
            // alternates between 24 and 30, and the factor 0.72 flattens the circle so that the
            // sprinkles stay on the oval icing.
            double a = i * 0.52, r = 24 + (i % 2) * 6;
            double x = r * std::cos(a), y = 4 + r * 0.72 * std::sin(a);
            strokeLine(cr, sprinkle[i % 3], 3, x - 3, y - 2, x + 3, y + 2);
        }
    }
}

void drawCupcake(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-30, 4, 30, 4, 22, 44, -22, 44});
    fillOutlined(cr, it.accent, 2.5);
    // The pleats lean inward with the cup: the outermost runs from x = 22 at the top to 16 at the
    // bottom.
    for (int i = -2; i <= 2; ++i) strokeLine(cr, darker(it.accent, 0.2), 2, i * 11, 6, i * 8, 42);
    // The four overlapping circles share one path, and the winding rule fills them as a single
    // mass of cream.
    circlePath(cr, -18, -2, 18);
    circlePath(cr, 18, -2, 18);
    circlePath(cr, 0, -8, 24);
    circlePath(cr, 0, -26, 14);
    fillOutlined(cr, it.color, 2.5);
    if (it.variant == 1) {
        circlePath(cr, 0, -42, 9);
        fillOutlined(cr, hex(0xD9262B), 2);
        strokeLine(cr, hex(0x5A7A2A), 2.5, 0, -50, 8, -58);
    } else {
        for (int i = 0; i < 7; ++i)
            strokeLine(cr, kBright[i % 8], 3, -20 + i * 7, -12 + (i % 3) * 6, -17 + i * 7, -9 + (i % 3) * 6);
    }
}

void drawCake(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -44, -4, 88, 44);
    fillOutlined(cr, it.color, 3);
    // This unoutlined ellipse rounds off the bottom of the cake and paints over most of the
    // rectangle's straight lower outline.
    ellipsePath(cr, 0, 40, 44, 8);
    fillPlain(cr, it.color);
    cairo_move_to(cr, -44, -4);
    // The icing edge zigzags in steps of 11 from -44 to 44, at y = 2 for even points and y = 10
    // for odd ones. The line after it returns to the top edge so that closing the path encloses
    // the icing.
    for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -44 + i * 11, -4 + (i % 2 ? 14 : 6));
    cairo_line_to(cr, 44, -4);
    cairo_close_path(cr);
    fillPlain(cr, it.accent);
    ellipsePath(cr, 0, -4, 44, 11);
    fillOutlined(cr, it.accent, 2.5);
    int n = it.variant == 0 ? 1 : 3;
    for (int i = 0; i < n; ++i) {
        // Centres the candles: one stands at 0, three at -22, 0 and 22.
        double x = (i - (n - 1) / 2.0) * 22;
        cairo_rectangle(cr, x - 3, -30, 6, 24);
        fillOutlined(cr, hex(0x6FA8E0), 1.5);
        ellipsePath(cr, x, -36, 4, 7);
        fillPlain(cr, hex(0xFFB020));
    }
}

void drawMug(cairo_t* cr, const Item& it) {
    // Starting a new sub-path keeps cairo from joining the arc to a leftover current point with a
    // straight line. The handle is stroked before the body, which then hides its ends.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 28, 8, 15, -M_PI / 2, M_PI / 2);
    setRgb(cr, darker(it.color, 0.3));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    roundRectPath(cr, -32, -24, 60, 66, 8);
    fillOutlined(cr, it.color, 3);
    ellipsePath(cr, -2, -24, 30, 6);
    fillPlain(cr, hex(0x6B3E1E));
    // Variant 1 gets two wisps of steam above the rim, and the other variant a white heart on the
    // side.
    if (it.variant == 1) {
        for (int i = 0; i < 2; ++i) {
            double x = -12 + i * 18;
            cairo_move_to(cr, x, -32);
            cairo_curve_to(cr, x - 8, -40, x + 8, -46, x, -56);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    } else {
        cairo_move_to(cr, -2, 22);
        cairo_curve_to(cr, -22, 8, -10, -6, -2, 4);
        cairo_curve_to(cr, 6, -6, 18, 8, -2, 22);
        fillPlain(cr, kWhite);
    }
}

void drawTeapot(cairo_t* cr, const Item& it) {
    // The spout and the handle come before the belly, so its fill covers the places where they
    // join.
    polygonPath(cr, {-26, 8, -52, -18, -46, -20, -20, -4});
    fillOutlined(cr, it.color, 2.5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 34, 8, 14, -M_PI / 2, M_PI / 2);
    setRgb(cr, darker(it.color, 0.3));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    ellipsePath(cr, 0, 12, 38, 30);
    fillOutlined(cr, it.color, 3);
    ellipsePath(cr, 0, -16, 20, 6);
    fillOutlined(cr, lighter(it.color, 0.2), 2);
    circlePath(cr, 0, -24, 6);
    fillOutlined(cr, it.accent, 2);
    strokeLine(cr, it.accent, 5, -30, 14, 30, 14);
}

void drawGlass(cairo_t* cr, const Item& it) {
    // The straw is drawn first so that the juice and the translucent glass lie over its lower
    // part. It starts inside at y = 20 and leaves over the rim at y = -38.
    if (it.variant == 1) strokeLine(cr, hex(0xE04050), 4, 6, 20, 22, -50);
    polygonPath(cr, {-19, -12, 19, -12, 17, 40, -17, 40});
    fillPlain(cr, it.color);
    polygonPath(cr, {-22, -38, 22, -38, 18, 42, -18, 42});
    cairo_set_source_rgba(cr, 0.85, 0.93, 1.0, 0.35);
    // Keeping the path lets the same outline be stroked after the translucent fill.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.4, 0.5, 0.6, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_rectangle(cr, -14, -30, 5, 60);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
}

void drawBottle(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -18, -12, 36, 58, 8);
    // The neck reaches from y = -44 to -8 and so overlaps the body, which starts at -12. In one
    // path the two fill as a single shape.
    cairo_rectangle(cr, -7, -44, 14, 36);
    fillOutlined(cr, it.color, 2.5);
    cairo_rectangle(cr, -8, -50, 16, 8);
    fillOutlined(cr, hex(0xC0C0C0), 2);
    cairo_rectangle(cr, -18, 4, 36, 24);
    fillOutlined(cr, it.accent, 2);
    // Drawn last, so this pale strip of reflection crosses the label as well as the glass.
    cairo_rectangle(cr, -12, -8, 5, 48);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
    cairo_fill(cr);
}

void drawJar(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -28, -20, 56, 62, 10);
    fillOutlined(cr, it.color, 3);
    cairo_rectangle(cr, -18, 0, 36, 22);
    fillOutlined(cr, kWhite, 2);
    ellipsePath(cr, 0, -24, 34, 10);
    fillOutlined(cr, it.accent, 2.5);
    for (int i = -2; i <= 2; ++i) strokeLine(cr, kWhite, 2, i * 12, -32, i * 12, -16);
    strokeLine(cr, darker(it.accent, 0.3), 3, -30, -18, 30, -18);
}

// Uses the accent for the rim and does not read it.color, so a change of body colour would not
// show on a plate. This fits the empty colour list that info gives for Plate.
void drawPlate(cairo_t* cr, const Item& it) {
    ellipsePath(cr, 0, 4, 50, 30);
    fillOutlined(cr, kWhite, 2.5);
    ellipsePath(cr, 0, 4, 44, 25);
    setRgb(cr, it.accent);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, 0, 6, 32, 17);
    fillPlain(cr, hex(0xEDEDE6));
}

void drawPizza(cairo_t* cr, const Item& it) {
    ellipsePath(cr, 0, 4, 48, 34);
    fillOutlined(cr, kCrust, 3);
    ellipsePath(cr, 0, 4, 41, 28);
    fillPlain(cr, it.color);
    const double spots[6][2] = {{-20, -6}, {14, -10}, {0, 10}, {-24, 14}, {24, 12}, {2, -18}};
    // Variant 0 puts the same topping on all six spots. The other variant works in pairs: an even
    // i draws a dark piece on spot i and a green one on spot i + 1. The largest even i is 4, so i
    // + 1 stays within the table.
    for (int i = 0; i < 6; ++i) {
        if (it.variant == 0) {
            ellipsePath(cr, spots[i][0], spots[i][1], 7, 5);
            fillOutlined(cr, hex(0xC0392B), 1.5);
        } else if (i % 2 == 0) {
            ellipsePath(cr, spots[i][0], spots[i][1], 5, 4);
            fillPlain(cr, hex(0x2E2E2E));
            ellipsePath(cr, spots[i + 1][0], spots[i + 1][1], 6, 4);
            fillOutlined(cr, hex(0x5FA83A), 1.5);
        }
    }
}

void drawIceCream(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-20, 0, 20, 0, 0, 48});
    fillOutlined(cr, hex(0xD9A25B), 2.5);
    strokeLine(cr, hex(0xA8743A), 2, -12, 6, 6, 34);
    strokeLine(cr, hex(0xA8743A), 2, 12, 6, -6, 34);
    circlePath(cr, 0, -10, 23);
    fillOutlined(cr, it.color, 2.5);
    // The second scoop is drawn over the first and takes the accent colour, so both colours of the
    // item matter in this variant.
    if (it.variant == 1) {
        circlePath(cr, 0, -36, 19);
        fillOutlined(cr, it.accent, 2.5);
    }
}

void drawFriedEgg(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -40, 0);
    cairo_curve_to(cr, -44, -30, -6, -34, 10, -26);
    cairo_curve_to(cr, 40, -30, 50, 4, 36, 18);
    cairo_curve_to(cr, 24, 40, -30, 36, -40, 0);
    fillOutlined(cr, kWhite, 2.5);
    circlePath(cr, -4, -2, 14);
    fillOutlined(cr, it.color, 2);
    // Variant 1 adds a second, smaller yolk in the same colour.
    if (it.variant == 1) {
        circlePath(cr, 22, 8, 11);
        fillOutlined(cr, it.color, 2);
    }
}

void drawCarrot(cairo_t* cr, const Item& it) {
    // The three leaves grow from one point near the thick end of the root, which is painted after
    // them and covers their base.
    leaf(cr, 30, -18, 24, -1.4);
    leaf(cr, 30, -18, 24, -0.6);
    leaf(cr, 30, -18, 22, -1.0);
    cairo_move_to(cr, -42, 34);
    cairo_curve_to(cr, -20, 20, 18, -14, 28, -24);
    cairo_curve_to(cr, 40, -14, 40, -4, 34, 0);
    cairo_curve_to(cr, 20, 10, -20, 30, -42, 34);
    fillOutlined(cr, it.color, 3);
    for (int i = 0; i < 3; ++i)
        strokeLine(cr, darker(it.color, 0.25), 2, -10 + i * 14, 16 - i * 10, -4 + i * 14, 20 - i * 10);
}

void drawTomato(cairo_t* cr, const Item& it) {
    ellipsePath(cr, 0, 6, 42, 36);
    fillOutlined(cr, it.color, 3);
    highlight(cr, -18, -6, 7, 9);
    polygonPath(cr, {-22, -26, -6, -24, 0, -38, 6, -24, 22, -26, 8, -18, 0, -12, -8, -18});
    fillOutlined(cr, kLeaf, 2);
}

void drawCookie(cairo_t* cr, const Item& it) {
    circlePath(cr, 0, 4, 40);
    fillOutlined(cr, it.color, 3);
    const double chips[7][2] = {{-18, -12}, {12, -16}, {20, 10}, {-6, 18}, {-22, 12}, {4, -2}, {24, -4}};
    // Variant 0 uses the first four chips of the table, and the other variant all seven.
    int n = it.variant == 0 ? 4 : 7;
    for (int i = 0; i < n; ++i) ellipsePath(cr, chips[i][0], chips[i][1], 5, 4);
    fillPlain(cr, hex(0x4A2A14));
}

void drawCroissant(cairo_t* cr, const Item& it) {
    for (int i = 0; i < 5; ++i) {
        // Five segments follow an arc of radius 34 around (0, 30), from 1.1 pi to 1.9 pi, which
        // bends over the top. The middle one, at 1.5 pi, lands on (0, -4) and is the largest with
        // radius 20; the ends have 11. Later segments overlap earlier ones.
        double a = M_PI * (1.1 + 0.8 * i / 4.0);
        double r = (i == 2) ? 20 : (i == 1 || i == 3) ? 16 : 11;
        ellipsePath(cr, 34 * std::cos(a), 30 + 34 * std::sin(a), r, r * 0.8);
        fillOutlined(cr, i % 2 ? it.color : lighter(it.color, 0.15), 2.5);
    }
}

void drawWallClock(cairo_t* cr, const Item& it) {
    circlePath(cr, 0, 0, 46);
    fillOutlined(cr, it.color, 3);
    circlePath(cr, 0, 0, 38);
    fillPlain(cr, kWhite);
    for (int i = 0; i < 12; ++i) {
        // Twelve marks, 30 degrees apart, and those at the quarter hours, where i divides by 3,
        // are twice as thick.
        double a = i * M_PI / 6;
        strokeLine(cr, hex(0x333333), i % 3 ? 2 : 4, 31 * std::cos(a), 31 * std::sin(a), 36 * std::cos(a),
                   36 * std::sin(a));
    }
    // Angle 0 points to 3 o'clock and angles grow clockwise, because y runs down. The hour and
    // minute tables are read at the same index, so they must be changed together. They show 3:00,
    // 9:00 and, with the hour hand a little before the top, about 11:30.
    const double hour[3] = {0, M_PI, -M_PI / 2 - 0.3};
    const double minute[3] = {-M_PI / 2, -M_PI / 2, M_PI / 2};
    double h = hour[it.variant % 3], m = minute[it.variant % 3];
    strokeLine(cr, hex(0x222222), 5, 0, 0, 20 * std::cos(h), 20 * std::sin(h));
    strokeLine(cr, hex(0x222222), 3.5, 0, 0, 30 * std::cos(m), 30 * std::sin(m));
    circlePath(cr, 0, 0, 4);
    fillPlain(cr, it.accent);
}

void drawHerbPot(cairo_t* cr, const Item& it) {
    // The seven leaves fan out around straight up, 0.38 radians apart, so the outer ones lean 1.14
    // radians to either side. Pot and rim follow later and cover the stems.
    for (int i = 0; i < 7; ++i) leaf(cr, (i - 3) * 4, -2, 34, -M_PI / 2 + (i - 3) * 0.38);
    if (it.variant == 1) {
        const double fl[4][2] = {{-26, -22}, {0, -38}, {22, -26}, {-10, -30}};
        for (auto& f : fl) {
            circlePath(cr, f[0], f[1], 6);
            fillOutlined(cr, it.accent, 1.5);
        }
    }
    polygonPath(cr, {-28, 0, 28, 0, 20, 44, -20, 44});
    fillOutlined(cr, it.color, 3);
    cairo_rectangle(cr, -31, -4, 62, 12);
    fillOutlined(cr, lighter(it.color, 0.15), 2.5);
}

void drawShaker(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -16, -14, 32, 56, 6);
    fillOutlined(cr, hex(0xE8F0F4), 2.5);
    // The contents are inset by 2 on either side of the body and painted over it. The metal cap
    // comes afterwards and closes the top.
    cairo_rectangle(cr, -14, 0, 28, 40);
    fillPlain(cr, it.color);
    cairo_move_to(cr, -16, -14);
    cairo_curve_to(cr, -16, -40, 16, -40, 16, -14);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0xB8B8B8), 2.5);
    for (int i = -1; i <= 1; ++i) circlePath(cr, i * 6, -24, 1.8);
    fillPlain(cr, hex(0x333333));
}

void drawLemon(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -46, 4);
    cairo_curve_to(cr, -36, -34, 36, -34, 46, 4);
    cairo_curve_to(cr, 36, 40, -36, 40, -46, 4);
    fillOutlined(cr, it.color, 3);
    highlight(cr, -14, -8, 12, 6);
    leaf(cr, 36, -10, 22, -0.9);
}

void drawBasket(cairo_t* cr, const Item& it) {
    cairo_new_sub_path(cr);
    // From pi to 2 pi the arc passes over the top, which makes the carrying handle. The basket
    // drawn next covers its lower ends.
    cairo_arc(cr, 0, -4, 36, M_PI, 2 * M_PI);
    setRgb(cr, darker(it.color, 0.3));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    polygonPath(cr, {-48, -4, 48, -4, 38, 44, -38, 44});
    fillOutlined(cr, it.color, 3);
    for (int i = 0; i < 3; ++i)
        strokeLine(cr, darker(it.color, 0.25), 2.5, -44 + i * 3, 8 + i * 12, 44 - i * 3, 8 + i * 12);
    // Variant 1 closes the basket with a flat lid. The other variant lays a striped cloth over the
    // rim.
    if (it.variant == 1) {
        polygonPath(cr, {-50, -4, 50, -4, 44, -14, -44, -14});
        fillOutlined(cr, it.accent, 2.5);
    } else {
        cairo_rectangle(cr, -40, -8, 80, 12);
        fillOutlined(cr, it.accent, 2);
        for (int i = 0; i < 5; ++i) strokeLine(cr, kWhite, 3, -32 + i * 16, -8, -32 + i * 16, 4);
    }
}

// [SECTION] backgrounds

void gingham(cairo_t* cr, double x, double y, double w, double h, Rgb c, double cell) {
    // The check pattern comes from two sets of half-opaque stripes over white: where they cross,
    // the colour is laid twice and looks darker, which gives three tones. Stripes are not cut at
    // the far edges and can stick out by less than one cell, so a caller that needs an exact
    // border must clip.
    cairo_rectangle(cr, x, y, w, h);
    fillPlain(cr, kWhite);
    for (double gx = x; gx < x + w; gx += 2 * cell) {
        cairo_rectangle(cr, gx, y, cell, h);
        fillPlain(cr, c, 0.5);
    }
    for (double gy = y; gy < y + h; gy += 2 * cell) {
        cairo_rectangle(cr, x, gy, w, cell);
        fillPlain(cr, c, 0.5);
    }
}

// Fills the area above the horizon with colours[0] and adds one of three patterns, chosen by
// layout % 3: tiles, stripes or dots. The kitchen's window and shelf depend on layout % 4, so
// pattern and furniture vary independently.
void drawWall(cairo_t* cr, const Scene& s) {
    Rgb wall = s.colours[0];
    cairo_rectangle(cr, 0, 0, kPictureWidth, s.horizon);
    fillPlain(cr, wall);
    if (s.layout % 3 == 0) {
        for (double x = 0; x <= kPictureWidth; x += 40) strokeLine(cr, lighter(wall, 0.5), 2, x, 0, x, s.horizon);
        // Tile rows are counted upward from the horizon, so a full tile meets the table and a cut
        // one ends up at the top.
        for (double y = s.horizon; y > 0; y -= 40) strokeLine(cr, lighter(wall, 0.5), 2, 0, y, kPictureWidth, y);
    } else if (s.layout % 3 == 1) {
        for (double x = 0; x < kPictureWidth; x += 60) {
            cairo_rectangle(cr, x, 0, 30, s.horizon);
            fillPlain(cr, darker(wall, 0.06));
        }
    } else {
        // Every second row of dots is shifted by half a step: y = 20 starts at x = 10, y = 60 at x
        // = 30, and y = 100 at 10 again.
        for (double y = 20; y < s.horizon; y += 40)
            for (double x = ((int(y) / 40) % 2) * 20 + 10; x < kPictureWidth; x += 40) circlePath(cr, x, y, 4);
        fillPlain(cr, lighter(wall, 0.45));
    }
}

void drawWindow(cairo_t* cr, double x, double y, double w, double h, Rgb curtain) {
    cairo_rectangle(cr, x - 8, y - 8, w + 16, h + 16);
    fillOutlined(cr, kWhite, 2);
    verticalGradient(cr, x, y, w, h, hex(0x7EC3F0), hex(0xD8F0FF));
    ellipsePath(cr, x + w * 0.7, y + h * 0.35, 22, 10);
    fillPlain(cr, kWhite, 0.9);
    strokeLine(cr, kWhite, 6, x + w / 2, y, x + w / 2, y + h);
    strokeLine(cr, kWhite, 6, x, y + h / 2, x + w, y + h / 2);
    for (int side = 0; side < 2; ++side) {
        // Each curtain is 30 wide at the top and hangs 14 past the window. For x = 60 and w = 150
        // they cover 46 to 76 and 194 to 224.
        double cx = side == 0 ? x - 14 : x + w - 16;
        cairo_move_to(cr, cx, y - 14);
        cairo_line_to(cr, cx + 30, y - 14);
        cairo_curve_to(cr, cx + 20 + (side ? -10 : 10), y + h * 0.5, cx + 34, y + h, cx + 30, y + h + 16);
        cairo_line_to(cr, cx, y + h + 16);
        cairo_close_path(cr);
        fillOutlined(cr, curtain, 2);
    }
    // The rod is drawn last so that it lies over the top edges of both curtains.
    strokeLine(cr, darker(curtain, 0.4), 5, x - 20, y - 14, x + w + 20, y - 14);
}

// Paints everything from top to the lower picture edge. Surface 0 is bare wood in colours[1], and
// other values give a checked cloth in that colour.
void drawTableTop(cairo_t* cr, const Scene& s, double top) {
    Rgb c = s.colours[1];
    if (s.surface == 0) {
        cairo_rectangle(cr, 0, top, kPictureWidth, kPictureHeight - top);
        fillPlain(cr, c);
        // The gaps between boards widen toward the viewer. With top at 200 the lines fall at 245,
        // 296.75 and about 356.3, so the gaps after the first line are 51.75 and about 59.5.
        for (double y = top + 45; y < kPictureHeight; y += 45 + (y - top) * 0.15)
            strokeLine(cr, darker(c, 0.2), 2, 0, y, kPictureWidth, y);
        // Seeding a local generator from the scene makes the grain repeat exactly each time the
        // same scene is drawn.
        Rng r(s.detailSeed);
        for (int i = 0; i < 14; ++i) {
            double y = r.uniform(top + 10, kPictureHeight), x = r.uniform(0, kPictureWidth);
            strokeLine(cr, darker(c, 0.1), 2, x, y, x + r.uniform(30, 90), y);
        }
    } else {
        gingham(cr, 0, top, kPictureWidth, kPictureHeight - top, c, 30);
    }
    // A faint dark strip separates the back edge of the table from the wall.
    cairo_rectangle(cr, 0, top, kPictureWidth, 8);
    fillPlain(cr, hex(0x000000), 0.15);
}

// Paints from back to front: wall, window, shelf, table. The window appears for even layouts, on
// the left when layout % 4 is 0 and on the right when it is 2. The shelf then takes the other
// side.
void drawKitchen(cairo_t* cr, const Scene& s) {
    drawWall(cr, s);
    if (s.layout % 2 == 0) drawWindow(cr, s.layout % 4 == 0 ? 60 : 390, 40, 150, 110, s.colours[2]);
    // Both shelf values repeat formulas in Food::build, which stands items on this board. They
    // must change together, or the jars and bottles would float beside or above the shelf.
    double shelfY = s.horizon - 55;
    double sx = s.layout % 4 == 0 ? 280 : 30;
    cairo_rectangle(cr, sx, shelfY, 290, 12);
    fillOutlined(cr, hex(0x9A6A3A), 2);
    drawTableTop(cr, s, s.horizon);
}

void drawPicnic(cairo_t* cr, const Scene& s) {
    verticalGradient(cr, 0, 0, kPictureWidth, s.horizon, s.colours[0], lighter(s.colours[0], 0.6));
    // Clouds and grass share this generator, so a change in how many numbers the clouds take also
    // moves every blade of grass.
    Rng r(s.detailSeed);
    for (int i = 0; i < 3; ++i) {
        double cx = r.uniform(40, 560), cy = r.uniform(30, s.horizon - 90);
        // A cloud is four overlapping circles, 22 apart and centred on cx, at alternating heights.
        for (int k = 0; k < 4; ++k) circlePath(cr, cx + k * 22 - 33, cy + (k % 2 ? -8 : 4), 20);
        fillPlain(cr, kWhite, 0.9);
    }
    cairo_move_to(cr, 0, s.horizon);
    // Chains bumps 60 wide into a row of bushes along the horizon. Control points 45 above the
    // line raise the curve by three quarters of that, 33.75. The ground painted next starts at the
    // horizon, where the bumps stand.
    for (double x = 0; x <= kPictureWidth; x += 60)
        cairo_curve_to(cr, x + 15, s.horizon - 45, x + 45, s.horizon - 45, x + 60, s.horizon);
    cairo_close_path(cr);
    fillPlain(cr, darker(s.colours[1], 0.25));
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, s.colours[1]);
    for (int i = 0; i < 60; ++i) {
        double x = r.uniform(0, kPictureWidth), y = r.uniform(s.horizon + 10, kPictureHeight);
        strokeLine(cr, darker(s.colours[1], 0.2), 2, x, y, x + 3, y - 8);
    }
    cairo_save(cr);
    // The blanket is a trapezoid, 460 wide at the back and 580 at the front, which suggests depth.
    // The clip cuts the rectangular check pattern to this shape, and the restore lifts the clip
    // again for later drawing.
    polygonPath(cr, {70, s.horizon + 40, 530, s.horizon + 40, 590, 530, 10, 530});
    cairo_clip(cr);
    gingham(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon, s.colours[2], 28);
    cairo_restore(cr);
}

void drawBakery(cairo_t* cr, const Scene& s) {
    Rgb wall = s.colours[0];
    cairo_rectangle(cr, 0, 0, kPictureWidth, s.horizon);
    fillPlain(cr, wall);
    if (s.layout % 2 == 0) {
        // Bricks repeat every 56 by 24 units, and odd rows are shifted by 28. Columns start at -1
        // so that the shifted rows have a brick at the left edge: there it covers x from -26 to
        // 26.
        for (int row = 0; row * 24 < s.horizon; ++row)
            for (int col = -1; col * 56 < kPictureWidth; ++col) {
                roundRectPath(cr, col * 56 + (row % 2) * 28 + 2, row * 24 + 2, 52, 20, 3);
                // A fixed formula picks the darker bricks, so the wall needs no random numbers. In
                // row 0 these are columns 0, 5, 10 and so on.
                fillPlain(cr, (row * 7 + col * 3) % 5 == 0 ? darker(wall, 0.1) : lighter(wall, 0.08));
            }
    } else {
        for (double x = 0; x < kPictureWidth; x += 50) strokeLine(cr, darker(wall, 0.2), 3, x, 0, x, s.horizon);
    }
    // The two boards stand at the heights that Food::build passes to addShelf for this style, so
    // both places must change together. Writing 125.0 gives the list elements one common type,
    // double, which the loop needs.
    for (double y : {125.0, s.horizon - 10}) {
        cairo_rectangle(cr, 0, y, kPictureWidth, 14);
        fillOutlined(cr, hex(0x8A5A2E), 2);
    }
    Rgb counter = s.colours[1];
    // The lower board is 14 high and starts at horizon - 10, so the counter begins exactly where
    // it ends.
    cairo_rectangle(cr, 0, s.horizon + 4, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, counter);
    Rng r(s.detailSeed);
    // Ten faint wavy veins give the counter a stone look. Their places come from detailSeed and so
    // repeat whenever the scene is drawn again.
    for (int i = 0; i < 10; ++i) {
        double x = r.uniform(0, kPictureWidth), y = r.uniform(s.horizon + 20, kPictureHeight);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 40, y - 20, x + 80, y + 20, x + 140, y - 4);
        setRgb(cr, darker(counter, 0.08));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, s.horizon + 4, kPictureWidth, 10);
    fillPlain(cr, hex(0x000000), 0.12);
}

// [SECTION] scene building

class Food : public ThemeBase {
public:
    // The first list follows the order of Kind. The second follows the style numbers used in
    // build: 0 kitchen, 1 picnic, 2 bakery.
    Food()
        : ThemeBase({drawApple,      drawOrange, drawBanana, drawPear,   drawCherries,  drawStrawberry, drawGrapes,
                     drawWatermelon, drawCheese, drawBread,  drawDonut,  drawCupcake,   drawCake,       drawMug,
                     drawTeapot,     drawGlass,  drawBottle, drawJar,    drawPlate,     drawPizza,      drawIceCream,
                     drawFriedEgg,   drawCarrot, drawTomato, drawCookie, drawCroissant, drawWallClock,  drawHerbPot,
                     drawShaker,     drawLemon,  drawBasket},
                    {drawKitchen, drawPicnic, drawBakery}) {}

    const char* name() const override { return "food"; }

    // The first value of an entry equals the number of variants that the kind's draw function
    // tells apart, for example 3 for the clock's three times. Raise it together with a new variant
    // there. The list holds the body colours paint may choose from; when it is empty, paint falls
    // back to kBright.
    KindInfo info(int kind) const override {
        switch (kind) {
            case Apple: return {2, true, kFruit};
            case Orange: return {2, true, {hex(0xF28C28), hex(0x9CCB3B), hex(0xF2D13D)}};
            case Banana: return {2, true, {hex(0xF5D33F), hex(0x9CCB3B), hex(0xC98A2B)}};
            case Pear: return {1, true, kFruit};
            case Cherries: return {2, true, {hex(0xB0182B), hex(0xF2C53D), hex(0x3E1F4F)}};
            case Strawberry: return {1, false, {hex(0xE0302E), hex(0xF5F0D0)}};
            case Grapes: return {1, true, {hex(0x7B3F9E), hex(0xA8C94F), hex(0xC03A4A)}};
            case Watermelon: return {2, false, {hex(0xF0444A), hex(0xF5D74A)}};
            case Cheese: return {2, true, {hex(0xF5C842), hex(0xF3E9C6), hex(0xF08A24)}};
            case Bread: return {2, false, {hex(0xD49A5A), hex(0x8A5530), hex(0xF0C98A)}};
            case Donut: return {2, false, kFrosting};
            case Cupcake: return {2, false, kFrosting};
            case Cake: return {2, false, kBright};
            case Mug: return {2, true, kBright};
            case Teapot: return {1, true, kBright};
            case Glass: return {2, false, kJuice};
            case Bottle: return {1, false, kGlassBottle};
            case Jar: return {1, false, kJuice};
            case Plate: return {1, false, {}};
            case Pizza: return {2, false, {}};
            case IceCream: return {2, false, kFrosting};
            case FriedEgg: return {2, true, {}};
            case Carrot: return {1, true, {hex(0xF07A22), hex(0x8E3BA0), hex(0xF5D33F)}};
            case Tomato: return {1, false, {hex(0xE0302E), hex(0xF5C542), hex(0x8CC63F)}};
            case Cookie: return {2, false, {hex(0xD9A25B), hex(0x6B3E1E)}};
            case Croissant: return {1, true, {}};
            case WallClock: return {3, false, kBright};
            case HerbPot: return {2, false, {hex(0xC8643A), hex(0x3F7FD9), hex(0xF2C53D), hex(0xEDEDED)}};
            case Shaker: return {1, false, {hex(0xFFFFFF), hex(0x3A3A3A), hex(0xD94B4B)}};
            case Lemon: return {1, true, {hex(0xF5E04A), hex(0x8CC63F), hex(0xF28C28)}};
            case Basket: return {2, false, {hex(0xC0883E), hex(0x8A5530)}};
            default: return {};
        }
    }

    Scene build(unsigned seed, int style) const override;

private:
    // Chooses the body colour from the kind's own list, or from all of kBright when that list is
    // empty. The accent always comes from kBright. Both picks advance the generator, so adding or
    // removing one changes everything built after it from the same seed.
    void paint(Rng& r, Item& it, const KindInfo& ki) const override {
        it.color = ki.recolours.empty() ? kBright[size_t(r.below(8))] : r.pick(ki.recolours);
        it.accent = r.pick(kBright);
    }

    // Overrides colours that paint chose at random, so it has to run after paint to have an
    // effect. Pizza, fried egg and croissant have empty lists in info and get their fixed natural
    // colour here. Cupcakes and cakes swap the accent for a frosting colour, which takes one more
    // number from the generator.
    void finish(Rng& r, Item& it) const override {
        if (it.kind == Pizza) it.color = hex(0xF4D35E);
        if (it.kind == FriedEgg) it.color = hex(0xF5B021);
        if (it.kind == Croissant) it.color = hex(0xD99A4E);
        if (it.kind == Cupcake || it.kind == Cake) it.accent = r.pick(kFrosting);
    }

    void addSurface(Rng& r, Scene& s, Placer& placer, const Box& region, const std::vector<int>& kinds, int count,
                    double size, bool plates, int spares) const;
    void addShelf(Rng& r, Scene& s, double shelfY, double x0, double x1, const std::vector<int>& kinds,
                  double size) const;
};

// Items that must stay next to each other when the surface is sorted, such as a plate and the food
// on it. depth is the y at which the group was placed.
struct Group {
    double depth;
    std::vector<Item> items;
};

// Fills a board from left to right with random kinds until the next item, taken at its nominal
// size, would pass x1. The number of items therefore depends on the random sizes and gaps. These
// items bypass the Placer, since the row itself keeps them apart.
void Food::addShelf(Rng& r, Scene& s, double shelfY, double x0, double x1, const std::vector<int>& kinds,
                    double size) const {
    double x = x0 + size * 0.55;
    while (x + size * 0.5 < x1) {
        double sz = size * r.uniform(0.85, 1.05);
        // y is the item's centre, so it is raised above the board by 0.44 of the size to let the
        // foot rest on it: 30.8 for a size of 70.
        Item it = make(r, r.pick(kinds), x, shelfY - sz * 0.44, sz);
        it.shadow = true;
        s.items.push_back(it);
        // The step is at least 1.05 times the item's size, which leaves a small gap before the
        // next one.
        x += sz * r.uniform(1.05, 1.3);
    }
}

// Scatters items over a table, blanket or counter. It first tries the visible ones, with plates
// ahead of the rest, then the spares, and finally adds them all to the scene from back to front.
// count and spares are numbers of attempts: when the Placer finds no room the item is skipped, so
// a crowded surface can hold fewer.
void Food::addSurface(Rng& r, Scene& s, Placer& placer, const Box& region, const std::vector<int>& kinds, int count,
                      double size, bool plates, int spares) const {
    std::vector<Group> groups;
    int platesLeft = plates ? r.between(2, 3) : 0;
    for (int i = 0; i < count + spares; ++i) {
        bool spare = i >= count;
        double x = 0, y = 0;
        // Plates go first, while the region is still emptiest, because they need the most room.
        // Each uses up one of the count attempts. A failed attempt leaves platesLeft unchanged, so
        // the next round tries a plate again.
        if (platesLeft > 0 && !spare) {
            // With a size of 92 the plate measures 133.4 and its food 73.6, placed 16 units above
            // the plate's centre.
            double ps = size * 1.45;
            if (!placer.place(r, region, ps * 0.95, ps * 0.6, x, y)) continue;
            --platesLeft;
            Item plate = make(r, Plate, x, y, ps);
            plate.fixed = true;
            plate.shadow = true;
            Item food = make(r, r.pick(kinds), x, y - ps * 0.12, size * 0.8);
            // The plate precedes the food in the group, so drawing in list order puts the food on
            // top. Both share the plate's y as depth, and no other item can be sorted between
            // them.
            groups.push_back({y, {plate, food}});
            continue;
        }
        double sz = size * r.uniform(0.8, 1.1);
        if (!placer.place(r, region, sz * 0.95, sz * 0.9, x, y, spare ? 0.02 : 0.15)) continue;
        // depth runs from 0 at the back of the region to 1 at the front and scales the item from
        // 0.88 to 1.12 of sz, so nearer things look larger. The lower limit of 1.0 prevents a
        // division by zero for a region without height.
        double depth = (y - region.y0) / std::max(1.0, region.y1 - region.y0);
        Item it = make(r, r.pick(kinds), x, y, sz * (0.88 + 0.24 * depth));
        it.spare = spare;
        // Spares start hidden. They are placed after the visible items, in room that is left, yet
        // are sorted among them by depth, so one that is shown later already has its right place
        // in the drawing order.
        it.hidden = spare;
        it.shadow = true;
        groups.push_back({y, {it}});
    }
    // A smaller y is farther away and comes first, so nearer items cover those behind them. The
    // stable sort keeps groups with equal y in placement order.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.depth < b.depth; });
    for (auto& g : groups)
        for (auto& it : g.items) s.items.push_back(it);
}

// Every random choice comes from one generator seeded here, so the same seed and style give the
// same scene. That also makes the order of the calls part of the result: moving or adding a random
// pick changes all later ones. The layout is read below but not set here, so startScene has to run
// first. Styles other than 0 and 1 build the bakery.
Scene Food::build(unsigned seed, int style) const {
    Rng r(seed);
    Scene s = startScene(r, style, false);
    Placer placer;
    const std::vector<int> fruit = {Apple,  Orange,     Banana, Pear,   Cherries, Strawberry,
                                    Grapes, Watermelon, Lemon,  Tomato, Carrot};
    if (style == 0) {
        s.horizon = r.uniform(215, 245);
        const std::vector<Rgb> tops = {hex(0xC58B4E), hex(0xA8703E), hex(0xD9A86C),
                                       hex(0xD94B4B), hex(0x4B7BD9), hex(0x4BA86B)};
        int top = r.below(int(tops.size()));
        s.surface = top < 3 ? 0 : 1;  // the first three are woods, the rest cloths
        // The colours are read by position in drawKitchen: wall, table top, curtain. Inside braces
        // the elements are evaluated from left to right, so the random picks happen in a fixed
        // order.
        s.colours = {r.pick(std::vector<Rgb>{hex(0xF6E7C1), hex(0xCDEBD8), hex(0xC9DFF2), hex(0xF7D1BA), hex(0xDCCFEA),
                                             hex(0xF3EBA6)}),
                     tops[size_t(top)], r.pick(kBright)};
        // These are the shelf position and length that drawKitchen paints: 290 units from sx, 55
        // above the table edge.
        double shelfY = s.horizon - 55, sx = s.layout % 4 == 0 ? 280 : 30;
        addShelf(r, s, shelfY, sx, sx + 290, {Jar, Bottle, HerbPot, Shaker, Mug}, 70);
        Item clock = make(r, WallClock, s.layout % 4 == 0 ? 230 : 520, 70, 90);
        // Odd layouts have no window, so the clock may hang at a random place above the shelf.
        if (s.layout % 2 == 1) clock.x = r.uniform(80, 250);
        s.items.push_back(clock);
        // Copies the shared fruit list before the kitchen's own kinds are added to it.
        std::vector<int> kinds = fruit;
        for (int k : {Mug, Teapot, Glass, Bottle, Cheese, Bread, Cake, Cookie, Jar, Pizza, FriedEgg})
            kinds.push_back(k);
        // The region begins 10 below the table's back edge, which keeps item centres on the table.
        // Fifteen attempts are for visible items and five for spares.
        addSurface(r, s, placer, {10, s.horizon + 10, 590, 535}, kinds, 15, 92, true, 5);
    } else if (style == 1) {
        s.horizon = r.uniform(175, 205);
        // Read by drawPicnic as sky, grass and blanket, in this order.
        s.colours = {r.pick(std::vector<Rgb>{hex(0x7EC3F0), hex(0x9AD0F5), hex(0xF5B98A), hex(0xB7A6E8)}),
                     r.pick(std::vector<Rgb>{hex(0x7CC05A), hex(0x8FCB5F), hex(0x6BAF4E)}),
                     r.pick(std::vector<Rgb>{hex(0xD94B4B), hex(0x3F7FD9), hex(0xE0A030), hex(0x4BA86B)})};
        std::vector<int> kinds = fruit;
        for (int k : {Basket, Bread, Cheese, Glass, Bottle, Cupcake, Cookie, IceCream, Croissant, Jar})
            kinds.push_back(k);
        // Plates appear in about six of ten picnics, while the other two styles always ask for
        // them.
        addSurface(r, s, placer, {15, s.horizon + 20, 585, 535}, kinds, 17, 90, r.chance(0.6), 5);
    } else {
        s.horizon = r.uniform(255, 275);
        s.colours = {
            r.pick(std::vector<Rgb>{hex(0xE8B48A), hex(0xD98F6A), hex(0xF0D6B0), hex(0xB9D6C4), hex(0xE6C3D0)}),
            r.pick(std::vector<Rgb>{hex(0xF2EEE6), hex(0xCBB08A), hex(0xA8C4D9), hex(0xE8D0C0)}), r.pick(kBright)};
        // Both heights match the boards that drawBakery paints, at 125 and at horizon - 10.
        addShelf(r, s, 125, 10, 590, {Bread, Jar, Bottle, Croissant, Cake, HerbPot}, 78);
        addShelf(r, s, s.horizon - 10, 10, 590, {Bread, Croissant, Cookie, Jar, Donut, Cupcake}, 74);
        // The bakery's horizon lies lower than in the other styles, which leaves less surface, so
        // it asks for fewer items: ten visible and four spare.
        addSurface(r, s, placer, {10, s.horizon + 25, 590, 535},
                   {Donut, Cupcake, Cake, Mug, Teapot, Cookie, Croissant, IceCream, Bread, Glass, Strawberry}, 10, 90,
                   true, 4);
    }
    return s;
}

}  // namespace

const Theme& foodTheme() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and all callers share one object.
    static Food theme;
    return theme;
}

}  // namespace lvl
