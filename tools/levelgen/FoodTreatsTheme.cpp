// SPDX-License-Identifier: MIT
// Food, the later settings: a sweet shop, a fruit market stall and a sushi bar, with their
// own objects (ice creams, lollipops, macarons, pineapples, kiwis, sushi, lanterns ...).
//
// [SECTION] kinds and palettes
// [SECTION] sweets
// [SECTION] fruit and crates
// [SECTION] the sushi bar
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
    // The draw functions passed to the FoodTreats constructor stand in this same order, from Cone
    // to Lantern, so a new kind has to go into both lists at the same position and also needs a
    // case in info().
    Cone,
    Sundae,
    Lollipop,
    Candy,
    Macarons,
    Milkshake,
    Pineapple,
    Kiwi,
    Coconut,
    Avocado,
    Peach,
    Crate,
    Nigiri,
    Maki,
    RiceBowl,
    Teacup,
    Dumplings,
    Lantern,
    KindCount
};

// Shared by the six sweets in info(), the shop's wall stripes and counter dots in build(), and the
// palette handed on by paint(), so an edit here shows in all of those.
const std::vector<Rgb> kSweet = {hex(0xF58FB5), hex(0x8FD9C0), hex(0xF7E08A), hex(0xB59AF0),
                                 hex(0x8FC7F5), hex(0xF5A86B), hex(0xE05A5A)};
const std::vector<Rgb> kBowls = {hex(0xD94B4B), hex(0x2F4F8F), hex(0x3E8E5E), hex(0xF2C53D), hex(0x222222)};
const Rgb kCream = hex(0xFFF6E6);
const Rgb kWafer = hex(0xD9A35A);
const Rgb kLeaf = hex(0x4E9E3E);

// [SECTION] sweets

