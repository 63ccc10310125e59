// SPDX-License-Identifier: MIT
// Landscapes, the later settings: a snowy village, a desert oasis and a city at night, with
// their own objects (snowmen, penguins, igloos, camels, cacti, pyramids, towers, cars ...).
//
// [SECTION] kinds and palettes
// [SECTION] winter
// [SECTION] desert
// [SECTION] the city at night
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
    // The drawers in LandFar's constructor are listed in this same order, Snowman first and Bench
    // last, so a kind that is added, removed or moved here needs the same change there. It needs a
    // case in info() as well, or it falls through to the empty default.
    Snowman,
    SnowPine,
    Igloo,
    Sled,
    Penguin,
    Cabin,
    Cactus,
    Camel,
    Pyramid,
    Palm,
    Tent,
    Tower,
    StreetLamp,
    Car,
    Moon,
    Star,
    Bench,
    // Has to stay last: its value, 17 here, is then the number of kinds above it.
    KindCount
};

const std::vector<Rgb> kBright = {hex(0xD94B4B), hex(0x3F7FD9), hex(0x4BA86B), hex(0xF2C53D),
                                  hex(0x8E5BC9), hex(0xF28C28), hex(0x2FB5B5)};
// The ground in drawWinter has this same colour, so a snowman or an igloo standing on it is set
// off by its outline and not by its fill.
const Rgb kSnow = hex(0xF7FAFF);
const Rgb kDark = hex(0x2A2A2A);
const Rgb kWindow = hex(0xFFE27A);

// [SECTION] winter

void drawSnowman(cairo_t* cr, const Item& it) {
    // The drawers work in local units around the origin with y pointing down, and most shapes stay
    // within about 50 units of it. Here the lower ball ends at 22 + 24 = 46, near which other
    // standing objects also have their feet.
    circlePath(cr, 0, 22, 24);
    fillOutlined(cr, kSnow, 2.5);
    circlePath(cr, 0, -14, 17);
    fillOutlined(cr, kSnow, 2.5);
    for (int i = 0; i < 2; ++i) {
        circlePath(cr, i ? 6 : -6, -18, 2.5);
        fillPlain(cr, kDark);
    }
    polygonPath(cr, {0, -13, 14, -10, 0, -8});
    fillPlain(cr, hex(0xF28C28));
    // The scarf spans y -2 to 5 and covers the seam where the head, ending at y 3, overlaps the
    // lower ball, starting at y -2. It is the one part that takes the item's colour, so it has to
    // come after both balls.
    cairo_rectangle(cr, -16, -2, 32, 7);
    fillOutlined(cr, it.color, 2);
    if (it.variant == 0) {
        cairo_rectangle(cr, -12, -46, 24, 18);
        fillOutlined(cr, kDark, 2);
        cairo_rectangle(cr, -18, -30, 36, 5);
        fillOutlined(cr, kDark, 2);
    } else {
        strokeLine(cr, hex(0x6A4A2A), 3, 20, 10, 42, -8);
    }
}

void drawSnowPine(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -6, 30, 12, 16);
    fillOutlined(cr, hex(0x6A4A2A), 2);
    // Three tiers have their tops at -48, -24 and 0, with half widths of 20, 30 and 40. They are
    // painted from the top down, so the tip of a lower tier lies over the foot of the one above
    // it.
    const int tiers = it.variant == 0 ? 3 : 2;
    for (int i = 0; i < tiers; ++i) {
        double top = -48 + i * (tiers == 3 ? 24 : 34), w = 20 + i * 10;
        polygonPath(cr, {0, top, w, top + 40, -w, top + 40});
        fillOutlined(cr, it.color, 2.5);
        // The cap is a little wider than the tier beneath it: 16 units down a tier of 40, the half
        // width is 0.4 * w, while the cap takes 0.45 * w. For the top tier that is 9 against 8, so
        // the snow hangs over the edge.
        polygonPath(cr, {0, top, w * 0.45, top + 16, -w * 0.45, top + 16});
        fillPlain(cr, kSnow);
    }
}

