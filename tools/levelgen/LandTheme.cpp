// SPDX-License-Identifier: MIT
// Landscapes: villages in the countryside, mountain lakes and the seaside.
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
    // The order is tied to the list of drawers in Land's constructor, from Sun to Crab. Move a
    // kind in one and it has to move in the other, or an object would be painted with another
    // one's drawer.
    Sun,
    Cloud,
    Birds,
    Balloon,
    RoundTree,
    PineTree,
    PalmTree,
    House,
    Barn,
    Windmill,
    Lighthouse,
    Sailboat,
    Fence,
    Flowers,
    Bush,
    Rock,
    Sheep,
    Tent,
    Umbrella,
    BeachBall,
    Sandcastle,
    Starfish,
    Duck,
    Mushroom,
    Kite,
    Crab,
    KindCount
};

// These vectors are filled during start-up, so the theme must not be asked for scenes or kind data
// from a static initialiser in another source file, which may run earlier.
const std::vector<Rgb> kBright = {hex(0xD94B4B), hex(0x3F7FD9), hex(0x4BA86B), hex(0xF2C53D),
                                  hex(0x8E5BC9), hex(0xF28DB2), hex(0xF28C28), hex(0x2BB5B0)};
const std::vector<Rgb> kWalls = {hex(0xF5E6C8), hex(0xF2C9A0), hex(0xBFD8EC),
                                 hex(0xF7F3EA), hex(0xE9B8B8), hex(0xCFE3B5)};
// Used as the accent of a house, so that roofs keep to roof colours while other kinds take their
// accent from kBright.
const std::vector<Rgb> kRoofs = {hex(0xC2452D), hex(0x5A4A7A), hex(0x3B6EA8), hex(0x7A4A24), hex(0x3E8E4E)};
const std::vector<Rgb> kFoliage = {hex(0x4E9A3A), hex(0x6DB548), hex(0xE08A2A), hex(0xD9C23A), hex(0xB8452E)};
const Rgb kTrunk = hex(0x7A4A24);
const Rgb kWhite = hex(0xFAFAF5);
const Rgb kSand = hex(0xEBD39A);

// [SECTION] objects

void drawSun(cairo_t* cr, const Item& it) {
    if (it.variant == 0) {
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            // The rays are gathered into one path and filled once after the loop. They start at
            // radius 36 while the disc ends at 30, so a ring of sky stays between them. Variant 1
            // is the bare disc.
            polygonPath(cr, {36 * std::cos(a - 0.12), 36 * std::sin(a - 0.12), 48 * std::cos(a), 48 * std::sin(a),
                             36 * std::cos(a + 0.12), 36 * std::sin(a + 0.12)});
        }
        fillPlain(cr, it.color);
    }
    circlePath(cr, 0, 0, 30);
    fillOutlined(cr, it.color, 2);
    circlePath(cr, -9, -9, 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    cairo_fill(cr);
}

void drawCloud(cairo_t* cr, const Item& it) {
    // The first three puffs make the small cloud and the last two widen it, so the order of the
    // rows matters. The outer puffs end at y 26 (8 + 18 or 14 + 12), the same as the bar added
    // below, which gives the cloud its flat base.
    const double puffs[5][3] = {{-26, 8, 18}, {0, -2, 24}, {26, 8, 18}, {-44, 14, 12}, {44, 14, 12}};
    int n = it.variant == 0 ? 3 : 5;
    for (int i = 0; i < n; ++i) circlePath(cr, puffs[i][0], puffs[i][1], puffs[i][2]);
    roundRectPath(cr, n == 3 ? -40 : -54, 8, n == 3 ? 80 : 108, 18, 9);
    fillPlain(cr, it.color);
}

void drawBirds(cairo_t* cr, const Item& it) {
    const double pos[4][2] = {{-26, -6}, {8, -18}, {28, 8}, {-2, 16}};
    int n = it.variant == 0 ? 2 : 4;
    for (int i = 0; i < n; ++i) {
        double x = pos[i][0], y = pos[i][1];
        // Two curves meet at the bird's own point, x and y, and form the wings. The birds share
        // one path that is stroked once at the end; variant 0 uses the first two positions.
        cairo_move_to(cr, x - 14, y - 4);
        cairo_curve_to(cr, x - 8, y - 10, x - 3, y - 8, x, y);
        cairo_curve_to(cr, x + 3, y - 8, x + 8, y - 10, x + 14, y - 4);
    }
    setRgb(cr, it.color);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void drawBalloon(cairo_t* cr, const Item& it) {
    strokeLine(cr, hex(0x6B4A2A), 2, -14, 16, -8, 34);
    strokeLine(cr, hex(0x6B4A2A), 2, 14, 16, 8, 34);
    cairo_rectangle(cr, -10, 32, 20, 14);
    fillOutlined(cr, hex(0xA8743A), 2);
    cairo_move_to(cr, 0, 20);
    cairo_curve_to(cr, -50, -10, -34, -52, 0, -52);
    cairo_curve_to(cr, 34, -52, 50, -10, 0, 20);
    fillOutlined(cr, it.color, 2.5);
    // The centre stripe starts and ends at the same points as the envelope, y 20 and y -52, and
    // has narrower curves between them, so it tapers with the balloon at both ends.
    cairo_move_to(cr, 0, 20);
    cairo_curve_to(cr, -18, -10, -14, -52, 0, -52);
    cairo_curve_to(cr, 14, -52, 18, -10, 0, 20);
    fillPlain(cr, it.accent);
}

void drawRoundTree(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -7, 0, 14, 46);
    fillOutlined(cr, kTrunk, 2);
    const double blobs[5][3] = {{-18, -4, 22}, {14, -8, 24}, {-4, -28, 26}, {20, -30, 16}, {0, 6, 18}};
    // The crown is a single path of overlapping circles that is filled in one go. The fruit below
    // is red whatever the colour of the leaves.
    for (auto& b : blobs) circlePath(cr, b[0], b[1], b[2]);
    fillOutlined(cr, it.color, 2.5);
    if (it.variant == 1) {
        const double fruit[5][2] = {{-20, -10}, {10, -22}, {22, 0}, {-6, -36}, {-2, 4}};
        for (auto& f : fruit) circlePath(cr, f[0], f[1], 4.5);
        fillPlain(cr, hex(0xD9262B));
    }
}

