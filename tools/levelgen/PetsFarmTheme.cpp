// SPDX-License-Identifier: MIT
// Pets, the later settings: a farmyard, a pond and a pet shop, with their own animals and
// things (hens, chicks, pigs, cows, frogs, ducks, lily pads, hamsters, parrots, sacks ...).
//
// [SECTION] kinds and palettes
// [SECTION] the farmyard
// [SECTION] the pond
// [SECTION] the pet shop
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
    // Keep this order in step with the draw functions listed in PetsFarm's constructor, position
    // for position: Hen is 0 and drawHen comes first, Wheel is 15 and drawWheel comes last. A new
    // kind needs an entry in both places and a case in info. The numbers mean something within
    // this theme alone, since PetsTheme.cpp has its own Kind in which 0 is Cat.
    Hen,
    Chick,
    Pig,
    Cow,
    HayBale,
    Trough,
    Frog,
    Duck,
    LilyPad,
    Dragonfly,
    Reeds,
    Hamster,
    Parrot,
    Sack,
    ShopCage,
    Wheel,
    KindCount
};

// The palettes call hex while static objects are being set up, so info and build must not run from
// a static initialiser in another file, where this vector could still be empty.
const std::vector<Rgb> kBright = {hex(0xD94B4B), hex(0x3F7FD9), hex(0x4BA86B), hex(0xF2C53D),
                                  hex(0x8E5BC9), hex(0xF28C28), hex(0x2FB5B5)};
const Rgb kWhite = hex(0xFAFAF5);
const Rgb kDark = hex(0x2A2A2A);
const Rgb kBeak = hex(0xF2A02B);

// The highlight sits up and to the left by 0.3 r on both axes, about 0.42 r away, and has radius
// 0.35 r, so it reaches about 0.77 r and stays inside the dark disc at any size.
void eye(cairo_t* cr, double x, double y, double r) {
    circlePath(cr, x, y, r);
    fillPlain(cr, kDark);
    circlePath(cr, x - r * 0.3, y - r * 0.3, r * 0.35);
    fillPlain(cr, kWhite);
}

// [SECTION] the farmyard

void drawHen(cairo_t* cr, const Item& it) {
    // The legs come first so that the body hides their upper ends: they start at y 26, while the
    // body's lower edge near x 8 is at about y 28.
    for (int x : {-8, 8}) strokeLine(cr, kBeak, 3, x, 26, x, 44);
    ellipsePath(cr, -4, 8, 30, 22);
    fillOutlined(cr, it.color, 2.5);
    polygonPath(cr, {-30, 0, -46, -18, -40, 10});
    fillOutlined(cr, it.color, 2);
    circlePath(cr, 20, -16, 14);
    fillOutlined(cr, it.color, 2.5);
    // Variant 0 gets a comb of three bumps at x 14, 20 and 26, the middle one 2 lower; the other
    // variant keeps just the first bump.
    for (int i = 0; i < (it.variant == 0 ? 3 : 1); ++i) {
        circlePath(cr, 14 + i * 6, -32 + (i % 2) * 2, 5);
        fillPlain(cr, hex(0xD92B2B));
    }
    polygonPath(cr, {32, -18, 42, -14, 32, -10});
    fillPlain(cr, kBeak);
    eye(cr, 24, -19, 2.5);
}

void drawChick(cairo_t* cr, const Item& it) {
    for (int x : {-6, 6}) strokeLine(cr, kBeak, 3, x, 28, x, 42);
    circlePath(cr, 0, 12, 22);
    fillOutlined(cr, it.color, 2.5);
    circlePath(cr, 6, -14, 14);
    fillOutlined(cr, it.color, 2.5);
    polygonPath(cr, {18, -14, 28, -11, 18, -8});
    fillPlain(cr, kBeak);
    eye(cr, 10, -17, 2.5);
    if (it.variant == 1) {
        // With y pointing down, the arc from pi to 2 pi runs over the top, and closing it gives a
        // flat lower edge at y -24. cairo_arc would draw a line from any current point, so this
        // counts on eye having used up its path.
        cairo_arc(cr, 2, -24, 12, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, kWhite, 2);
    }
}