void drawIgloo(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -44, 40);
    // Cairo angles grow towards positive y, which points down, so the arc from M_PI to 2 * M_PI is
    // the upper half of the circle. The move before it goes to the point where the arc starts.
    cairo_arc(cr, 0, 40, 44, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutlined(cr, kSnow, 2.5);
    for (int row = 0; row < 3; ++row) {
        double y = 30 - row * 13;
        // Half the chord of the dome at height y, by Pythagoras with radius 44 and centre y 40, so
        // the line ends on the curve. Row 0 has y = 30 and gives sqrt(1936 - 100), about 42.8; row
        // 2 has y = 4 and gives about 25.3. The max keeps the root real if a row is added: row 3
        // would lie 49 above the centre, outside the dome.
        double half = std::sqrt(std::max(0.0, 44.0 * 44 - (40 - y) * (40 - y)));
        strokeLine(cr, hex(0xB8C8D8), 1.5, -half, y, half, y);
    }
    cairo_move_to(cr, -14, 40);
    cairo_arc(cr, 0, 40, 14, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fillOutlined(cr, it.variant == 0 ? hex(0x3A4A5A) : it.color, 2);
}

void drawSled(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -40, 8, 80, 14, 4);
    fillOutlined(cr, it.color, 2.5);
    // The runner is an open path that is stroked and not filled; a fill would close the curl at
    // the front into a solid shape.
    cairo_move_to(cr, -44, 34);
    cairo_line_to(cr, 36, 34);
    cairo_curve_to(cr, 52, 34, 52, 18, 42, 16);
    setRgb(cr, hex(0x5A5A5A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The struts join the bottom of the seat, at 8 + 14 = 22, to the runner at 34. If either one
    // moves, these ends have to follow.
    for (int x : {-28, 24}) strokeLine(cr, hex(0x5A5A5A), 4, x, 22, x, 34);
    if (it.variant == 1) {
        // The load ends at -14 + 22 = 8, exactly the top of the seat, so it rests on the sled.
        roundRectPath(cr, -30, -14, 40, 22, 6);
        fillOutlined(cr, it.accent, 2);
    }
}

void drawPenguin(cairo_t* cr, const Item& it) {
    ellipsePath(cr, 0, 8, 24, 36);
    fillOutlined(cr, kDark, 2.5);
    ellipsePath(cr, 0, 14, 16, 26);
    fillPlain(cr, kSnow);
    // With s as -1 and then 1, one pass draws an eye and a foot on one side and the next pass
    // mirrors them. The eyes end at y -13, just above the white belly that starts at y -12; lower
    // down, their white would run into it.
    for (int s = -1; s <= 1; s += 2) {
        circlePath(cr, s * 7, -16, 3);
        fillPlain(cr, kSnow);
        ellipsePath(cr, s * 10, 44, 9, 4);
        fillPlain(cr, hex(0xF28C28));
    }
    polygonPath(cr, {-5, -10, 5, -10, 0, -2});
    fillPlain(cr, hex(0xF28C28));
    if (it.variant == 1) {
        cairo_rectangle(cr, -20, -4, 40, 7);
        fillOutlined(cr, it.color, 2);
    }
}

void drawCabin(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -40, -6, 80, 50);
    fillOutlined(cr, it.color, 2.5);
    for (int i = 0; i < 4; ++i) strokeLine(cr, darker(it.color, 0.3), 1.5, -40, 4 + i * 11, 40, 4 + i * 11);
    // Painted after the walls, so the eaves at y -4 hide the top edge of the walls at y -6.
    polygonPath(cr, {-50, -4, 0, -44, 50, -4});
    fillOutlined(cr, kSnow, 2.5);
    cairo_rectangle(cr, -8, 18, 16, 26);
    fillOutlined(cr, hex(0x5A3A1E), 2);
    const int windows = it.variant == 0 ? 2 : 1;
    for (int i = 0; i < windows; ++i) {
        // With two windows they stand at x -32 and 16, on either side of the door, which spans -8
        // to 8. With one, the right-hand place is used.
        cairo_rectangle(cr, windows == 2 ? (i ? 16 : -32) : 16, 6, 16, 14);
        fillOutlined(cr, kWindow, 2);
    }
}

// [SECTION] desert

void drawCactus(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -10, -40, 20, 86, 10);
    fillOutlined(cr, it.color, 2.5);
    roundRectPath(cr, -32, -12, 12, 30, 6);
    fillOutlined(cr, it.color, 2.5);
    // A plain patch without an outline, painted over the edges where arm and trunk meet, so the
    // two read as one plant. It runs from x -26, inside the arm, to -8, inside the trunk, and its
    // foot at y 18 is level with the arm's. The right arm below is joined in the same way.
    cairo_rectangle(cr, -26, 10, 18, 8);
    fillPlain(cr, it.color);
    if (it.variant == 1) {
        roundRectPath(cr, 20, -26, 12, 30, 6);
        fillOutlined(cr, it.color, 2.5);
        cairo_rectangle(cr, 8, -4, 18, 8);
        fillPlain(cr, it.color);
    }
    circlePath(cr, 0, -42, 6);
    fillPlain(cr, it.accent);
}