void scoop(cairo_t* cr, double x, double y, double r, Rgb c) {
    // The highlight is sized from the ball: its centre moves up and left by 0.35 r and its radius
    // is 0.25 r. At r = 22 that is a shift of 7.7 each way and a radius of 5.5, which keeps it
    // well inside the outline at any size.
    circlePath(cr, x, y, r);
    fillOutlined(cr, c, 2.5);
    circlePath(cr, x - r * 0.35, y - r * 0.35, r * 0.25);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void drawCone(cairo_t* cr, const Item& it) {
    // Like the other draw functions, this one works in the item's own units around (0, 0) with y
    // running downwards, and reads only colour, accent and variant, not position or size. The
    // order runs back to front: wafer, optional upper scoop, then the lower scoop, which overlaps
    // both the upper one and the cone's rim at y = -2.
    polygonPath(cr, {-22, -2, 22, -2, 0, 46});
    fillOutlined(cr, kWafer, 2.5);
    for (int i = -1; i <= 1; ++i) strokeLine(cr, darker(kWafer, 0.3), 1.5, i * 12 - 8, 0, i * 6 + 4, 30);
    if (it.variant == 1) scoop(cr, 0, -40, 19, it.accent);
    scoop(cr, 0, -14, 22, it.color);
}

void drawSundae(cairo_t* cr, const Item& it) {
    // Bowl, stem and foot share one pale glass colour, so the item's two colours show only on the
    // scoops. These come after the glass because they dip below its rim at y = -6 and must cover
    // it.
    polygonPath(cr, {-34, -6, 34, -6, 14, 24, -14, 24});
    fillOutlined(cr, lighter(hex(0xBFE3F2), 0.3), 2.5);
    cairo_rectangle(cr, -4, 24, 8, 14);
    fillOutlined(cr, lighter(hex(0xBFE3F2), 0.3), 2);
    ellipsePath(cr, 0, 40, 22, 6);
    fillOutlined(cr, lighter(hex(0xBFE3F2), 0.3), 2);
    scoop(cr, -14, -14, 16, it.color);
    scoop(cr, 14, -14, 16, it.accent);
    if (it.variant == 0) {
        circlePath(cr, 0, -36, 8);
        fillOutlined(cr, hex(0xD92B3A), 2);
    } else {
        // The sauce is an open curve that is stroked, not filled. It only leans towards its
        // control points at y = -46 and peaks at about -41.5.
        cairo_move_to(cr, -12, -28);
        cairo_curve_to(cr, -4, -46, 8, -46, 12, -28);
        setRgb(cr, hex(0x6A3A1E));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
}

void drawLollipop(cairo_t* cr, const Item& it) {
    // The stick goes first so that the disc, which reaches down to y = 10, hides its top end.
    strokeLine(cr, kCream, 6, 0, 0, 0, 46);
    circlePath(cr, 0, -16, 26);
    fillOutlined(cr, it.color, 2.5);
    // A cairo clip can only be narrowed, so the save and restore pair is what removes it again.
    // The clip circle is one unit smaller than the disc, which keeps the pattern from painting
    // over most of the outline.
    cairo_save(cr);
    circlePath(cr, 0, -16, 25);
    cairo_clip(cr);
    setRgb(cr, it.accent);
    cairo_set_line_width(cr, 6);
    if (it.variant == 0) {
        // A spiral whose radius is 2.1 times the angle: it ends near 25, the clip's radius, after
        // almost two turns. One turn adds about 13 units, so the 6-wide stroke leaves a band of
        // base colour between the arms. No move_to is needed, since cairo_clip clears the path and
        // the first line_to then starts a new one.
        for (double a = 0; a < 12; a += 0.3) cairo_line_to(cr, std::cos(a) * a * 2.1, -16 + std::sin(a) * a * 2.1);
    } else {
        // The slanted stripes run from y = -46 to 14, past the disc's own -42 to 10, and the clip
        // trims the ends. Both variants only build a path here; the single stroke after the branch
        // paints it.
        for (int i = -3; i <= 3; ++i) {
            cairo_move_to(cr, i * 12 - 20, -46);
            cairo_line_to(cr, i * 12 + 20, 14);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawCandy(cairo_t* cr, const Item& it) {
    // The wrapper ends are mirrored by s and drawn before the body. Their inner tips sit at x = 18
    // on either side, inside the body's half-width of 24, so the body covers the join.
    for (int s = -1; s <= 1; s += 2) {
        polygonPath(cr, {s * 18.0, 10, s * 42.0, -6, s * 42.0, 30});
        fillOutlined(cr, it.accent, 2);
    }
    ellipsePath(cr, 0, 12, 24, 18);
    fillOutlined(cr, it.color, 2.5);
    if (it.variant == 1)
        for (int i = -1; i <= 1; ++i) strokeLine(cr, kCream, 4, i * 10 - 4, 0, i * 10 + 4, 24);
}

void drawMacarons(cairo_t* cr, const Item& it) {
    const int n = it.variant == 0 ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        // The stack grows upwards from a fixed bottom: y is 32, 6, then -20, so the two-piece
        // variant just lacks the top one. Each piece reaches from y - 10 to y + 13, which is 23
        // units, and the step of 26 leaves a gap of 3.
        double y = 32 - i * 26;
        Rgb c = i % 2 ? it.accent : it.color;
        roundRectPath(cr, -30, y - 10, 60, 10, 5);
        fillOutlined(cr, c, 2);
        // The filling overlaps each shell by one unit so that no background shows through the
        // seams. It is painted between the two shells, so the lower one covers its bottom edge.
        cairo_rectangle(cr, -26, y - 1, 52, 5);
        fillPlain(cr, kCream);
        roundRectPath(cr, -30, y + 3, 60, 10, 5);
        fillOutlined(cr, c, 2);
    }
}

void drawMilkshake(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-24, -22, 24, -22, 18, 44, -18, 44});
    fillOutlined(cr, it.color, 2.5);
    cairo_rectangle(cr, -20, 10, 40, 8);
    fillPlain(cr, lighter(it.color, 0.4));
    // The blobs are gathered in one path and painted by the single fill after the loop, which
    // relies on circlePath adding to the current path. The straw or cherry has to follow, because
    // it stands in front of the cream.
    for (int i = -1; i <= 1; ++i) circlePath(cr, i * 13, -26, 11);
    fillOutlined(cr, kCream, 2);
    if (it.variant == 0) {
        strokeLine(cr, it.accent, 6, 6, -30, 20, -54);
    } else {
        circlePath(cr, 0, -40, 7);
        fillOutlined(cr, hex(0xD92B3A), 2);
    }
}

// [SECTION] fruit and crates

void drawPineapple(cairo_t* cr, const Item& it) {
    // The leaves fan out because their tips spread by 11 per step and their bases by only 7. The
    // middle tip is highest at y = -50 and the outer ones drop to -34. The body is drawn
    // afterwards and hides the middle leaves' bases.
    for (int i = -2; i <= 2; ++i) {
        polygonPath(cr, {i * 7.0 - 5, -16, i * 11.0, -50 + std::abs(i) * 8.0, i * 7.0 + 5, -16});
        fillOutlined(cr, kLeaf, 2);
    }
    ellipsePath(cr, 0, 14, 26, 34);
    fillOutlined(cr, it.color, 2.5);
    cairo_save(cr);
    ellipsePath(cr, 0, 14, 25, 33);
    cairo_clip(cr);
    // The lines overrun the fruit on purpose and are cut by the clip, which is one unit inside the
    // outline. Variant 0 adds the mirrored set and gets diamonds; the other variant keeps a single
    // slant.
    for (int i = -4; i <= 4; ++i) {
        strokeLine(cr, darker(it.color, 0.35), 1.5, i * 12 - 30, -20, i * 12 + 30, 48);
        if (it.variant == 0) strokeLine(cr, darker(it.color, 0.35), 1.5, i * 12 + 30, -20, i * 12 - 30, 48);
    }
    cairo_restore(cr);
}

void drawKiwi(cairo_t* cr, const Item& it) {
    ellipsePath(cr, 0, 10, 34, 30);
    fillOutlined(cr, hex(0x8A6A3A), 2.5);
    ellipsePath(cr, 0, 10, 28, 24);
    fillPlain(cr, it.color);
    ellipsePath(cr, 0, 10, 9, 7);
    fillPlain(cr, lighter(it.color, 0.6));
    // The seeds divide the full circle evenly, 30 degrees apart for 12 and 60 for 6. Their 15 by
    // 13 ring lies between the pale core (9 by 7) and the edge of the flesh (28 by 24).
    const int seeds = it.variant == 0 ? 12 : 6;
    for (int i = 0; i < seeds; ++i) {
        double a = i * 2 * M_PI / seeds;
        ellipsePath(cr, std::cos(a) * 15, 10 + std::sin(a) * 13, 2.2, 3.2);
        fillPlain(cr, hex(0x1A1A1A));
    }
}

void drawCoconut(cairo_t* cr, const Item& it) {
    // The whole nut uses fixed browns and ignores the item's colour. Only the halved one uses it,
    // for the straw, which is why info() lists bright colours for this kind.
    if (it.variant == 0) {
        circlePath(cr, 0, 8, 34);
        fillOutlined(cr, hex(0x7A4E2A), 2.5);
        for (int i = 0; i < 3; ++i) {
            circlePath(cr, -10 + i * 10, -8 + (i % 2) * 6, 4);
            fillPlain(cr, hex(0x3A2410));
        }
    } else {
        ellipsePath(cr, 0, 16, 36, 26);
        fillOutlined(cr, hex(0x7A4E2A), 2.5);
        ellipsePath(cr, 0, 8, 30, 12);
        fillOutlined(cr, kCream, 2);
        strokeLine(cr, it.color, 5, 10, 6, 24, -36);
    }
}

void drawAvocado(cairo_t* cr, const Item& it) {
    // Skin and flesh are each two curves that end where they began, so neither needs a close_path.
    // The item's colour tints the flesh alone; skin and stone are fixed.
    cairo_move_to(cr, 0, -38);
    cairo_curve_to(cr, 22, -38, 34, 40, 0, 42);
    cairo_curve_to(cr, -34, 40, -22, -38, 0, -38);
    fillOutlined(cr, hex(0x3E6E2A), 2.5);
    cairo_move_to(cr, 0, -30);
    cairo_curve_to(cr, 16, -30, 26, 34, 0, 35);
    cairo_curve_to(cr, -26, 34, -16, -30, 0, -30);
    fillPlain(cr, it.color);
    if (it.variant == 0) {
        circlePath(cr, 0, 14, 13);
        fillOutlined(cr, hex(0x8A5A2E), 2);
    }
}

void drawPeach(cairo_t* cr, const Item& it) {
    // Both lobes go into one path before the fill, so they are painted as a single shape. The
    // crease drawn afterwards marks the two halves.
    circlePath(cr, -8, 10, 28);
    circlePath(cr, 8, 10, 28);
    fillOutlined(cr, it.color, 2.5);
    strokeLine(cr, darker(it.color, 0.3), 2, 0, -14, 2, 30);
    if (it.variant == 1) {
        ellipsePath(cr, 12, -22, 12, 6);
        fillOutlined(cr, kLeaf, 2);
    }
    circlePath(cr, -14, -2, 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

void drawCrate(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -46, -6, 92, 50);
    fillOutlined(cr, hex(0xC8955A), 2.5);
    for (int i = 0; i < 2; ++i) strokeLine(cr, hex(0x8A5A2E), 2, -46, 10 + i * 16, 46, 10 + i * 16);
    // The crate's fruit, heaped above its rim.
    for (int i = 0; i < 5; ++i) {
        // The circles are 16 apart with a radius of 11, so neighbours overlap and later ones lie
        // in front. Odd ones sit 6 higher, which makes the heap uneven.
        circlePath(cr, -32 + i * 16, -8 - (i % 2) * 6, 11);
        // The condition groups as (i % 2 && variant == 1), so variant 1 gives fruits 1 and 3 the
        // accent colour, while the other variant uses one colour for all five.
        fillOutlined(cr, i % 2 && it.variant == 1 ? it.accent : it.color, 2);
    }
}

// [SECTION] the sushi bar

void drawNigiri(cairo_t* cr, const Item& it) {
    // The rice is laid down first so that the topping, which is wider by 6 on each side, drapes
    // over its upper edge.
    roundRectPath(cr, -34, 4, 68, 30, 14);
    fillOutlined(cr, kCream, 2.5);
    cairo_move_to(cr, -40, 8);
    cairo_curve_to(cr, -30, -22, 30, -22, 40, 8);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    if (it.variant == 0)
        for (int i = -1; i <= 1; ++i) strokeLine(cr, lighter(it.color, 0.5), 3, i * 14 - 6, -6, i * 14 + 4, 4);
    else {
        // The band starts at y = -12, just under the topping's crest at about -14.5, and ends at
        // 34, level with the bottom of the rice, so it seems to wrap both.
        cairo_rectangle(cr, -6, -12, 12, 46);
        fillPlain(cr, hex(0x1E2A1E));
    }
}

void drawMaki(cairo_t* cr, const Item& it) {
    const int n = it.variant == 0 ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        // Centres the row on x = 0: three rolls land at -30, 0 and 30, two at -15 and 15. The
        // divisor must stay 2.0, because integer division would turn the offset for two rolls into
        // 0 and push them to 0 and 30.
        double x = (i - (n - 1) / 2.0) * 30;
        circlePath(cr, x, 14, 16);
        fillOutlined(cr, hex(0x1E2A1E), 2);
        circlePath(cr, x, 14, 11);
        fillPlain(cr, kCream);
        circlePath(cr, x, 14, 5);
        fillPlain(cr, it.color);
    }
}

void drawRiceBowl(cairo_t* cr, const Item& it) {
    // The rice is a full ellipse from y = -20 to 12. The bowl, drawn over it with its rim at y =
    // -2, hides the lower part and leaves a mound.
    ellipsePath(cr, 0, -4, 36, 16);
    fillOutlined(cr, kCream, 2);
    cairo_move_to(cr, -40, -2);
    cairo_curve_to(cr, -36, 40, 36, 40, 40, -2);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    if (it.variant == 1) {
        strokeLine(cr, it.accent, 4, -20, -24, 36, -4);
        strokeLine(cr, it.accent, 4, -12, -28, 40, -10);
    } else {
        // The band has square ends and no clip, so it must fit the narrowing bowl. At its lower
        // edge, y = 16, the bowl is still about 32 wide on each side of the centre, against the
        // band's 30.
        cairo_rectangle(cr, -30, 10, 60, 6);
        fillPlain(cr, it.accent);
    }
}

void drawTeacup(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -22, -14, 44, 56, 10);
    fillOutlined(cr, it.color, 2.5);
    if (it.variant == 0) {
        circlePath(cr, 0, 12, 10);
        fillOutlined(cr, it.accent, 2);
    } else {
        for (int i = 0; i < 3; ++i) strokeLine(cr, it.accent, 3, -22, -2 + i * 14, 22, -2 + i * 14);
    }
    // Two wisps of steam, mirrored by s, rise from y = -22 to -50 and so stay clear of the rim at
    // -14. They are translucent, so the background tints them.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 6, -22);
        cairo_curve_to(cr, s * 14, -32, s * -2, -40, s * 6, -50);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void drawDumplings(cairo_t* cr, const Item& it) {
    // The item's colour goes to the dish; the dough is always cream. Changing this kind's palette
    // in info() therefore leaves the dumplings themselves alone.
    ellipsePath(cr, 0, 30, 46, 12);
    fillOutlined(cr, it.color, 2.5);
    const int n = it.variant == 0 ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        // Centred in the same way as the maki rolls, but with a step of 26 for shapes 36 wide, so
        // each dumpling partly covers the one to its left.
        double x = (i - (n - 1) / 2.0) * 26;
        cairo_move_to(cr, x - 18, 24);
        cairo_curve_to(cr, x - 18, -6, x + 18, -6, x + 18, 24);
        cairo_close_path(cr);
        fillOutlined(cr, kCream, 2);
        for (int k = -1; k <= 1; ++k) strokeLine(cr, darker(kCream, 0.2), 1.5, x + k * 6, 2, x + k * 5, 10);
    }
}

void drawLantern(cairo_t* cr, const Item& it) {
    strokeLine(cr, hex(0x3A2A1A), 2, 0, -50, 0, -36);
    roundRectPath(cr, -14, -38, 28, 8, 2);
    fillOutlined(cr, hex(0x3A2A1A), 2);
    ellipsePath(cr, 0, 0, 30, 32);
    fillOutlined(cr, it.color, 2.5);
    for (int i = -1; i <= 1; ++i) {
        // The ribs are not clipped, so the outer two are shortened to a half-width of 27. The
        // body's half-width at y = 11 is about 28, and a full 30 would stick out.
        ellipsePath(cr, 0, i * 11.0, 30 - std::abs(i) * 3, 2);
        fillPlain(cr, darker(it.color, 0.25));
    }
    roundRectPath(cr, -14, 30, 28, 8, 2);
    fillOutlined(cr, hex(0x3A2A1A), 2);
    if (it.variant == 1) strokeLine(cr, it.accent, 3, 0, 38, 0, 50);
}

// [SECTION] backgrounds

void drawSweetShop(cairo_t* cr, const Scene& s) {
    // colours[0] is the wall, colours[1] the counter and colours[2] the dots on its edge, the
    // order in which build() fills them. One pass paints a pair of stripes, 20 units each.
    for (double x = 0; x < kPictureWidth; x += 40) {
        cairo_rectangle(cr, x, 0, 20, s.horizon);
        fillPlain(cr, s.colours[0]);
        cairo_rectangle(cr, x + 20, 0, 20, s.horizon);
        fillPlain(cr, lighter(s.colours[0], 0.45));
    }
    // An odd layout puts the board on the left, an even one on the right. build() uses the same
    // test to shift the area for the back row of sweets, so the two should change together.
    double bx = s.layout % 2 ? 60 : 360;
    roundRectPath(cr, bx, 30, 180, 110, 10);
    fillOutlined(cr, hex(0x2E3A34), 6);
    // The writing has its own generator, seeded from the scene, so painting the same scene again
    // gives the same lines. The longest ends at bx + 160, inside the board's width of 180.
    Rng r(s.detailSeed);
    for (int i = 0; i < 4; ++i) {
        double w = r.uniform(70, 140);
        strokeLine(cr, hex(0xF2F2E6), 4, bx + 20, 55 + i * 22, bx + 20 + w, 55 + i * 22);
    }
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, s.colours[1]);
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, 24);
    fillOutlined(cr, darker(s.colours[1], 0.15), 2);
    for (double x = 20; x < kPictureWidth; x += 60) {
        circlePath(cr, x, s.horizon + 12, 5);
        fillPlain(cr, s.colours[2]);
    }
}