void drawPineTree(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -6, 30, 12, 16);
    fillOutlined(cr, kTrunk, 2);
    int tiers = it.variant == 0 ? 2 : 3;
    for (int t = 0; t < tiers; ++t) {
        // Two tiers are set 34 apart and three are set 24 apart. With two, the lower tier runs
        // from y -14 to 32 and so covers the top of the trunk at y 30.
        double top = -48 + t * (tiers == 2 ? 34 : 24), w = 22 + t * 10;
        polygonPath(cr, {0, top, w, top + 46, -w, top + 46});
        fillOutlined(cr, it.color, 2.5);
    }
}

void drawPalmTree(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -6, 46);
    cairo_curve_to(cr, -4, 10, 4, -20, 16, -36);
    cairo_line_to(cr, 24, -32);
    cairo_curve_to(cr, 12, -16, 6, 10, 8, 46);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0xA8743A), 2);
    for (int i = 0; i < 5; ++i) {
        // The fronds are 45 degrees apart over half a turn, from left over the top to right. The
        // extra 0.2 tips the fan, so the first points slightly below level and the last slightly
        // above.
        double a = -M_PI + i * M_PI / 4 - 0.2;
        // One frond is drawn along the x axis and turned about the crown at 20, -36. The restore
        // undoes the move and the turn; without it they would add up from frond to frond.
        cairo_save(cr);
        cairo_translate(cr, 20, -36);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 12, -12, 30, -10, 40, 4);
        cairo_curve_to(cr, 26, -2, 12, 2, 0, 0);
        fillOutlined(cr, it.color, 2);
        cairo_restore(cr);
    }
    if (it.variant == 1) {
        circlePath(cr, 16, -30, 5);
        circlePath(cr, 26, -30, 5);
        fillOutlined(cr, hex(0x6B4A2A), 1.5);
    }
}

void drawHouse(cairo_t* cr, const Item& it) {
    // The chimney comes before the roof so that the slope hides its foot. At x = 30 the roof edge
    // lies at y -23, just above the foot at -22; a shorter chimney or a lower roof would leave it
    // hanging.
    cairo_rectangle(cr, 18, -44, 12, 22);
    fillOutlined(cr, darker(it.accent, 0.2), 2);
    cairo_rectangle(cr, -40, -10, 80, 56);
    fillOutlined(cr, it.color, 2.5);
    polygonPath(cr, {-48, -8, 48, -8, 0, -48});
    fillOutlined(cr, it.accent, 2.5);
    roundRectPath(cr, -30, 14, 18, 32, 3);
    fillOutlined(cr, hex(0x8A5A2E), 2);
    auto window = [&](double x, double y) {
        cairo_rectangle(cr, x, y, 18, 16);
        fillOutlined(cr, hex(0x9ED8F0), 2);
        strokeLine(cr, kWhite, 2, x + 9, y, x + 9, y + 16);
    };
    window(4, 6);
    // The second window goes below the first in variant 1 and into the gable in variant 0. It fits
    // there: at y -30 the roof reaches 21.6 to either side, and the window spans x -8 to 10.
    if (it.variant == 1)
        window(4, 26);
    else
        window(-8, -30);
}

void drawBarn(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-44, 46, 44, 46, 44, -8, 26, -34, 0, -44, -26, -34, -44, -8});
    fillOutlined(cr, it.color, 2.5);
    // The roof is a closed band: the upper edge from left to right, then the lower edge back
    // again. It lies over the slanted top of the walls and hides their outline.
    polygonPath(cr, {-50, -6, -26, -38, 0, -48, 26, -38, 50, -6, 44, -2, 24, -30, 0, -38, -24, -30, -44, -2});
    fillOutlined(cr, kWhite, 2);
    cairo_rectangle(cr, -18, 10, 36, 36);
    fillOutlined(cr, kWhite, 2);
    strokeLine(cr, kWhite, 4, -16, 12, 16, 44);
    strokeLine(cr, kWhite, 4, 16, 12, -16, 44);
    if (it.variant == 1) {
        circlePath(cr, 0, -18, 8);
        fillOutlined(cr, kWhite, 2);
    }
}

void drawWindmill(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-16, 46, 16, 46, 10, -22, -10, -22});
    fillOutlined(cr, it.color, 2.5);
    roundRectPath(cr, -5, 24, 10, 22, 4);
    fillOutlined(cr, hex(0x8A5A2E), 1.5);
    // The four sails stand 90 degrees apart, so 45 degrees is the turn that changes the picture
    // most, while a quarter turn would give the same picture again.
    double base = it.variant == 0 ? 0.2 : 0.2 + M_PI / 4;
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 0, -24);
        cairo_rotate(cr, base + i * M_PI / 2);
        cairo_rectangle(cr, 4, -6, 44, 12);
        fillOutlined(cr, it.accent, 2);
        cairo_restore(cr);
    }
    // The hub comes last because it covers the spot where the sails meet: they begin 4 units from
    // the centre and the hub has a radius of 6.
    circlePath(cr, 0, -24, 6);
    fillOutlined(cr, hex(0x555555), 1.5);
}