void drawCamel(cairo_t* cr, const Item& it) {
    // The legs come first and start at y 10, inside the body, so the ellipse painted next hides
    // their upper ends.
    for (int x : {-26, -12, 14, 28}) strokeLine(cr, darker(it.color, 0.2), 6, x, 10, x, 46);
    ellipsePath(cr, 0, 6, 38, 18);
    fillOutlined(cr, it.color, 2.5);
    const int humps = it.variant == 0 ? 2 : 1;
    for (int i = 0; i < humps; ++i) {
        // Two humps sit at x -12 and 12, a single one in the middle. They come after the body, so
        // their lower edges show on its flank.
        ellipsePath(cr, humps == 2 ? (i ? 12 : -12) : 0, -10, 14, 14);
        fillOutlined(cr, it.color, 2.5);
    }
    strokeLine(cr, it.color, 10, 34, 0, 44, -28);
    ellipsePath(cr, 48, -30, 11, 7);
    fillOutlined(cr, it.color, 2);
    circlePath(cr, 50, -32, 2);
    fillPlain(cr, kDark);
}

void drawPyramid(cairo_t* cr, const Item& it) {
    polygonPath(cr, {0, -48, 54, 44, -54, 44});
    fillOutlined(cr, it.color, 2.5);
    // The right face in shade: it shares the apex and the right corner with the whole triangle and
    // meets the lit face along a line down to x 14. The courses are drawn later so that they cross
    // both faces.
    polygonPath(cr, {0, -48, 54, 44, 14, 44});
    fillPlain(cr, darker(it.color, 0.15));
    for (int i = 1; i < 4; ++i) {
        // The sides widen by 54 units over a height of 92, which is 13.5 for every 23 units down,
        // so each course ends on the edges. For i = 2 the line is at y -2 and reaches 27 to either
        // side. Another spacing needs another factor.
        double y = -48 + i * 23, half = i * 13.5;
        strokeLine(cr, darker(it.color, 0.3), 1.5, -half, y, half, y);
    }
    if (it.variant == 1) {
        cairo_rectangle(cr, -7, 26, 14, 18);
        fillPlain(cr, kDark);
    }
}

void drawPalm(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -4, 46);
    cairo_curve_to(cr, -8, 10, 6, -20, 2, -34);
    setRgb(cr, hex(0x8A5A2E));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // Angles from 1.05 to 1.93 times M_PI go from left over the top to right, because the sine
        // is negative there and y points down. The middle frond, i = 2, ends almost straight above
        // the crown at y -40, while the first ends near x -43, y -26.
        double a = M_PI * (1.05 + i * 0.22);
        cairo_move_to(cr, 2, -34);
        cairo_curve_to(cr, 2 + std::cos(a) * 20, -50 + std::sin(a) * 10, 2 + std::cos(a) * 40, -40 + std::sin(a) * 14,
                       2 + std::cos(a) * 46, -24 + std::sin(a) * 16);
        setRgb(cr, it.color);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    }
    if (it.variant == 1)
        for (int s = -1; s <= 1; s += 2) {
            circlePath(cr, s * 5, -30, 5);
            fillOutlined(cr, hex(0x6A4A2A), 1.5);
        }
}