void drawMarket(cairo_t* cr, const Scene& s) {
    verticalGradient(cr, 0, 0, kPictureWidth, s.horizon, s.colours[0], lighter(s.colours[0], 0.5));
    // The awning: stripes with a scalloped edge.
    for (double x = 0; x < kPictureWidth; x += 60) {
        // Each pass covers 60 units, one coloured and one white stripe. The circles are centred on
        // the stripes' lower edge with half a stripe as radius, so their upper halves merge with
        // the stripe and only the lower halves show as scallops.
        cairo_rectangle(cr, x, 0, 30, 70);
        fillPlain(cr, s.colours[2]);
        cairo_rectangle(cr, x + 30, 0, 30, 70);
        fillPlain(cr, hex(0xFAFAF0));
        circlePath(cr, x + 15, 70, 15);
        fillPlain(cr, s.colours[2]);
        circlePath(cr, x + 45, 70, 15);
        fillPlain(cr, hex(0xFAFAF0));
    }
    // The posts start at the awning's edge, y = 70, and come after the scallops, so they are
    // painted over them where they meet.
    for (double x : {20.0, 570.0}) {
        cairo_rectangle(cr, x, 70, 12, s.horizon - 70);
        fillOutlined(cr, hex(0x8A5A2E), 2);
    }
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, s.colours[1]);
    for (double y = s.horizon + 30; y < kPictureHeight; y += 34)
        strokeLine(cr, darker(s.colours[1], 0.18), 2, 0, y, kPictureWidth, y);
}