void drawLighthouse(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-18, 46, 18, 46, 11, -26, -11, -26});
    fillOutlined(cr, kWhite, 2.5);
    for (int i = 0; i < 3; ++i) {
        double y0 = 34 - i * 24, y1 = y0 - 11;
        // The tower narrows from a half width of 18 at y 46 to 11 at y -26, which is 7 over 72
        // units. These lines find the width at both edges of a stripe so that its sides follow the
        // wall: the lowest runs from y 34 to 23 and is about 16.8 wide on either side at the
        // bottom and 15.8 at the top.
        double w0 = 18 - (46 - y0) * 7 / 72.0, w1 = 18 - (46 - y1) * 7 / 72.0;
        polygonPath(cr, {-w0, y0, w0, y0, w1, y1, -w1, y1});
        fillPlain(cr, it.color);
    }
    cairo_rectangle(cr, -13, -40, 26, 14);
    fillOutlined(cr, hex(0xF7E27A), 2);
    polygonPath(cr, {-16, -40, 16, -40, 0, -54});
    fillOutlined(cr, it.color, 2);
}

void drawSailboat(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-46, 24, 46, 24, 34, 42, -34, 42});
    fillOutlined(cr, hex(0x8A5A2E), 2.5);
    strokeLine(cr, hex(0x5A3A1E), 3, 0, 24, 0, -48);
    polygonPath(cr, {4, -44, 4, 18, 40, 18});
    // Only the large sail takes the item's colour; the hull, the small sail and the pennant are
    // fixed.
    fillOutlined(cr, it.color, 2);
    polygonPath(cr, {-4, -30, -4, 18, -28, 18});
    fillOutlined(cr, kWhite, 2);
    if (it.variant == 1) {
        polygonPath(cr, {0, -48, -16, -44, 0, -40});
        fillPlain(cr, hex(0xD9262B));
    }
}

void drawFence(cairo_t* cr, const Item& it) {
    int posts = it.variant == 0 ? 3 : 5;
    // The outer posts stay at x -44 and 44 and the rest share the space between: 3 posts are 44
    // apart, 5 are 22. Because of the division there must be at least two posts.
    double span = 88.0 / (posts - 1);
    cairo_rectangle(cr, -48, -8, 96, 8);
    cairo_rectangle(cr, -48, 18, 96, 8);
    fillOutlined(cr, it.color, 2);
    for (int i = 0; i < posts; ++i) {
        double x = -44 + i * span;
        polygonPath(cr, {x - 6, 44, x + 6, 44, x + 6, -22, x, -30, x - 6, -22});
        fillOutlined(cr, it.color, 2);
    }
}

void drawFlowers(cairo_t* cr, const Item& it) {
    const double pos[5][2] = {{-24, 0}, {4, -14}, {26, 4}, {-10, 14}, {14, 20}};
    int n = it.variant == 0 ? 3 : 5;
    // The stems have a loop of their own ahead of the blossoms; in a shared loop a later stem
    // could run across a blossom already painted. They lean together, each reaching the ground at
    // half its blossom's distance from the middle.
    for (int i = 0; i < n; ++i) strokeLine(cr, hex(0x3E8E3E), 3, pos[i][0], pos[i][1], pos[i][0] * 0.5, 46);
    for (int i = 0; i < n; ++i) {
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * M_PI / 5;
            // Five petals of radius 6.5 sit 72 degrees apart, 8 units from the centre. They form
            // one path per blossom, so they have to be filled before the yellow middle is added.
            circlePath(cr, pos[i][0] + 8 * std::cos(a), pos[i][1] + 8 * std::sin(a), 6.5);
        }
        fillOutlined(cr, it.color, 1.5);
        circlePath(cr, pos[i][0], pos[i][1], 4.5);
        fillPlain(cr, hex(0xF7D23A));
    }
}

void drawBush(cairo_t* cr, const Item& it) {
    const double blobs[4][3] = {{-24, 18, 22}, {0, 6, 28}, {26, 18, 20}, {8, 26, 20}};
    for (auto& b : blobs) circlePath(cr, b[0], b[1], b[2]);
    fillOutlined(cr, it.color, 2.5);
    if (it.variant == 1) {
        const double berries[6][2] = {{-24, 14}, {-6, 0}, {12, 10}, {28, 20}, {-12, 26}, {4, 28}};
        for (auto& b : berries) circlePath(cr, b[0], b[1], 4);
        fillPlain(cr, hex(0x3F5FD9));
    }
}

void drawRock(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-44, 44, -36, 6, -14, -12, 12, -16, 34, 4, 46, 44});
    fillOutlined(cr, it.color, 2.5);
    strokeLine(cr, lighter(it.color, 0.3), 4, -24, 4, -8, -6);
}

void drawSheep(cairo_t* cr, const Item& it) {
    // The legs start at y 20, within the wool that is painted next, so their upper ends are
    // hidden. Head and legs stay dark for any wool colour.
    for (double x : {-18.0, -6.0, 10.0, 22.0}) strokeLine(cr, hex(0x333333), 5, x, 20, x, 42);
    const double wool[7][3] = {{-22, 4, 14},  {-6, -4, 16}, {12, -2, 15}, {26, 8, 12},
                               {-14, 18, 13}, {6, 18, 14},  {20, 18, 10}};
    for (auto& w : wool) circlePath(cr, w[0], w[1], w[2]);
    fillOutlined(cr, it.color, 2);
    ellipsePath(cr, -36, -2, 11, 14);
    fillOutlined(cr, hex(0x333333), 2);
    circlePath(cr, -38, -4, 2.5);
    fillPlain(cr, kWhite);
}