void drawTent(cairo_t* cr, const Item& it) {
    polygonPath(cr, {0, -36, 48, 40, -48, 40});
    fillOutlined(cr, it.color, 2.5);
    // The same triangle serves again as a clip that cuts the stripes to the shape of the tent.
    // Cairo can only shrink a clip, so the save and restore are what lift it again; without them
    // the pole and the pennant, which rise above the triangle, would be cut away.
    cairo_save(cr);
    polygonPath(cr, {0, -36, 48, 40, -48, 40});
    cairo_clip(cr);
    // The values -3, -1, 1 and 3 centre the stripes at x -36, -12, 12 and 36. They are 12 wide, so
    // bands of the tent's own colour, equally wide, stay between them.
    for (int i = -3; i <= 3; i += 2) {
        cairo_rectangle(cr, i * 12 - 6, -40, 12, 84);
        fillPlain(cr, it.accent);
    }
    cairo_restore(cr);
    polygonPath(cr, {0, 0, 12, 40, -12, 40});
    fillPlain(cr, kDark);
    if (it.variant == 1) {
        strokeLine(cr, kDark, 2, 0, -36, 0, -50);
        polygonPath(cr, {0, -50, 14, -46, 0, -42});
        fillPlain(cr, hex(0xD94B4B));
    }
}

// [SECTION] the city at night

void drawTower(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -30, -48, 60, 94);
    fillOutlined(cr, it.color, 2.5);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col) {
            // Variant 0 lights the windows like a chessboard. In variant 1 the remainder is simply
            // the column, since row * 3 divides evenly, so the two outer columns are lit and the
            // middle one stays dark.
            const bool lit = it.variant == 0 ? (row + col) % 2 == 0 : (row * 3 + col) % 3 != 1;
            cairo_rectangle(cr, -22 + col * 16, -40 + row * 14, 10, 8);
            fillPlain(cr, lit ? kWindow : darker(it.color, 0.35));
        }
}

void drawStreetLamp(cairo_t* cr, const Item& it) {
    strokeLine(cr, hex(0x3A3A4A), 5, 0, -30, 0, 46);
    ellipsePath(cr, 0, 46, 12, 4);
    fillPlain(cr, hex(0x3A3A4A));
    circlePath(cr, 0, -36, it.variant == 0 ? 12 : 9);
    fillOutlined(cr, it.color, 2);
    // The glow is painted last and at a quarter of full strength, so the lamp and the top of the
    // pole still show through it.
    circlePath(cr, 0, -36, 22);
    setRgb(cr, it.color, 0.25);
    cairo_fill(cr);
}

void drawCar(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -46, 6, 92, 26, 8);
    fillOutlined(cr, it.color, 2.5);
    // Both cabins end at y 10, inside the body that starts at y 6, so no gap opens between them.
    // Variant 1 has the longer roof, from x -40 to 30 instead of -28 to 24.
    if (it.variant == 0) {
        roundRectPath(cr, -28, -14, 52, 24, 8);
    } else {
        roundRectPath(cr, -40, -14, 70, 24, 6);
    }
    fillOutlined(cr, it.color, 2.5);
    cairo_rectangle(cr, -20, -9, 16, 14);
    cairo_rectangle(cr, 2, -9, 16, 14);
    fillPlain(cr, hex(0xBFE3F2));
    for (int x : {-26, 26}) {
        circlePath(cr, x, 34, 10);
        fillOutlined(cr, kDark, 2);
    }
    circlePath(cr, 44, 16, 4);
    fillPlain(cr, kWindow);
}

void drawMoon(cairo_t* cr, const Item& it) {
    circlePath(cr, 0, 0, 30);
    fillOutlined(cr, it.color, 2);
    if (it.variant == 1) {
        // The crescent is a full disc partly covered by a second one in night blue; nothing is cut
        // out. This colour therefore has to stay close to the upper sky of drawNightCity when that
        // palette changes.
        circlePath(cr, 14, -8, 26);
        fillPlain(cr, hex(0x1E2A5A));
    } else {
        for (int i = 0; i < 3; ++i) {
            circlePath(cr, -10 + i * 11, -6 + (i % 2) * 14, 4);
            fillPlain(cr, darker(it.color, 0.12));
        }
    }
}