void drawSushiBar(cairo_t* cr, const Scene& s) {
    cairo_rectangle(cr, 0, 0, kPictureWidth, s.horizon);
    fillPlain(cr, s.colours[0]);
    for (double x = 0; x < kPictureWidth; x += 100) strokeLine(cr, darker(s.colours[0], 0.2), 4, x, 0, x, s.horizon);
    strokeLine(cr, darker(s.colours[0], 0.2), 4, 0, s.horizon * 0.5, kPictureWidth, s.horizon * 0.5);
    // The curtain over the kitchen door, in three panels.
    double cx = s.layout % 2 ? 120 : 330;
    // Panels 48 wide at a step of 52 leave gaps of 4. The whole curtain is 2 * 52 + 48 = 152 wide,
    // which is why the round emblem is centred at cx + 76.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, cx + i * 52, 0, 48, 110);
        fillOutlined(cr, s.colours[2], 2);
    }
    circlePath(cr, cx + 76, 60, 16);
    fillPlain(cr, hex(0xFAFAF0));
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, s.colours[1]);
    // Wood grain with a random start and length per line, taken from the scene's own detail seed
    // so that repainting does not change it. Each line drops 2 units along its length, which keeps
    // the grain from looking ruled.
    Rng r(s.detailSeed);
    for (double y = s.horizon + 12; y < kPictureHeight; y += 22) {
        double x0 = r.uniform(0, 200);
        strokeLine(cr, darker(s.colours[1], 0.12), 2, x0, y, x0 + r.uniform(150, 400), y + 2);
    }
}