void drawTent(cairo_t* cr, const Item& it) {
    polygonPath(cr, {-48, 44, 48, 44, 0, -40});
    fillOutlined(cr, it.color, 2.5);
    polygonPath(cr, {-14, 44, 14, 44, 0, 4});
    // The opening is a darker shade of the tent itself, so it follows the item's colour with no
    // palette of its own.
    fillPlain(cr, darker(it.color, 0.5));
    strokeLine(cr, hex(0x5A3A1E), 3, 0, -40, 0, -50);
    if (it.variant == 1) {
        polygonPath(cr, {0, -50, 14, -46, 0, -42});
        fillPlain(cr, it.accent);
    }
}

void drawUmbrella(cairo_t* cr, const Item& it) {
    strokeLine(cr, hex(0xEDEDED), 4, 4, -20, -4, 46);
    cairo_move_to(cr, -48, -10);
    cairo_curve_to(cr, -40, -52, 48, -52, 52, -10);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    // Two white panels, at x -22 and 18, laid over the finished canopy; their lower edges share
    // its rim at y -10.
    for (int i = 0; i < 2; ++i) {
        double x = -22 + i * 40;
        cairo_move_to(cr, x - 8, -10);
        cairo_curve_to(cr, x - 6, -34, x + 6, -40, x + 10, -38);
        cairo_line_to(cr, x + 10, -10);
        cairo_close_path(cr);
        fillPlain(cr, kWhite);
    }
}

void drawBeachBall(cairo_t* cr, const Item& it) {
    circlePath(cr, 0, 10, 34);
    fillOutlined(cr, kWhite, 2.5);
    // Coloured wedges of 60 degrees start every 120 degrees and leave equal white gaps. Turning
    // the ball by 60 degrees moves the colours exactly onto the gaps, so the two variants differ
    // everywhere but at the edges of the wedges.
    double turn = it.variant == 0 ? 0 : M_PI / 3;
    const Rgb seg[3] = {it.color, it.accent, hex(0xF2C53D)};
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0, 10);
        // Cairo joins the current point to the start of an arc with a straight line, so the move
        // to the centre followed by the close makes a slice. Without the move the shape would be a
        // thin segment at the rim.
        cairo_arc(cr, 0, 10, 34, turn + i * 2 * M_PI / 3, turn + i * 2 * M_PI / 3 + M_PI / 3);
        cairo_close_path(cr);
        fillPlain(cr, seg[i]);
    }
    // The rim is stroked a second time because the wedges reach the full radius of 34 and cover
    // the inner half of the first outline.
    circlePath(cr, 0, 10, 34);
    setRgb(cr, hex(0x555555));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawSandcastle(cairo_t* cr, const Item& it) {
    // Walls and towers share one path. The towers reach down past the top of the wall at y 6, the
    // side ones to y 8 and the middle one to y 8 as well, so no gap shows between them.
    cairo_rectangle(cr, -40, 6, 80, 40);
    cairo_rectangle(cr, -40, -14, 22, 22);
    cairo_rectangle(cr, 18, -14, 22, 22);
    cairo_rectangle(cr, -12, -30, 24, 38);
    fillOutlined(cr, it.color, 2.5);
    roundRectPath(cr, -8, 24, 16, 22, 7);
    fillPlain(cr, darker(it.color, 0.35));
    strokeLine(cr, hex(0x5A3A1E), 2.5, 0, -30, 0, -50);
    if (it.variant == 1) {
        polygonPath(cr, {0, -50, 16, -45, 0, -40});
        fillPlain(cr, it.accent);
    }
}

// Adds a five-pointed star to the path and leaves the painting to the caller. Even corners lie at
// r0 and odd ones at r1, 36 degrees apart and starting at the top; cy moves the centre up or down.
void starPath(cairo_t* cr, double r0, double r1, double cy) {
    std::vector<double> pts;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? r1 : r0;
        pts.push_back(r * std::cos(a));
        pts.push_back(cy + r * std::sin(a));
    }
    polygonPath(cr, pts);
}

void drawStarfish(cairo_t* cr, const Item& it) {
    starPath(cr, 40, 16, 6);
    fillOutlined(cr, it.color, 2.5);
    for (int i = 0; i < 5; ++i) {
        // The dots use the angles of the star's outer corners, 72 degrees apart, and sit at half
        // their radius: 20 of 40. The centre at y 6 has to match the one given to starPath.
        double a = -M_PI / 2 + i * 2 * M_PI / 5;
        circlePath(cr, 20 * std::cos(a), 6 + 20 * std::sin(a), 2.5);
    }
    fillPlain(cr, lighter(it.color, 0.5));
}

void drawDuck(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -40, 10);
    cairo_curve_to(cr, -40, 40, 30, 44, 36, 14);
    cairo_curve_to(cr, 20, 18, -20, 0, -40, 10);
    fillOutlined(cr, it.color, 2.5);
    circlePath(cr, 20, -10, 15);
    fillOutlined(cr, it.color, 2.5);
    polygonPath(cr, {32, -12, 48, -6, 32, -2});
    fillOutlined(cr, hex(0xF28C28), 1.5);
    circlePath(cr, 24, -14, 2.5);
    fillPlain(cr, hex(0x222222));
}