void drawStar(cairo_t* cr, const Item& it) {
    std::vector<double> pts;
    const int points = it.variant == 0 ? 5 : 4;
    for (int i = 0; i < points * 2; ++i) {
        // Outer corners at radius 28 and inner ones at 11 take turns, starting straight up. Five
        // points give corners 36 degrees apart, four points 45.
        double a = -M_PI / 2 + i * M_PI / points, r = i % 2 ? 11 : 28;
        pts.push_back(std::cos(a) * r);
        pts.push_back(std::sin(a) * r);
    }
    polygonPath(cr, pts);
    fillOutlined(cr, it.color, 2);
}

void drawBench(cairo_t* cr, const Item& it) {
    for (int i = 0; i < 2; ++i) {
        roundRectPath(cr, -44, -6 + i * 14, 88, 9, 3);
        fillOutlined(cr, it.color, 2);
    }
    for (int x : {-34, 34}) strokeLine(cr, hex(0x3A3A4A), 5, x, 16, x, 44);
    if (it.variant == 1) {
        cairo_rectangle(cr, -14, 24, 28, 10);
        fillOutlined(cr, it.accent, 2);
    }
}

// [SECTION] backgrounds

void drawWinter(cairo_t* cr, const Scene& s) {
    verticalGradient(cr, 0, 0, kPictureWidth, s.horizon, s.colours[0], lighter(s.colours[0], 0.6));
    cairo_move_to(cr, 0, s.horizon);
    for (double x = 0; x <= kPictureWidth; x += 150) {
        // Peaks rise between 90 and 140 above the horizon for a layout of zero or more. With
        // layout 1 and x = 150 the remainder of 55.5 + 23 by 50 is 28.5, so that peak stands 118.5
        // above it. The heights come from the layout and use no random numbers.
        double peak = s.horizon - 90 - std::fmod(x * 0.37 + s.layout * 23, 50);
        cairo_line_to(cr, x + 75, peak);
        cairo_line_to(cr, x + 150, s.horizon);
    }
    cairo_close_path(cr);
    fillOutlined(cr, s.colours[1], 2);
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, kSnow);
    // The scene carries the seed for these details, so painting the same scene again puts flakes
    // and drifts in the same places. Both loops share the generator, so another number of flakes
    // also moves the drifts.
    Rng r(s.detailSeed);
    for (int i = 0; i < 30; ++i) {
        circlePath(cr, r.uniform(0, kPictureWidth), r.uniform(0, s.horizon - 10), r.uniform(1.5, 3));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill(cr);
    }
    for (int i = 0; i < 14; ++i) {
        double x = r.uniform(0, kPictureWidth), y = r.uniform(s.horizon + 20, kPictureHeight);
        ellipsePath(cr, x, y, r.uniform(30, 60), 5);
        fillPlain(cr, hex(0xDCE8F2));
    }
}