void drawPig(cairo_t* cr, const Item& it) {
    // Legs in a slightly darker shade of the body go down before the body ellipse, which covers
    // their tops from y 14.
    for (int x : {-24, -10, 12, 26}) strokeLine(cr, darker(it.color, 0.15), 8, x, 14, x, 42);
    ellipsePath(cr, 0, 8, 38, 24);
    fillOutlined(cr, it.color, 2.5);
    circlePath(cr, 34, -4, 16);
    fillOutlined(cr, it.color, 2.5);
    ellipsePath(cr, 46, 0, 7, 9);
    fillOutlined(cr, darker(it.color, 0.1), 2);
    polygonPath(cr, {26, -16, 32, -30, 38, -18});
    fillOutlined(cr, it.color, 2);
    eye(cr, 36, -8, 2.5);
    if (it.variant == 1) {
        ellipsePath(cr, -8, 2, 12, 9);
        fillPlain(cr, hex(0x6A4A3A));
    }
    // The tail is an open curve, so it is stroked directly rather than passed to fillOutlined. It
    // starts at x -38, the left end of the body ellipse.
    cairo_move_to(cr, -38, 2);
    cairo_curve_to(cr, -50, -6, -40, -16, -46, -20);
    setRgb(cr, darker(it.color, 0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawCow(cairo_t* cr, const Item& it) {
    for (int x : {-30, -16, 16, 30}) strokeLine(cr, kDark, 7, x, 14, x, 44);
    roundRectPath(cr, -42, -14, 84, 38, 14);
    fillOutlined(cr, kWhite, 2.5);
    // A Cairo clip can only shrink until the state is restored, so the save and restore pair keeps
    // it off the head and horns. At the present sizes both patches already lie within the body;
    // the clip matters once one is moved or enlarged. Its rectangle must stay equal to the body's.
    cairo_save(cr);
    roundRectPath(cr, -42, -14, 84, 38, 14);
    cairo_clip(cr);
    ellipsePath(cr, -16, -2, 14, 10);
    if (it.variant == 0) ellipsePath(cr, 18, 12, 12, 9);
    // The item colour goes on the patches alone, because the hide is painted white whatever the
    // palette gives.
    fillPlain(cr, it.color);
    cairo_restore(cr);
    roundRectPath(cr, 34, -34, 26, 32, 10);
    fillOutlined(cr, kWhite, 2.5);
    roundRectPath(cr, 36, -12, 22, 12, 5);
    fillOutlined(cr, hex(0xF2B8B8), 2);
    // The horns spread outwards: s = 0 runs from x 38 to 34, and s = 1 from 56 to 60.
    for (int s = 0; s < 2; ++s) strokeLine(cr, hex(0xD9C8A0), 4, 38 + s * 18, -34, 34 + s * 26, -44);
    eye(cr, 42, -24, 2.5);
    eye(cr, 52, -24, 2.5);
}

void drawHayBale(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -44, -14, 88, 56, 10);
    fillOutlined(cr, it.color, 2.5);
    for (int i = 0; i < 6; ++i) strokeLine(cr, darker(it.color, 0.2), 1.5, -36 + i * 14, -8, -40 + i * 14, 36);
    const int bands = it.variant == 0 ? 2 : 1;
    for (int i = 0; i < bands; ++i) {
        // Two bands start at x -22 and 18, a single one at -2. They are drawn after the straw
        // lines so that they lie over them.
        double x = bands == 2 ? (i ? 18 : -22) : -2;
        cairo_rectangle(cr, x, -14, 6, 56);
        fillPlain(cr, hex(0xC8643A));
    }
}

void drawTrough(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-46, 0, 46, 0, 36, 34, -36, 34});
    fillOutlined(cr, it.color, 2.5);
    // The strip must fit between the sloping sides. At its lower edge, y 8, the sides have come in
    // from 46 to about 43.6, so a half width of 42 still fits.
    cairo_rectangle(cr, -42, 0, 84, 8);
    fillPlain(cr, it.variant == 0 ? hex(0x5AB8E8) : hex(0xD9B870));
    for (int x : {-32, 32}) strokeLine(cr, darker(it.color, 0.3), 5, x, 34, x, 44);
}

// [SECTION] the pond