void drawMushroom(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -12, 0, 24, 46, 8);
    fillOutlined(cr, hex(0xF5EEDC), 2);
    cairo_move_to(cr, -44, 4);
    cairo_curve_to(cr, -40, -44, 40, -44, 44, 4);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    // Here variant 0 is the one with the extra detail, the white dots, and variant 1 is plain.
    if (it.variant == 0) {
        const double dots[4][3] = {{-20, -10, 6}, {4, -22, 7}, {24, -6, 5}, {-2, -4, 4}};
        for (auto& d : dots) circlePath(cr, d[0], d[1], d[2]);
        fillPlain(cr, kWhite);
    }
}

void drawKite(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, 0, 30);
    cairo_curve_to(cr, -10, 40, 14, 44, 4, 54);
    setRgb(cr, hex(0x555555));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    polygonPath(cr, {0, -40, 26, -4, 0, 30, -26, -4});
    fillOutlined(cr, it.color, 2.5);
    polygonPath(cr, {0, -40, 26, -4, 0, -4});
    fillPlain(cr, it.accent);
    for (int i = 0; i < 2; ++i) {
        // The factors are written as 4.0 and 8.0 for a reason: the corners go into a braced list
        // of doubles, where an int expression that is not constant would be a narrowing error. The
        // second bow sits 4 to the right of the first and 8 lower, along the tail.
        polygonPath(cr, {-4 + i * 4.0, 38 + i * 8.0, 4 + i * 4.0, 36 + i * 8.0, 2 + i * 4.0, 44 + i * 8.0});
        fillPlain(cr, it.accent);
    }
}

void drawCrab(cairo_t* cr, const Item& it) {
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 3; ++i) strokeLine(cr, darker(it.color, 0.2), 4, s * 20, 20 + i * 5, s * 38, 30 + i * 7);
    ellipsePath(cr, 0, 18, 30, 18);
    fillOutlined(cr, it.color, 2.5);
    for (int s = -1; s <= 1; s += 2) {
        circlePath(cr, s * 36, -6, 11);
        fillOutlined(cr, it.color, 2);
        strokeLine(cr, darker(it.color, 0.3), 3, s * 8, 4, s * 8, -8);
        circlePath(cr, s * 8, -10, 4);
        fillOutlined(cr, kWhite, 1.5);
    }
}

// [SECTION] backgrounds

void hillBand(cairo_t* cr, double baseY, double amp, double wave, double phase, Rgb c) {
    // Fills from a sine line down to the bottom of the picture. Bands therefore have to be painted
    // from far to near, each one hiding the lower part of the band behind it. The line swings by
    // amp above and below baseY and repeats every 2 * pi * wave units, about 440 for a wave of 70.
    cairo_move_to(cr, 0, kPictureHeight);
    for (double x = 0; x <= kPictureWidth; x += 10) cairo_line_to(cr, x, baseY - amp * std::sin(x / wave + phase));
    cairo_line_to(cr, kPictureWidth, kPictureHeight);
    cairo_close_path(cr);
    fillPlain(cr, c);
}

void drawSky(cairo_t* cr, const Scene& s) {
    // The sky runs 20 units past the horizon, so no bare strip is left where the land or water
    // painted afterwards begins.
    verticalGradient(cr, 0, 0, kPictureWidth, s.horizon + 20, s.colours[0], s.colours[1]);
}

// Paints water from y0 to y1 and strews 22 glints on it. They keep 8 units from the top and 6 from
// the bottom, so the band must be more than 14 high; the two callers pass 130 and 120.
void waterBand(cairo_t* cr, const Scene& s, double y0, double y1, Rgb water) {
    verticalGradient(cr, 0, y0, kPictureWidth, y1 - y0, lighter(water, 0.15), darker(water, 0.1));
    Rng r(s.detailSeed);
    for (int i = 0; i < 22; ++i) {
        double x = r.uniform(0, kPictureWidth), y = r.uniform(y0 + 8, y1 - 6), w = r.uniform(14, 40);
        strokeLine(cr, lighter(water, 0.45), 2.5, x, y, x + w, y);
    }
}

void drawCountry(cairo_t* cr, const Scene& s) {
    drawSky(cr, s);
    Rgb grass = s.colours[2];
    // The three bands come nearer in turn and take less of the lower sky colour: 0.55, 0.25, then
    // pure grass. Their phases use different multiples of the layout, so the crests do not move in
    // step when it changes.
    hillBand(cr, s.horizon - 30, 26, 70, s.layout, mix(grass, s.colours[1], 0.55));
    hillBand(cr, s.horizon, 18, 55, s.layout * 2.1, mix(grass, s.colours[1], 0.25));
    hillBand(cr, s.horizon + 30, 12, 90, s.layout * 0.7, grass);
    if (s.surface == 1) {
        // The path is 30 wide at the far end and 100 at the lower edge of the picture, which makes
        // it seem to come closer. Its far end follows the layout, 8 units a step. The bends are
        // fixed at y 360 and 420, so the horizon has to stay well above them.
        cairo_move_to(cr, 240 + s.layout * 8, s.horizon + 25);
        cairo_curve_to(cr, 160, 360, 420, 420, 300, kPictureHeight);
        cairo_line_to(cr, 400, kPictureHeight);
        cairo_curve_to(cr, 500, 420, 240, 360, 270 + s.layout * 8, s.horizon + 25);
        cairo_close_path(cr);
        fillPlain(cr, hex(0xE3CFA0));
    }
    Rng r(s.detailSeed);
    for (int i = 0; i < 50; ++i) {
        // The near hill dips to horizon + 42 at most, so tufts that start at horizon + 50 all
        // stand on it and not on the bands behind.
        double x = r.uniform(0, kPictureWidth), y = r.uniform(s.horizon + 50, kPictureHeight);
        strokeLine(cr, darker(grass, 0.15), 2, x, y, x + 2, y - 7);
    }
}