void drawDesert(cairo_t* cr, const Scene& s) {
    verticalGradient(cr, 0, 0, kPictureWidth, s.horizon, s.colours[0], hex(0xFFF0C8));
    // An odd layout puts the sun on the left. build() uses the same parity for the pyramids, and
    // the water below uses it the other way round.
    circlePath(cr, s.layout % 2 ? 90 : 510, 70, 38);
    fillPlain(cr, hex(0xFFE27A));
    cairo_move_to(cr, 0, s.horizon);
    for (double x = 0; x <= kPictureWidth; x += 10) cairo_line_to(cr, x, s.horizon - 18 * std::sin(x / 90 + s.layout));
    cairo_line_to(cr, kPictureWidth, kPictureHeight);
    cairo_line_to(cr, 0, kPictureHeight);
    cairo_close_path(cr);
    fillPlain(cr, s.colours[1]);
    if (s.surface == 1) {
        // The pool lies in the half of the picture away from the pyramids: at x 430 when they
        // stand at 150 and 270, at 170 when they stand at 380 and 500.
        ellipsePath(cr, s.layout % 2 ? 430 : 170, s.horizon + 60, 110, 26);
        fillOutlined(cr, hex(0x4AB8D8), 2);
    }
    Rng r(s.detailSeed);
    for (int i = 0; i < 12; ++i) {
        double x = r.uniform(0, kPictureWidth), y = r.uniform(s.horizon + 30, kPictureHeight);
        cairo_move_to(cr, x - 30, y);
        cairo_curve_to(cr, x - 10, y - 8, x + 10, y - 8, x + 30, y);
        setRgb(cr, darker(s.colours[1], 0.12));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void drawNightCity(cairo_t* cr, const Scene& s) {
    verticalGradient(cr, 0, 0, kPictureWidth, s.horizon, s.colours[0], hex(0x3A4A8A));
    Rng r(s.detailSeed);
    for (int i = 0; i < 40; ++i) {
        circlePath(cr, r.uniform(0, kPictureWidth), r.uniform(0, s.horizon - 60), r.uniform(0.8, 1.8));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        cairo_fill(cr);
    }
    // Far towers, one flat shade: the skyline the lit towers stand before.
    for (double x = 0; x < kPictureWidth; x += 46) {
        // Heights run from 60 to 130 for a layout of zero or more: with layout 1 and x = 46 the
        // remainder of 78.2 + 31 by 70 is 39.2, so that tower is 99.2 high. The towers cover any
        // stars that fell behind them, so they have to come after the star loop.
        double h = 60 + std::fmod(x * 1.7 + s.layout * 31, 70);
        cairo_rectangle(cr, x, s.horizon - h, 40, h);
        fillPlain(cr, s.colours[1]);
    }
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, hex(0x4A4A55));
    // The pavement is laid over the top 26 units of the road, so it has to be filled second.
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, 26);
    fillPlain(cr, hex(0x8A8A95));
    for (double x = 10; x < kPictureWidth; x += 80) {
        cairo_rectangle(cr, x, s.horizon + 140, 40, 6);
        fillPlain(cr, hex(0xF2F2E6));
    }
}

// [SECTION] scene building

class LandFar : public ThemeBase {
public:
    // The first list follows the order of Kind. The second follows the style numbers in build(): 0
    // is winter, 1 the desert and the rest the city at night. A change to one order has to be made
    // in the other.
    LandFar()
        : ThemeBase(
              {drawSnowman, drawSnowPine, drawIgloo, drawSled, drawPenguin, drawCabin, drawCactus, drawCamel,
               drawPyramid, drawPalm, drawTent, drawTower, drawStreetLamp, drawCar, drawMoon, drawStar, drawBench},
              {drawWinter, drawDesert, drawNightCity}) {}

    // Land in LandTheme.cpp returns the same string, so the name alone does not tell the two
    // themes apart.
    const char* name() const override { return "land"; }

    // The first number in an entry is how many variants the drawer of that kind tells apart, and
    // the list holds its colours. A number above that would only repeat the drawer's last branch.
    // Values outside the cases, KindCount among them, get an empty entry.
    KindInfo info(int kind) const override {
        switch (kind) {
            case Snowman: return {2, true, kBright};
            case SnowPine: return {2, true, {hex(0x2E7A4A), hex(0x7AB83A), hex(0x1E4A5A)}};
            case Igloo: return {2, true, kBright};
            case Sled: return {2, true, kBright};
            case Penguin: return {2, true, kBright};
            case Cabin: return {2, true, {hex(0xA8703E), hex(0xD94B4B), hex(0x3F7FD9), hex(0x4BA86B)}};
            case Cactus: return {2, true, {hex(0x4BA86B), hex(0x1E5A3A), hex(0xA8D84A)}};
            // Darker than the sand, so a camel that comes or goes shows.
            case Camel: return {2, true, {hex(0x9A6236), hex(0xF2EEE4), hex(0x5A4A3E)}};
            case Pyramid: return {2, true, {hex(0xC8985A), hex(0x9A9AA8), hex(0xC8684A)}};
            case Palm: return {2, true, {hex(0x3E9E4E), hex(0xA8C83A), hex(0x1E5A3A)}};
            case Tent: return {2, true, kBright};
            case Tower: return {2, true, {hex(0x3A4A6A), hex(0x5A3A6A), hex(0x2A5A6A), hex(0x6A5A4A)}};
            case StreetLamp: return {2, false, {hex(0xFFE27A), hex(0x9AE0FF), hex(0xFF9A7A)}};
            case Car: return {2, true, kBright};
            case Moon: return {2, true, {hex(0xF7F0C8), hex(0xFFE27A)}};
            case Star: return {2, false, {hex(0xFFE27A), hex(0xFFFFFF), hex(0x9AE0FF)}};
            case Bench: return {2, true, {hex(0xA8703E), hex(0x3F7FD9), hex(0x4BA86B), hex(0xD94B4B)}};
            default: return {};
        }
    }