// [SECTION] scene building

class FoodTreats : public ThemeBase {
public:
    // The second list holds the backgrounds in style order: 0 sweet shop, 1 market, 2 sushi bar.
    // build() branches on the same numbers, and each background expects the horizon and three
    // colours set there.
    FoodTreats()
        : ThemeBase({drawCone, drawSundae, drawLollipop, drawCandy, drawMacarons, drawMilkshake, drawPineapple,
                     drawKiwi, drawCoconut, drawAvocado, drawPeach, drawCrate, drawNigiri, drawMaki, drawRiceBowl,
                     drawTeacup, drawDumplings, drawLantern},
                    {drawSweetShop, drawMarket, drawSushiBar}) {}

    const char* name() const override { return "food"; }

    // The leading 2 agrees with the two looks that each draw function selects through variant.
    // What the palette tints depends on that function: the flesh of an avocado, the fruit in a
    // crate, the dish under dumplings. A value outside the listed kinds gets an empty KindInfo.
    KindInfo info(int kind) const override {
        switch (kind) {
            case Cone: return {2, true, kSweet};
            case Sundae: return {2, false, kSweet};
            case Lollipop: return {2, true, kSweet};
            case Candy: return {2, true, kSweet};
            case Macarons: return {2, false, kSweet};
            case Milkshake: return {2, true, kSweet};
            case Pineapple: return {2, true, {hex(0xE8B83A), hex(0xC8943A), hex(0xE0D05A)}};
            case Kiwi: return {2, false, {hex(0x8CC63F), hex(0xE8D84A), hex(0x6AAE3A)}};
            case Coconut: return {2, true, {hex(0x3FA9D9), hex(0xE05A7A), hex(0xF2C53D)}};
            case Avocado: return {2, true, {hex(0xD8E88A), hex(0xB8D86A)}};
            case Peach: return {2, true, {hex(0xF5A86B), hex(0xF58F7A), hex(0xF2C56A), hex(0xD95A5A)}};
            case Crate: return {2, false, {hex(0xD94B4B), hex(0xF28C28), hex(0x8CC63F), hex(0x8E5BC9), hex(0xF2C53D)}};
            case Nigiri: return {2, true, {hex(0xF58F6A), hex(0xE84A4A), hex(0xF2D45A), hex(0xF0F0E8)}};
            case Maki: return {2, false, {hex(0xE84A4A), hex(0xF28C28), hex(0x8CC63F), hex(0xF2D45A)}};
            case RiceBowl: return {2, true, kBowls};
            case Teacup: return {2, false, {hex(0x6A8E5A), hex(0x3F6FA9), hex(0xC8643A), hex(0xE8E0D0)}};
            case Dumplings: return {2, false, {hex(0xC8955A), hex(0x3F6FA9), hex(0xD94B4B), hex(0x3E8E5E)}};
            case Lantern: return {2, false, {hex(0xD92B2B), hex(0xF2A83D), hex(0xF5F0E0)}};
            default: return {};
        }
    }