void drawLake(cairo_t* cr, const Scene& s) {
    drawSky(cr, s);
    std::vector<double> peaks;
    // The changed seed gives the mountains other numbers than the water glints and the grass,
    // which start from detailSeed itself. It still comes from the scene, so the range looks the
    // same at each painting.
    Rng r(s.detailSeed ^ 0x55u);
    peaks.push_back(-20);
    peaks.push_back(s.horizon);
    // Each round adds a peak and the dip after it. The dip lies 45 to 70 to the right and the next
    // peak at least 90, so the points of the ridge advance from left to right throughout the loop.
    for (double x = 40; x < kPictureWidth + 80; x += r.uniform(90, 150)) {
        double top = s.horizon - r.uniform(90, 170);
        peaks.push_back(x);
        peaks.push_back(top);
        peaks.push_back(x + r.uniform(45, 70));
        peaks.push_back(s.horizon - r.uniform(30, 60));
    }
    peaks.push_back(kPictureWidth + 20);
    peaks.push_back(s.horizon);
    polygonPath(cr, peaks);
    fillPlain(cr, s.colours[3]);
    // The list holds x and y in turn. The first pair is the left corner, hence the start at 2, and
    // peak and dip take four numbers, hence the step of 4. The bound on i + 3 stops before the
    // closing corner is mistaken for a peak.
    for (size_t i = 2; i + 3 < peaks.size(); i += 4) {
        double x = peaks[i], y = peaks[i + 1];
        // Peaks rise 90 to 170 above the horizon and those of at least 120 get snow. With the
        // horizon at 220, a top at y 90 is 130 high and gets a cap, one at y 105 is 115 high and
        // does not.
        if (s.horizon - y < 120) continue;
        polygonPath(cr, {x, y, x + 22, y + 30, x + 8, y + 26, x - 4, y + 34, x - 18, y + 26});
        fillPlain(cr, kWhite);
    }
    double lakeBottom = s.horizon + 120;
    // The water runs 10 units past the shore line. The bank painted next swings 6 units around
    // that line, so its lowest dips still have water behind them.
    waterBand(cr, s, s.horizon, lakeBottom + 10, hex(0x4A90C8));
    hillBand(cr, lakeBottom, 6, 40, s.layout, s.colours[2]);
    Rng g(s.detailSeed);
    for (int i = 0; i < 40; ++i) {
        double x = g.uniform(0, kPictureWidth), y = g.uniform(lakeBottom + 15, kPictureHeight);
        strokeLine(cr, darker(s.colours[2], 0.15), 2, x, y, x + 2, y - 7);
    }
}

void drawSeaside(cairo_t* cr, const Scene& s) {
    drawSky(cr, s);
    // build() relies on this offset: boats go no lower than horizon + 105 and beach objects start
    // at horizon + 130. The shore of drawLake at horizon + 120 is bound to build() in the same
    // way.
    double sandTop = s.horizon + 110;
    waterBand(cr, s, s.horizon, sandTop + 10, s.colours[3]);
    cairo_move_to(cr, 0, kPictureHeight);
    for (double x = 0; x <= kPictureWidth; x += 10) cairo_line_to(cr, x, sandTop + 8 * std::sin(x / 45 + s.layout));
    cairo_line_to(cr, kPictureWidth, kPictureHeight);
    cairo_close_path(cr);
    fillPlain(cr, kSand);
    // The foam follows the edge of the sand, so this formula has to match the one used for the
    // fill. The fill has used up the path, and in cairo a line without a current point only sets
    // one, so the loop needs no move before it.
    for (double x = 0; x <= kPictureWidth; x += 10) cairo_line_to(cr, x, sandTop + 8 * std::sin(x / 45 + s.layout));
    setRgb(cr, kWhite);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Rng r(s.detailSeed);
    for (int i = 0; i < 30; ++i) {
        circlePath(cr, r.uniform(0, kPictureWidth), r.uniform(sandTop + 20, kPictureHeight), 1.8);
        fillPlain(cr, darker(kSand, 0.2));
    }
}

// [SECTION] scene building

class Land : public ThemeBase {
public:
    // Two lists whose order carries meaning: the drawers follow Kind, the backgrounds follow the
    // style numbers of build(), with country as 0, lake as 1 and seaside for the rest.
    Land()
        : ThemeBase(
              {drawSun,      drawCloud, drawBirds,    drawBalloon,    drawRoundTree, drawPineTree,  drawPalmTree,
               drawHouse,    drawBarn,  drawWindmill, drawLighthouse, drawSailboat,  drawFence,     drawFlowers,
               drawBush,     drawRock,  drawSheep,    drawTent,       drawUmbrella,  drawBeachBall, drawSandcastle,
               drawStarfish, drawDuck,  drawMushroom, drawKite,       drawCrab},
              {drawCountry, drawLake, drawSeaside}) {}

    const char* name() const override { return "land"; }