void drawFrog(cairo_t* cr, const Item& it) {
    ellipsePath(cr, 0, 18, 32, 22);
    fillOutlined(cr, it.color, 2.5);
    // The two passes mirror the eye bumps and feet through s = -1 and 1. The bumps follow the body
    // because they overlap its top edge at y -4.
    for (int s = -1; s <= 1; s += 2) {
        circlePath(cr, s * 14, -6, 11);
        fillOutlined(cr, it.color, 2.5);
        eye(cr, s * 14, -6, 5);
        ellipsePath(cr, s * 28, 38, 12, 6);
        fillOutlined(cr, it.color, 2);
    }
    cairo_move_to(cr, -12, 20);
    cairo_curve_to(cr, -4, 28, 4, 28, 12, 20);
    setRgb(cr, darker(it.color, 0.45));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    if (it.variant == 1)
        for (int i = 0; i < 3; ++i) {
            circlePath(cr, -12 + i * 12, 32, 3.5);
            fillPlain(cr, darker(it.color, 0.25));
        }
}

void drawDuck(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -40, 10);
    cairo_curve_to(cr, -40, 44, 36, 44, 36, 14);
    cairo_line_to(cr, 8, 10);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    circlePath(cr, 20, -12, 15);
    // Variant 0 has a head in the body colour; the other variant has a green head whatever colour
    // was chosen.
    fillOutlined(cr, it.variant == 0 ? it.color : hex(0x2E7A4A), 2.5);
    polygonPath(cr, {32, -14, 48, -8, 32, -4});
    fillPlain(cr, kBeak);
    eye(cr, 24, -16, 2.5);
    cairo_move_to(cr, -20, 20);
    cairo_curve_to(cr, -8, 12, 6, 16, 12, 24);
    setRgb(cr, darker(it.color, 0.3));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawLilyPad(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, 0, 20);
    // The arc sweeps 1.84 pi and leaves a notch of 0.16 pi, about 29 degrees, centred straight up.
    // Starting the path at the centre makes the notch a wedge; without that point the gap would be
    // closed by a short chord.
    cairo_arc(cr, 0, 20, 40, -M_PI * 0.42, M_PI * 1.42);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    if (it.variant == 1) {
        for (int i = 0; i < 6; ++i) {
            // Six petals stand 60 degrees apart, 9 units from the flower's centre. They are filled
            // one by one so that each keeps its own outline, and the yellow middle then covers
            // where they meet.
            double a = i * M_PI / 3;
            ellipsePath(cr, std::cos(a) * 9, 12 + std::sin(a) * 9, 8, 8);
            fillOutlined(cr, hex(0xF5B8D0), 1.5);
        }
        circlePath(cr, 0, 12, 5);
        fillPlain(cr, hex(0xF2C53D));
    }
}

void drawDragonfly(cairo_t* cr, const Item& it) {
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 2; ++k) {
            // The inner ends of the wings meet at x 0, where the body, drawn later from x -4 to 4,
            // hides the join.
            ellipsePath(cr, s * 20, -8 + k * 14, 20, 7);
            setRgb(cr, lighter(it.color, 0.6), 0.8);
            // The path is preserved so that the same ellipse can be stroked. fillOutlined is not
            // used here because it has no alpha parameter, and the wings are filled at 0.8.
            cairo_fill_preserve(cr);
            setRgb(cr, darker(it.color, 0.3));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    roundRectPath(cr, -4, -14, 8, it.variant == 0 ? 56 : 40, 4);
    fillOutlined(cr, it.color, 2);
    circlePath(cr, 0, -16, 7);
    fillOutlined(cr, it.color, 2);
}

void drawReeds(cairo_t* cr, const Item& it) {
    const int n = it.variant == 0 ? 4 : 3;
    for (int i = 0; i < n; ++i) {
        double x = -24 + i * 16;
        // Even stalks lean left by 4 and end at y -20; odd ones lean right by 4 and end at y -10.
        // The head below repeats the same expressions, so change both together: for i = 1 the tip
        // is (-4, -10) and the head spans x -9 to 1 and y -24 to 2, around that tip.
        strokeLine(cr, it.color, 4, x, 46, x + (i % 2 ? 4 : -4), -20 + (i % 2) * 10);
        roundRectPath(cr, x + (i % 2 ? 4 : -4) - 5, -34 + (i % 2) * 10, 10, 26, 5);
        fillOutlined(cr, hex(0x8A5A2E), 2);
    }
}