    // All random choices here come from one generator in sequence, so adding, removing or moving a
    // draw changes everything chosen after it for the same seed. startScene must come first, since
    // the branches below read s.layout. Any style other than 0 or 1 builds the sushi bar.
    Scene build(unsigned seed, int style) const override {
        Rng r(seed);
        Scene s = startScene(r, style, false);
        Placer placer;
        std::vector<Item> back, front;
        if (style == 0) {
            s.horizon = r.uniform(200, 230);
            s.colours = {r.pick(kSweet), r.pick(std::vector<Rgb>{hex(0xF5EBDD), hex(0xE8D8F0), hex(0xD8F0E8)}),
                         r.pick(kSweet)};
            // The area follows the board: x runs from 250 to 560 for an even layout, around the
            // board at 360 to 540, and from 20 to 330 for an odd one, around 60 to 240.
            scatter(r, placer, {250 - (s.layout % 2) * 230.0, 20, 560 - (s.layout % 2) * 230.0, s.horizon - 20},
                    {Lollipop, Candy, Cone}, 2, 80, 1, back, false);
            scatter(r, placer, {10, s.horizon + 20, 590, 535},
                    {Cone, Cone, Sundae, Lollipop, Candy, Macarons, Milkshake, Sundae, Candy, Macarons}, 15, 92, 5,
                    front, true);
        } else if (style == 1) {
            s.horizon = r.uniform(230, 260);
            s.colours = {r.pick(std::vector<Rgb>{hex(0x8ECDF2), hex(0xF5C89A), hex(0xBFE0F5)}),
                         r.pick(std::vector<Rgb>{hex(0xC8955A), hex(0xA8703E), hex(0xD9B07A)}),
                         r.pick(std::vector<Rgb>{hex(0xD94B4B), hex(0x3E8E5E), hex(0x3F7FD9), hex(0xF28C28)})};
            // The crates are placed directly, without the placer, at x = 110, 300 and 490. With a
            // jitter of 20 either way, neighbouring centres stay at least 150 apart.
            for (int i = 0; i < 3; ++i) {
                Item crate = make(r, Crate, 110 + i * 190 + r.uniform(-20, 20), s.horizon - 30, r.uniform(95, 110));
                crate.fixed = true;
                back.push_back(crate);
            }
            scatter(r, placer, {10, s.horizon + 25, 590, 535},
                    {Pineapple, Kiwi, Coconut, Avocado, Peach, Pineapple, Kiwi, Peach, Coconut, Avocado}, 15, 92, 5,
                    front, true);
        } else {
            s.horizon = r.uniform(250, 275);
            s.colours = {r.pick(std::vector<Rgb>{hex(0xE8D8B8), hex(0xD8C8A8), hex(0xF0E4CC)}),
                         r.pick(std::vector<Rgb>{hex(0xB8824A), hex(0xC8955A), hex(0x9A6A3A)}),
                         r.pick(std::vector<Rgb>{hex(0x2F4F8F), hex(0x8E2B2B), hex(0x3E6E4E)})};
            // The parity test is the reverse of the curtain's in drawSushiBar, which keeps the
            // lanterns off it. An odd layout hangs them around x = 420, 480 and 540 with the
            // curtain at 120 to 272; an even one uses 40, 100 and 160 with the curtain at 330 to
            // 482.
            const double lx = s.layout % 2 ? 420 : 40;
            for (int i = 0; i < 3; ++i)
                back.push_back(make(r, Lantern, lx + i * 60 + r.uniform(-6, 6), 150 + (i % 2) * 20, r.uniform(70, 84)));
            scatter(r, placer, {10, s.horizon + 20, 590, 535},
                    {Nigiri, Nigiri, Maki, RiceBowl, Teacup, Dumplings, Maki, Teacup, Nigiri, RiceBowl}, 14, 104, 5,
                    front, true);
        }
        // Until this call the objects exist only in the two local lists, so it has to follow every
        // branch's placement.
        addInDepthOrder(s, back, front);
        return s;
    }

private:
    void paint(Rng& r, Item& it, const KindInfo& ki) const override { paintPlainOr(r, it, ki, kCream, kSweet); }
};

}  // namespace

const Theme& foodTreatsTheme() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The language guarantees a single construction even if several threads make that
    // first call.
    static FoodTreats theme;
    return theme;
}

}  // namespace lvl