    // The first number matches the variants that the kind's drawer tells apart: 1 for a balloon,
    // whose drawer ignores the variant, 2 for a house. The order of the colours matters too, since
    // paint() gives some kinds the first one in the list.
    KindInfo info(int kind) const override {
        switch (kind) {
            case Sun: return {2, false, {hex(0xF7D23A), hex(0xF28C28), hex(0xFFF6C8)}};
            case Cloud: return {2, true, {hex(0xFFFFFF), hex(0x9AA3AE)}};
            case Birds: return {2, true, {hex(0x333333), hex(0xFFFFFF)}};
            case Balloon: return {1, false, kBright};
            case RoundTree: return {2, true, kFoliage};
            case PineTree: return {2, false, {hex(0x2F6B3A), hex(0x4E9A3A), hex(0x7AA8A0)}};
            case PalmTree: return {2, true, {hex(0x3E8E3E), hex(0x8CC63F)}};
            case House: return {2, true, kWalls};
            case Barn: return {2, false, {hex(0xB8322A), hex(0x3B6EA8), hex(0x3E8E4E)}};
            case Windmill: return {2, false, kWalls};
            case Lighthouse: return {1, false, {hex(0xD9262B), hex(0x3F5FD9), hex(0x3E8E4E)}};
            case Sailboat: return {2, true, kBright};
            case Fence: return {2, false, {hex(0xFFFFFF), hex(0x9A6A3A)}};
            case Flowers: return {2, true, kBright};
            case Bush: return {2, true, {hex(0x3E8E3E), hex(0x8CC63F), hex(0xC9A23A)}};
            case Rock: return {1, true, {hex(0x9A9A9A), hex(0x8A6A4A), hex(0x6A7A8A)}};
            case Sheep: return {1, true, {hex(0xFFFFFF), hex(0x5A4A3A)}};
            case Tent: return {2, true, kBright};
            case Umbrella: return {1, true, kBright};
            case BeachBall: return {2, false, kBright};
            case Sandcastle: return {2, false, {hex(0xE0C078), hex(0xC8A060)}};
            case Starfish: return {1, false, {hex(0xF28C28), hex(0xE05A7A), hex(0x8E5BC9)}};
            case Duck: return {1, true, {hex(0xF7E26A), hex(0xFFFFFF), hex(0x8A6A4A)}};
            case Mushroom: return {2, false, {hex(0xD9262B), hex(0xA8743A), hex(0xF28C28)}};
            case Kite: return {1, true, kBright};
            case Crab: return {1, false, {hex(0xE0442E), hex(0xF28C28), hex(0x8E5BC9)}};
            default: return {};
        }
    }

    Scene build(unsigned seed, int style) const override;

private:
    void paint(Rng& r, Item& it, const KindInfo& ki) const override {
        const int kind = it.kind;
        // A new item starts with the first colour of its list, or a random bright one if the list
        // is empty.
        it.color = ki.recolours.empty() ? r.pick(kBright) : ki.recolours[0];
        // Sun, clouds, birds, sheep and fences keep the first colour, so a new scene shows a
        // yellow sun and white sheep; their other colours are not chosen here. The remaining kinds
        // pick at random.
        if (kind != Sun && kind != Cloud && kind != Birds && kind != Sheep && kind != Fence && !ki.recolours.empty())
            it.color = r.pick(ki.recolours);
        it.accent = kind == House ? r.pick(kRoofs) : r.pick(kBright);
    }

    // Some kinds stand taller than the rest of their row.
    static double kindScale(int kind) {
        // The factor applies before the random spread: on the beach, with a base size of 102, a
        // lighthouse starts at 147.9 and a crab at 81.6.
        switch (kind) {
            case Lighthouse: return 1.45;
            case PalmTree: return 1.3;
            case PineTree:
            case RoundTree:
            case Windmill: return 1.15;
            case Starfish:
            case Crab:
            case BeachBall:
            case Mushroom: return 0.8;
            default: return 1.0;
        }
    }

    // Scatters objects whose bottoms stand between y0 and y1, farther ones smaller.
    void addGround(Rng& r, Scene& s, Placer& placer, double y0, double y1, const std::vector<int>& kinds, int count,
                   double size, int spares, std::vector<Item>& out) const {
        // The rounds after the first count make the spares, which go into the same list but are
        // marked hidden. Both numbers are upper limits, since a round that finds no place is
        // dropped and not repeated.
        for (int i = 0; i < count + spares; ++i) {
            bool spare = i >= count;
            // The pick is even over the list, so a kind named twice comes up twice as often. That
            // is how build() sets the mix.
            int kind = r.pick(kinds);
            double sz = size * kindScale(kind) * r.uniform(0.85, 1.15);
            double x = 0, bottom = 0;
            if (!placer.place(r, {8, y0, 592, y1}, sz * 0.9, sz * 0.5, x, bottom, spare ? 0.02 : 0.12)) continue;
            // Depth is 0 at the top of the band and 1 at its bottom; the max avoids a division by
            // zero if the band has no height. In a band from 225 to 310, a value of 267.5 gives
            // 0.5 and a size factor of 0.975. The size changes only after placing, so a near
            // object can be up to 15 percent larger than the size the placer was given.
            double depth = (bottom - y0) / std::max(1.0, y1 - y0);
            sz *= 0.8 + 0.35 * depth;
            // Lifts the centre so that the foot, taken as 0.45 of the size below it, stands 0.25
            // of the size under the placed point. With a point at 300 and a size of 100, the
            // centre is at 280 and the foot at 325. The sort in build() uses the same 0.45, so the
            // two have to change together.
            Item it = make(r, kind, x, bottom + sz * 0.25 - sz * 0.45, sz);
            it.spare = spare;
            it.hidden = spare;
            it.shadow = kind != Sailboat && kind != Duck;  // those float
            out.push_back(it);
        }
        (void)s;
    }