// [SECTION] the pet shop

void drawHamster(cairo_t* cr, const Item& it) {
    ellipsePath(cr, 0, 16, 34, 26);
    fillOutlined(cr, it.color, 2.5);
    ellipsePath(cr, 6, 22, 18, 14);
    fillPlain(cr, lighter(it.color, 0.55));
    for (int s = -1; s <= 1; s += 2) {
        circlePath(cr, s * 16, -8, 8);
        fillOutlined(cr, it.color, 2);
    }
    // The eyes at x -8 and 12 are centred on x 2, as is the nose, so the face is turned a little
    // to the right; move the three together.
    eye(cr, -8, 6, 3);
    eye(cr, 12, 6, 3);
    circlePath(cr, 2, 14, 3);
    fillPlain(cr, hex(0xE07A8A));
    if (it.variant == 1) {
        ellipsePath(cr, 26, 30, 10, 8);
        fillOutlined(cr, hex(0xF2C53D), 2);
    }
}

void drawParrot(cairo_t* cr, const Item& it) {
    // The perch is drawn first so that the tail, which runs from y 20 to 48, passes in front of it
    // at y 36.
    strokeLine(cr, hex(0x8A5A2E), 5, -34, 36, 34, 36);
    polygonPath(cr, {-8, 20, 8, 20, 4, 48, -4, 48});
    fillOutlined(cr, it.accent, 2);
    ellipsePath(cr, 0, 4, 18, 28);
    fillOutlined(cr, it.color, 2.5);
    circlePath(cr, 2, -26, 14);
    fillOutlined(cr, it.color, 2.5);
    cairo_move_to(cr, 12, -30);
    cairo_curve_to(cr, 26, -30, 26, -14, 16, -16);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0x3A3A3A), 2);
    eye(cr, 6, -30, 3);
    if (it.variant == 1) {
        ellipsePath(cr, -10, 6, 8, 18);
        fillOutlined(cr, it.accent, 2);
    }
}

void drawSack(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -30, -20);
    cairo_curve_to(cr, -44, 10, -40, 44, 0, 44);
    cairo_curve_to(cr, 40, 44, 44, 10, 30, -20);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    polygonPath(cr, {-24, -20, -14, -34, 0, -26, 14, -34, 24, -20});
    fillOutlined(cr, it.color, 2);
    if (it.variant == 0) {
        circlePath(cr, 0, 12, 13);
        fillOutlined(cr, it.accent, 2);
    } else {
        roundRectPath(cr, -18, 4, 36, 18, 4);
        fillOutlined(cr, it.accent, 2);
    }
}

void drawShopCage(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -44, -30, 88, 74, 6);
    // The back of the cage is filled at alpha 0.15, which leaves whatever was painted behind it
    // visible.
    setRgb(cr, it.color, 0.15);
    cairo_fill(cr);
    cairo_rectangle(cr, -46, 36, 92, 10);
    fillOutlined(cr, it.color, 2);
    const int bars = it.variant == 0 ? 7 : 5;
    for (int i = 0; i < bars; ++i) {
        // Bars are spread evenly from x -40 to 40 with both ends included: seven are about 13.3
        // apart, five are 20 apart. The 80.0 keeps the division in floating point, and the bar
        // count must stay above one.
        double x = -40 + i * 80.0 / (bars - 1);
        strokeLine(cr, it.color, 3, x, -30, x, 36);
    }
    strokeLine(cr, it.color, 4, -44, -30, 44, -30);
}

void drawWheel(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-6, 0, 6, 0, 24, 46, -24, 46});
    fillOutlined(cr, hex(0x9A9AA8), 2);
    circlePath(cr, 0, 0, 34);
    fillOutlined(cr, it.color, 3);
    // The lighter disc of radius 26 over the one of radius 34 leaves a rim 8 wide. The spokes use
    // the same 26, so they end where the rim begins.
    circlePath(cr, 0, 0, 26);
    fillPlain(cr, lighter(it.color, 0.6));
    const int spokes = it.variant == 0 ? 8 : 4;
    for (int i = 0; i < spokes; ++i) {
        double a = i * 2 * M_PI / spokes;
        strokeLine(cr, it.color, 3, 0, 0, std::cos(a) * 26, std::sin(a) * 26);
    }
}