    // The random choices draw in turn from one generator, so seed and style fix the scene. A draw
    // added or removed part of the way through changes what follows it for existing seeds. The
    // horizon has to be set before any placing, because the bands are measured from it.
    Scene build(unsigned seed, int style) const override {
        Rng r(seed);
        Scene s = startScene(r, style, true);
        Placer placer;
        std::vector<Item> back, front;
        if (style == 0) {
            s.horizon = r.uniform(210, 240);
            s.colours = {r.pick(std::vector<Rgb>{hex(0x8ECDF2), hex(0xA8C8E8), hex(0xC8B8E8)}),
                         r.pick(std::vector<Rgb>{hex(0xDDE8F5), hex(0xC8D8EA), hex(0xE8EEF5)})};
            scatter(r, placer, {10, s.horizon - 60, 590, s.horizon + 40}, {SnowPine, Cabin, SnowPine, Igloo}, 4, 100, 1,
                    back, true);
            scatter(r, placer, {10, s.horizon + 40, 590, 535},
                    {Snowman, Penguin, Sled, SnowPine, Igloo, Penguin, Snowman, Cabin}, 12, 95, 5, front, true);
        } else if (style == 1) {
            s.horizon = r.uniform(220, 250);
            s.colours = {r.pick(std::vector<Rgb>{hex(0x7EC3F0), hex(0xF5C89A), hex(0x9AD0F5)}),
                         r.pick(std::vector<Rgb>{hex(0xE8C88A), hex(0xF0D49A), hex(0xD9B878)})};
            for (int i = 0; i < 2; ++i) {
                // The pyramids get set places, 120 apart, and are never reported to the placer, so
                // objects scattered afterwards may stand in front of them.
                Item p = make(r, Pyramid, (s.layout % 2 ? 150 : 380) + i * 120, s.horizon - 40, r.uniform(110, 130));
                p.fixed = true;
                back.push_back(p);
            }
            scatter(r, placer, {10, s.horizon - 20, 590, 535}, {Cactus, Camel, Palm, Tent, Cactus, Camel, Palm, Cactus},
                    14, 86, 5, front, true);
        } else {
            s.horizon = r.uniform(250, 280);
            s.colours = {r.pick(std::vector<Rgb>{hex(0x101A3A), hex(0x1A1040), hex(0x0E2238)}),
                         r.pick(std::vector<Rgb>{hex(0x26304E), hex(0x2E2648), hex(0x1E3040)})};
            back.push_back(make(r, Moon, s.layout % 2 ? 90 : 510, 60, r.uniform(80, 95)));
            scatter(r, placer, {10, 10, 590, 110}, {Star}, 3, 70, 1, back, false);
            for (int i = 0; i < 4; ++i) {
                // The towers share the width in steps of 150 and shift by up to 20 either way, so
                // two neighbours come no closer than 110 between centres.
                Item t = make(r, Tower, 75 + i * 150 + r.uniform(-20, 20), s.horizon - 46, r.uniform(100, 115));
                t.fixed = true;
                back.push_back(t);
            }
            scatter(r, placer, {10, 10, 590, 120}, {Star}, 2, 70, 1, back, false);
            scatter(r, placer, {10, s.horizon + 5, 590, 535}, {Car, StreetLamp, Bench, Car, StreetLamp, Car}, 13, 92, 5,
                    front, true);
        }
        addInDepthOrder(s, back, front);
        return s;
    }

private:
    void paint(Rng& r, Item& it, const KindInfo& ki) const override { paintPlainOr(r, it, ki, kSnow, kBright); }
};

}  // namespace

// The theme is built on the first call and lives until the program ends, so the reference stays
// valid. Its methods are const and keep no state between calls, which lets callers share the one
// object.
const Theme& landFarTheme() {
    static LandFar theme;
    return theme;
}

}  // namespace lvl