    void addSky(Rng& r, Placer& placer, double y1, const std::vector<int>& kinds, int count, int spares,
                std::vector<Item>& out) const {
        for (int i = 0; i < count + spares; ++i) {
            bool spare = i >= count;
            // The first round makes the sun, while the placer is still empty. The lists passed by
            // build() do not contain Sun, so a scene has no more than one.
            int kind = i == 0 ? Sun : r.pick(kinds);
            double sz = kind == Sun ? r.uniform(85, 100) : r.uniform(75, 100);
            double x = 0, y = 0;
            if (!placer.place(r, {10, 10, 590, y1}, sz * 1.05, sz * 0.75, x, y, spare ? 0.02 : 0.05)) continue;
            Item it = make(r, kind, x, y, sz);
            it.spare = spare;
            it.hidden = spare;
            out.push_back(it);
        }
    }
};

// One generator feeds all the choices in turn, so the same seed and style give the same scene, and
// an extra draw changes all that comes after it. The horizon is set at the start of each branch
// because the bands for sky, water and ground are measured from it.
Scene Land::build(unsigned seed, int style) const {
    Rng r(seed);
    Scene s = startScene(r, style, true);
    const std::vector<std::pair<Rgb, Rgb>> skies = {{hex(0x5AAEEB), hex(0xD6EEFF)},
                                                    {hex(0x7FC4F2), hex(0xF3F9E0)},
                                                    {hex(0xF4A88A), hex(0xFCE6C0)},
                                                    {hex(0x9A8CE0), hex(0xF6CFE0)}};
    // The two ends of the sky are picked as a pair, so they suit each other.
    auto sky = r.pick(skies);
    // The backgrounds read these by position: 0 and 1 are the upper and lower sky, 2 is the grass,
    // and 3 is the mountains of the lake or the water of the seaside. The last two styles replace
    // entry 3 with a pick from their own list.
    s.colours = {sky.first, sky.second,
                 r.pick(std::vector<Rgb>{hex(0x7CC05A), hex(0x9CCB5F), hex(0x6BAF4E), hex(0xB9C85A)}),
                 r.pick(std::vector<Rgb>{hex(0x8E9DB8), hex(0x7A8AA8), hex(0x9A8FB0), hex(0x3B8EC8)})};
    // Sky and ground have a placer each, so a cloud takes no room from the houses and trees. The
    // rows of ground objects share theirs.
    Placer skyPlacer, placer;
    std::vector<Item> skyItems, ground;
    if (style == 0) {
        s.horizon = r.uniform(200, 235);
        addSky(r, skyPlacer, s.horizon - 60, {Cloud, Cloud, Cloud, Birds, Balloon, Kite}, 5, 2, skyItems);
        addGround(r, s, placer, s.horizon + 5, s.horizon + 90, {House, House, Barn, Windmill, RoundTree, PineTree}, 5,
                  130, 1, ground);
        addGround(r, s, placer, s.horizon + 95, 535,
                  {RoundTree, Fence, Flowers, Bush, Rock, Sheep, Sheep, Mushroom, Flowers}, 10, 100, 3, ground);
    } else if (style == 1) {
        s.horizon = r.uniform(210, 240);
        s.colours[3] = r.pick(std::vector<Rgb>{hex(0x8E9DB8), hex(0x7A8AA8), hex(0x9A8FB0), hex(0x8A9A9A)});
        addSky(r, skyPlacer, s.horizon - 100, {Cloud, Cloud, Cloud, Birds, Birds, Balloon}, 4, 2, skyItems);
        // Boats and ducks keep between 30 and 110 below the horizon, on the water that drawLake
        // ends at 120. The next row starts at 140, past the dips of the shore at 126.
        addGround(r, s, placer, s.horizon + 30, s.horizon + 110, {Sailboat, Duck, Duck, Sailboat}, 4, 90, 1, ground);
        addGround(r, s, placer, s.horizon + 140, 535,
                  {PineTree, PineTree, Tent, Rock, Flowers, House, Bush, Mushroom, RoundTree}, 11, 112, 3, ground);
    } else {
        s.horizon = r.uniform(190, 220);
        s.colours[3] = r.pick(std::vector<Rgb>{hex(0x2E8FD0), hex(0x3BA8C8), hex(0x2F7FB8)});
        addSky(r, skyPlacer, s.horizon - 50, {Cloud, Cloud, Cloud, Birds, Kite, Balloon}, 5, 2, skyItems);
        addGround(r, s, placer, s.horizon + 30, s.horizon + 105, {Sailboat, Sailboat, Duck}, 3, 85, 1, ground);
        addGround(r, s, placer, s.horizon + 130, 535,
                  {PalmTree, Lighthouse, Umbrella, BeachBall, Sandcastle, Starfish, Crab, Rock, Umbrella, PalmTree}, 11,
                  102, 3, ground);
    }
    // Orders the ground by its feet, so objects farther up come first and nearer ones are painted
    // over them. The centre would not do: a tall lighthouse has its centre high up even when it
    // stands in front. Equal feet keep the order in which they were added.
    std::stable_sort(ground.begin(), ground.end(),
                     [](const Item& a, const Item& b) { return a.y + a.size * 0.45 < b.y + b.size * 0.45; });
    // Sky items go in ahead of the ground, so a treetop or a roof that reaches up covers a cloud
    // and not the reverse.
    for (auto& it : skyItems) s.items.push_back(it);
    for (auto& it : ground) s.items.push_back(it);
    return s;
}

}  // namespace

const Theme& landTheme() {
    static Land theme;
    return theme;
}

}  // namespace lvl