// [SECTION] backgrounds

void drawFarmyard(cairo_t* cr, const Scene& s) {
    // Scenery is painted from back to front, so later shapes hide earlier ones. The colours are
    // read by position as set in build for style 0: sky, ground, barn.
    verticalGradient(cr, 0, 0, kPictureWidth, s.horizon, s.colours[0], lighter(s.colours[0], 0.6));
    // The barn behind the fence: red with a white cross on its door.
    const double bx = s.layout % 2 ? 40 : 380;
    cairo_rectangle(cr, bx, s.horizon - 130, 180, 130);
    fillOutlined(cr, s.colours[2], 2.5);
    // The roof overhangs the 180 wide barn by 12 on both sides, with its peak over the middle at
    // bx + 90, and overlaps the wall by 2 so that no seam shows.
    polygonPath(cr, {bx - 12, s.horizon - 128, bx + 90, s.horizon - 190, bx + 192, s.horizon - 128});
    fillOutlined(cr, darker(s.colours[2], 0.25), 2.5);
    cairo_rectangle(cr, bx + 55, s.horizon - 80, 70, 80);
    fillOutlined(cr, kWhite, 2);
    strokeLine(cr, s.colours[2], 5, bx + 58, s.horizon - 77, bx + 122, s.horizon - 3);
    strokeLine(cr, s.colours[2], 5, bx + 122, s.horizon - 77, bx + 58, s.horizon - 3);
    for (double x = 0; x < kPictureWidth; x += 60) {
        cairo_rectangle(cr, x + 4, s.horizon - 40, 10, 46);
        fillOutlined(cr, hex(0xE8D8B8), 2);
    }
    for (int i = 0; i < 2; ++i) {
        cairo_rectangle(cr, 0, s.horizon - 32 + i * 18, kPictureWidth, 7);
        fillOutlined(cr, hex(0xE8D8B8), 2);
    }
    cairo_rectangle(cr, 0, s.horizon + 6, kPictureWidth, kPictureHeight - s.horizon - 6);
    fillPlain(cr, s.colours[1]);
    // A local generator seeded from the scene gives the same tufts whenever this scene is drawn,
    // without touching the generator that build used.
    Rng r(s.detailSeed);
    for (int i = 0; i < 50; ++i) {
        double x = r.uniform(0, kPictureWidth), y = r.uniform(s.horizon + 15, kPictureHeight);
        strokeLine(cr, darker(s.colours[1], 0.15), 2, x, y, x + 4, y - 6);
    }
}

void drawPond(cairo_t* cr, const Scene& s) {
    verticalGradient(cr, 0, 0, kPictureWidth, s.horizon, s.colours[0], lighter(s.colours[0], 0.55));
    Rng r(s.detailSeed);
    for (int i = 0; i < 5; ++i) {
        double x = r.uniform(0, kPictureWidth);
        // These bushes are full circles centred just above the horizon; the grass rectangle that
        // follows hides their lower parts.
        circlePath(cr, x, s.horizon - 10, r.uniform(40, 70));
        fillPlain(cr, darker(s.colours[2], 0.1));
    }
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, s.colours[2]);
    // The pond is sized from the depth of the ground: centred at 55 percent with a half height of
    // 42 percent, it covers 13 to 97 percent and so stays on the grass wherever the horizon falls.
    ellipsePath(cr, 300, s.horizon + (kPictureHeight - s.horizon) * 0.55, 290, (kPictureHeight - s.horizon) * 0.42);
    fillOutlined(cr, s.colours[1], 3);
    for (int i = 0; i < 8; ++i) {
        double x = r.uniform(80, 520), y = r.uniform(s.horizon + 60, kPictureHeight - 50);
        ellipsePath(cr, x, y, r.uniform(20, 40), 3);
        fillPlain(cr, lighter(s.colours[1], 0.3));
    }
}

void drawPetShop(cairo_t* cr, const Scene& s) {
    cairo_rectangle(cr, 0, 0, kPictureWidth, s.horizon);
    fillPlain(cr, s.colours[0]);
    // Alternate rows of dots are shifted by half the spacing of 40: the row at y 20 starts at x 0,
    // the row at y 60 at x 20.
    for (double y = 20; y < s.horizon; y += 40)
        for (double x = (int(y / 40) % 2) * 20; x < kPictureWidth; x += 40) {
            circlePath(cr, x, y, 5);
            fillPlain(cr, darker(s.colours[0], 0.08));
        }
    // A shelf across the wall; the cages stand on it.
    cairo_rectangle(cr, 0, 170, kPictureWidth, 14);
    // The shelf height of 170 here and the cage height of 128 in build are separate constants, so
    // move them together.
    fillOutlined(cr, hex(0xA8703E), 2);
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, s.colours[1]);
    for (double x = 0; x < kPictureWidth; x += 60)
        for (double y = s.horizon; y < kPictureHeight; y += 60)
            if (int(x / 60 + (y - s.horizon) / 60) % 2 == 0) {
                // Tiles whose column plus row is even get the darker shade. Rows count from the
                // horizon, so the first row of floor is row 0.
                cairo_rectangle(cr, x, y, 60, 60);
                fillPlain(cr, darker(s.colours[1], 0.08));
            }
}

// [SECTION] scene building

class PetsFarm : public ThemeBase {
public:
    // Both lists are positional. The first follows Kind; the second follows the style numbers that
    // build tests, with 0 for the farmyard, 1 for the pond and the last for the shop.
    PetsFarm()
        : ThemeBase({drawHen, drawChick, drawPig, drawCow, drawHayBale, drawTrough, drawFrog, drawDuck, drawLilyPad,
                     drawDragonfly, drawReeds, drawHamster, drawParrot, drawSack, drawShopCage, drawWheel},
                    {drawFarmyard, drawPond, drawPetShop}) {}

    // Pets::name returns the same string, so a name alone does not tell the two themes apart.
    const char* name() const override { return "pets"; }

    // The first value equals the number of looks that the kind's draw function tells apart through
    // it.variant, so raise it together with a new branch there. An unlisted kind gets an empty
    // KindInfo.
    KindInfo info(int kind) const override {
        switch (kind) {
            case Hen: return {2, true, {hex(0xFAFAF5), hex(0xC8743A), hex(0x3A3A3A)}};
            case Chick: return {2, true, {hex(0xF7DC4A), hex(0xF2A83D), hex(0xFAFAF5)}};
            case Pig: return {2, true, {hex(0xF5B8C0), hex(0xC8A08A), hex(0x5A4A4A)}};
            case Cow: return {2, true, {hex(0x2A2A2A), hex(0x8A5A3A), hex(0xD9A766)}};
            case HayBale: return {2, false, {hex(0xE8C85A), hex(0xC8A04A), hex(0xA8C85A)}};
            case Trough: return {2, true, {hex(0xA8703E), hex(0x8A8A9A), hex(0x3F7FD9)}};
            case Frog: return {2, true, {hex(0x5AB84A), hex(0x2E7A4A), hex(0xA8D84A), hex(0x3FA9D9)}};
            case Duck: return {2, true, {hex(0xFAFAF5), hex(0xF7DC4A), hex(0xA87A4A)}};
            case LilyPad: return {2, true, {hex(0x3E9E4E), hex(0x8CC63F), hex(0x2E6A3A)}};
            case Dragonfly: return {2, true, kBright};
            case Reeds: return {2, true, {hex(0x4E8E3E), hex(0x8AA83A), hex(0x2E5A3A)}};
            case Hamster: return {2, true, {hex(0xE8A86A), hex(0xFAF0E0), hex(0x8A6A5A), hex(0xC8C0B0)}};
            case Parrot: return {2, true, {hex(0x4BA86B), hex(0xD94B4B), hex(0x3F7FD9), hex(0xF2C53D)}};
            case Sack: return {2, false, {hex(0xD9C08A), hex(0x8AA8C8), hex(0xC8A0C8)}};
            case ShopCage: return {2, false, {hex(0x5A5A6A), hex(0xC8A03A), hex(0x3F7FD9)}};
            case Wheel: return {2, true, kBright};
            default: return {};
        }
    }

    // The choices below come from one generator in a fixed sequence, so adding, removing or moving
    // a random call changes what existing seeds produce from that point on. The horizon is set
    // before the items because their regions are measured from it.
    Scene build(unsigned seed, int style) const override {
        Rng r(seed);
        Scene s = startScene(r, style, true);
        Placer placer;
        std::vector<Item> back, front;
        if (style == 0) {
            s.horizon = r.uniform(220, 250);
            // A braced list is evaluated from left to right, so these picks use the generator in a
            // defined order. Their positions are those that drawFarmyard reads.
            s.colours = {r.pick(std::vector<Rgb>{hex(0x8ECDF2), hex(0xA8D8F5), hex(0xF5C89A)}),
                         r.pick(std::vector<Rgb>{hex(0x8FCB5F), hex(0x7CC05A), hex(0xB8C86A)}),
                         r.pick(std::vector<Rgb>{hex(0xC83A2E), hex(0xA8322A), hex(0x3F7FD9)})};
            scatter(r, placer, {10, s.horizon - 10, 590, 535},
                    {Hen, Chick, Pig, Cow, HayBale, Trough, Hen, Chick, Pig, Chick}, 14, 92, 5, front, true);
        } else if (style == 1) {
            s.horizon = r.uniform(170, 200);
            s.colours = {r.pick(std::vector<Rgb>{hex(0x8ECDF2), hex(0xBFE0F5), hex(0xF5D0A8)}),
                         r.pick(std::vector<Rgb>{hex(0x4AA8C8), hex(0x3A98B8), hex(0x5AB8B0)}),
                         r.pick(std::vector<Rgb>{hex(0x7CC05A), hex(0x8FCB5F), hex(0x6BAF4E)})};
            // Dragonflies over the water go to back, in a region that ends 20 above the horizon.
            // Both scatter calls share one placer.
            scatter(r, placer, {10, 20, 590, s.horizon - 20}, {Dragonfly}, 3, 70, 1, back, false);
            scatter(r, placer, {10, s.horizon + 10, 590, 535},
                    {Frog, Duck, LilyPad, Reeds, Frog, Duck, LilyPad, Dragonfly, Frog}, 14, 92, 5, front, false);
        } else {
            s.horizon = r.uniform(290, 310);
            // The shop sets just a wall and a floor colour, so drawPetShop must not read a third.
            s.colours = {r.pick(std::vector<Rgb>{hex(0xF5E6C8), hex(0xD8ECE0), hex(0xE0E0F5), hex(0xF5D8D8)}),
                         r.pick(std::vector<Rgb>{hex(0xE8DCC8), hex(0xC8D0D8), hex(0xD8C8B0)})};
            double x = 60;
            // Cages start at x 60 and step by 120 to 150, which gives four at the widest spacing
            // (60, 210, 360, 510) and at most five. They bypass the placer, whose region starts
            // well below the shelf.
            while (x < 560) {
                Item cage = make(r, ShopCage, x, 128, r.uniform(80, 92));
                cage.shadow = true;
                back.push_back(cage);
                // The pet is smaller than its cage, 55 to 62 against 80 to 92. It follows the cage
                // in the list and lies 2 further down, so it comes second whether ordered by list
                // or by height.
                Item pet = make(r, r.chance(0.5) ? Parrot : Hamster, x, 130, r.uniform(55, 62));
                back.push_back(pet);
                x += r.uniform(120, 150);
            }
            scatter(r, placer, {10, s.horizon - 40, 590, 535},
                    {Hamster, Parrot, Sack, Wheel, Hamster, Sack, Parrot, Wheel, Hamster}, 13, 96, 5, front, true);
        }
        addInDepthOrder(s, back, front);
        return s;
    }

private:
    void paint(Rng& r, Item& it, const KindInfo& ki) const override { paintPlainOr(r, it, ki, kWhite, kBright); }
};

}  // namespace

// The theme is built on the first call and then shared. The reference stays valid until static
// objects are destroyed, and the caller does not own it.
const Theme& petsFarmTheme() {
    static PetsFarm theme;
    return theme;
}

}  // namespace lvl
