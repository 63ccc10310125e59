// SPDX-License-Identifier: MIT
// Pets: cats and dogs at home, pets in the garden, and an aquarium.
//
// [SECTION] kinds and palettes
// [SECTION] animals
// [SECTION] toys, homes and things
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
    // The constructor of Pets lists its draw functions in this same order, from drawCat at 0 to
    // drawPebble at 27, so insert a new kind at the same place in both and give it a case in info.
    Cat,
    Dog,
    Fish,
    FishBowl,
    BirdCage,
    Bird,
    Yarn,
    Ball,
    Bone,
    Mouse,
    PetBed,
    FoodBowl,
    PlantPot,
    Doghouse,
    Rabbit,
    Butterfly,
    Seaweed,
    Castle,
    Chest,
    Shell,
    Turtle,
    Bubbles,
    Snail,
    Frame,
    Lamp,
    Flower,
    Starfish,
    Pebble,
    KindCount
};

// These vectors are filled during static initialisation. Code that builds a scene from another
// file's static initialiser could find them empty.
const std::vector<Rgb> kBright = {hex(0xD94B4B), hex(0x3F7FD9), hex(0x4BA86B), hex(0xF2C53D),
                                  hex(0x8E5BC9), hex(0xF28DB2), hex(0xF28C28), hex(0x2BB5B0)};
const std::vector<Rgb> kCatFur = {hex(0xE8953A), hex(0x9A9A9A), hex(0x3A3A3A),
                                  hex(0xF2F2F2), hex(0x8A5A3A), hex(0xEED9B0)};
const std::vector<Rgb> kDogFur = {hex(0xD9A766), hex(0x8A5A3A), hex(0xF0F0F0),
                                  hex(0x3A3A3A), hex(0xE8C06A), hex(0xB0B0B0)};
const std::vector<Rgb> kFishColours = {hex(0xF28C28), hex(0xF2C53D), hex(0xD94B4B), hex(0x3F9FD9),
                                       hex(0x8E5BC9), hex(0xF28DB2), hex(0x4BC89B)};
const Rgb kWhite = hex(0xFAFAF5);
const Rgb kDark = hex(0x2A2A2A);
const Rgb kWood = hex(0xA8743A);

// [SECTION] animals

void eye(cairo_t* cr, double x, double y, double r, Rgb iris) {
    // The iris is taller than wide and the pupil is a narrow upright ellipse. For r = 5 the iris
    // is 5 by 6, the pupil 2.25 by 4.5, and the highlight has radius 1.5. The order matters, since
    // each shape covers the one before.
    ellipsePath(cr, x, y, r, r * 1.2);
    fillPlain(cr, iris);
    ellipsePath(cr, x, y, r * 0.45, r * 0.9);
    fillPlain(cr, kDark);
    circlePath(cr, x - r * 0.3, y - r * 0.4, r * 0.3);
    fillPlain(cr, kWhite);
}

void drawCat(cairo_t* cr, const Item& it) {
    Rgb fur = it.color, line = darker(fur, 0.45);
    // The tail starts inside the area of the body ellipse drawn next, which hides its root.
    cairo_move_to(cr, 18, 38);
    cairo_curve_to(cr, 52, 40, 54, 0, 40, -8);
    setRgb(cr, line);
    cairo_set_line_width(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // An outlined open curve is made by stroking one path twice: 11 wide in the dark shade, then 7
    // wide in the fur colour, leaving 2 of outline on both sides. A plain cairo_stroke here would
    // clear the path before the second pass.
    cairo_stroke_preserve(cr);
    setRgb(cr, fur);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    ellipsePath(cr, 0, 20, 28, 26);
    fillOutlined(cr, fur, 2.5);
    if (it.variant == 2) {
        ellipsePath(cr, 0, 22, 13, 18);
        fillPlain(cr, kWhite);
    }
    // Both ears share one path and one fill, and so do their pink insides. They come before the
    // head, which covers their lower ends.
    polygonPath(cr, {-20, -26, -22, -50, -4, -36});
    polygonPath(cr, {20, -26, 22, -50, 4, -36});
    fillOutlined(cr, fur, 2.5);
    polygonPath(cr, {-17, -32, -18, -44, -9, -36});
    polygonPath(cr, {17, -32, 18, -44, 9, -36});
    fillPlain(cr, hex(0xF2A0A8));
    ellipsePath(cr, 0, -18, 24, 21);
    fillOutlined(cr, fur, 2.5);
    if (it.variant == 1) {
        // Variant 1 adds three stripes on the forehead and three on the left flank, at y 10, 20
        // and 30. They must follow the head and body fills or they would be painted over.
        for (int i = -1; i <= 1; ++i) strokeLine(cr, line, 3, i * 7, -38, i * 6, -30);
        for (int i = 0; i < 3; ++i) strokeLine(cr, line, 3.5, -26, 10 + i * 10, -16, 12 + i * 10);
    }
    eye(cr, -9, -20, 5, hex(0x8CC63F));
    eye(cr, 9, -20, 5, hex(0x8CC63F));
    polygonPath(cr, {-3, -10, 3, -10, 0, -6});
    fillPlain(cr, hex(0xE86A7A));
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 2; ++i) strokeLine(cr, darker(fur, 0.6), 1.5, s * 8, -8 + i * 3, s * 26, -11 + i * 7);
}

void drawDog(cairo_t* cr, const Item& it) {
    Rgb fur = it.color;
    // The same segment is drawn 10 wide and then 6 wide, which leaves a dark edge of 2 along the
    // tail. The body then covers its root.
    strokeLine(cr, darker(fur, 0.45), 10, 24, 28, 42, 12);
    strokeLine(cr, fur, 6, 24, 28, 42, 12);
    ellipsePath(cr, 0, 22, 30, 25);
    fillOutlined(cr, fur, 2.5);
    for (double x : {-14.0, 14.0}) {
        ellipsePath(cr, x, 42, 10, 6);
        fillOutlined(cr, fur, 2);
    }
    ellipsePath(cr, 0, -14, 25, 23);
    fillOutlined(cr, fur, 2.5);
    // The patch goes on before the eyes, so the right eye stays visible on top of it.
    if (it.variant == 1) {
        ellipsePath(cr, 10, -20, 10, 9);
        fillPlain(cr, darker(fur, 0.35));
    }
    for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, s * 24, -10, 9, 19);
        fillOutlined(cr, darker(fur, 0.3), 2);
    }
    ellipsePath(cr, 0, -2, 13, 10);
    fillOutlined(cr, lighter(fur, 0.4), 2);
    ellipsePath(cr, 0, -7, 5, 4);
    fillPlain(cr, kDark);
    eye(cr, -9, -18, 4, hex(0x7A4A24));
    eye(cr, 9, -18, 4, hex(0x7A4A24));
    // Variant 2 wears a collar with a tag in place of the tongue; variants 0 and 1 both show the
    // tongue.
    if (it.variant == 2) {
        roundRectPath(cr, -18, 6, 36, 7, 3);
        fillOutlined(cr, hex(0xD9262B), 1.5);
        circlePath(cr, 0, 16, 4);
        fillOutlined(cr, hex(0xF2C53D), 1.5);
    } else {
        ellipsePath(cr, 0, 8, 4, 5);
        fillPlain(cr, hex(0xE86A7A));
    }
}

// The factor s scales the coordinates but not the outline widths, so a fish drawn at 0.55 keeps
// full weight outlines. Scaling the Cairo context instead, as drawFrame does, thins the lines as
// well.
void fishShape(cairo_t* cr, const Item& it, double s) {
    polygonPath(cr, {-30 * s, 0, -48 * s, -18 * s, -48 * s, 18 * s});
    fillOutlined(cr, darker(it.color, 0.1), 2);
    polygonPath(cr, {-10 * s, -18 * s, 8 * s, -30 * s, 14 * s, -16 * s});
    fillOutlined(cr, darker(it.color, 0.1), 2);
    ellipsePath(cr, 0, 0, 36 * s, 22 * s);
    fillOutlined(cr, it.color, 2.5);
    // The stripes end at 18 s, inside the body, whose half height at x -12 s is about 20.7 s.
    if (it.variant == 1)
        for (double x : {-12.0, 2.0}) strokeLine(cr, kWhite, 5 * s, x * s, -18 * s, x * s, 18 * s);
    circlePath(cr, 20 * s, -5 * s, 5 * s);
    fillPlain(cr, kWhite);
    circlePath(cr, 21 * s, -5 * s, 2.5 * s);
    fillPlain(cr, kDark);
}

void drawFish(cairo_t* cr, const Item& it) { fishShape(cr, it, 1.0); }

void drawBird(cairo_t* cr, const Item& it) {
    strokeLine(cr, hex(0xE08A2A), 3, -4, 30, -6, 44);
    strokeLine(cr, hex(0xE08A2A), 3, 6, 30, 6, 44);
    polygonPath(cr, {-24, 10, -46, 18, -44, 4});
    fillOutlined(cr, darker(it.color, 0.2), 2);
    ellipsePath(cr, 0, 12, 26, 20);
    fillOutlined(cr, it.color, 2.5);
    circlePath(cr, 16, -10, 15);
    fillOutlined(cr, it.color, 2.5);
    polygonPath(cr, {28, -12, 42, -8, 28, -4});
    fillOutlined(cr, hex(0xF2A03A), 1.5);
    ellipsePath(cr, -4, 12, 14, 9);
    fillOutlined(cr, darker(it.color, 0.2), 2);
    circlePath(cr, 19, -13, 3);
    fillPlain(cr, kDark);
}

void drawRabbit(cairo_t* cr, const Item& it) {
    circlePath(cr, -28, 24, 9);
    fillOutlined(cr, kWhite, 2);
    ellipsePath(cr, -4, 22, 26, 22);
    fillOutlined(cr, it.color, 2.5);
    // The ears reach down to y -14, below the top of the head at y -23, so the head drawn
    // afterwards hides their lower ends.
    for (double dx : {0.0, 12.0}) {
        ellipsePath(cr, 14 + dx, -34, 6, 20);
        fillOutlined(cr, it.color, 2);
        ellipsePath(cr, 14 + dx, -32, 3, 13);
        fillPlain(cr, hex(0xF2A0A8));
    }
    circlePath(cr, 20, -6, 17);
    fillOutlined(cr, it.color, 2.5);
    circlePath(cr, 26, -9, 3);
    fillPlain(cr, kDark);
    circlePath(cr, 36, -2, 2.5);
    fillPlain(cr, hex(0xE86A7A));
}

void drawTurtle(cairo_t* cr, const Item& it) {
    // Legs and head are gathered in one path and filled together. The shell comes later and covers
    // where they join it.
    for (double x : {-24.0, 20.0}) ellipsePath(cr, x, 20, 10, 6);
    ellipsePath(cr, 44, 4, 12, 10);
    fillOutlined(cr, hex(0x9CCB5F), 2);
    circlePath(cr, 48, 1, 2);
    fillPlain(cr, kDark);
    cairo_move_to(cr, -40, 16);
    // The curve does not reach its control points: with both at y -30 the shell peaks at about y
    // -18.5, which leaves room for the diamonds, whose tops are at y -8.
    cairo_curve_to(cr, -40, -30, 36, -30, 36, 16);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    for (double x : {-18.0, 0.0, 18.0}) {
        polygonPath(cr, {x - 8, 0, x, -8, x + 8, 0, x, 8});
        fillPlain(cr, darker(it.color, 0.2));
    }
}

void drawSnail(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, -44, 40);
    cairo_line_to(cr, 34, 40);
    cairo_curve_to(cr, 44, 40, 46, 20, 36, 16);
    cairo_line_to(cr, -40, 30);
    cairo_close_path(cr);
    fillOutlined(cr, hex(0xC9B48A), 2);
    strokeLine(cr, hex(0x8A7A5A), 2.5, 34, 18, 40, -2);
    strokeLine(cr, hex(0x8A7A5A), 2.5, 30, 18, 28, -2);
    circlePath(cr, -4, 8, 30);
    fillOutlined(cr, it.color, 2.5);
    cairo_move_to(cr, -4, 8);
    // The spiral's radius is twice the angle, so two full turns bring it to just under 25 and keep
    // it inside the shell of radius 30. Its centre (-4, 8) must stay that of the shell circle.
    for (double a = 0; a < 4 * M_PI; a += 0.2) cairo_line_to(cr, -4 + a * 2 * std::cos(a), 8 + a * 2 * std::sin(a));
    setRgb(cr, darker(it.color, 0.4));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void drawButterfly(cairo_t* cr, const Item& it) {
    for (int s = -1; s <= 1; s += 2) {
        // The upper and lower wing of one side are filled as one path. The dark body is drawn
        // after both sides and covers the line where they meet.
        ellipsePath(cr, s * 20, -12, 20, 18);
        ellipsePath(cr, s * 16, 16, 14, 12);
        fillOutlined(cr, it.color, 2);
        if (it.variant == 1) {
            circlePath(cr, s * 22, -14, 6);
            fillPlain(cr, kWhite);
        }
    }
    ellipsePath(cr, 0, 2, 4, 24);
    fillPlain(cr, kDark);
    strokeLine(cr, kDark, 2, 0, -20, -8, -32);
    strokeLine(cr, kDark, 2, 0, -20, 8, -32);
}

// [SECTION] toys, homes and things

void drawFishBowl(cairo_t* cr, const Item& it) {
    circlePath(cr, 0, 4, 42);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1.0, 0.6);
    cairo_fill(cr);
    // The clip gives the water rectangle and the gravel the round shape of the bowl. It is dropped
    // before the fish is drawn, so the fish is not cut by it.
    cairo_save(cr);
    circlePath(cr, 0, 4, 42);
    cairo_clip(cr);
    cairo_rectangle(cr, -50, -14, 100, 70);
    cairo_set_source_rgba(cr, 0.35, 0.65, 0.9, 0.6);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) circlePath(cr, -28 + i * 9, 40 - (i % 2) * 3, 5);
    fillPlain(cr, hex(0xC8A070));
    cairo_restore(cr);
    cairo_save(cr);
    // The translation comes before the mirroring scale, so the offset itself is not mirrored:
    // variant 0 sits at x -4 facing right, variant 1 at x 6 facing left.
    cairo_translate(cr, it.variant == 0 ? -4 : 6, 12);
    cairo_scale(cr, it.variant == 0 ? 1 : -1, 1);
    // The bowl's variant decides the direction of the fish, so a copy with variant 0 is drawn;
    // otherwise fishShape would also add stripes to the mirrored fish.
    Item fish = it;
    fish.variant = 0;
    fishShape(cr, fish, 0.55);
    cairo_restore(cr);
    // The glass edge is stroked last so that it lies over the water and fish. The rim below reuses
    // the line width set here.
    circlePath(cr, 0, 4, 42);
    setRgb(cr, hex(0x7A9AB0));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    ellipsePath(cr, 0, -36, 22, 5);
    setRgb(cr, hex(0x7A9AB0));
    cairo_stroke(cr);
}

void drawBirdCage(cairo_t* cr, const Item& it) {
    Rgb gold = hex(0xD9A82B);
    cairo_save(cr);
    // The bird is drawn at 0.55 scale and moved down by 8, which puts its feet, at y 44 in
    // drawBird, at about y 32 on the perch. Change the perch height together with these numbers.
    cairo_translate(cr, it.variant == 0 ? -10 : 10, 8);
    cairo_scale(cr, 0.55 * (it.variant == 0 ? 1 : -1), 0.55);
    Item bird = it;
    drawBird(cr, bird);
    cairo_restore(cr);
    strokeLine(cr, kWood, 3, -26, 32, 26, 32);
    // Seven bars rise from x -30 to 30 and bend together at (0, -42). They are stroked after the
    // bird so that it appears behind them, and the base then covers their lower ends.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * 10, 44);
        cairo_line_to(cr, i * 10, -14);
        cairo_curve_to(cr, i * 8, -34, i * 2, -40, 0, -42);
    }
    setRgb(cr, gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, -36, 40, 72, 8);
    fillOutlined(cr, gold, 2);
    circlePath(cr, 0, -46, 5);
    setRgb(cr, gold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawYarn(cairo_t* cr, const Item& it) {
    // The loose end begins about 31 units from the ball's centre, inside its radius of 34, so the
    // ball drawn next hides the start.
    cairo_move_to(cr, 24, 30);
    cairo_curve_to(cr, 40, 46, 30, 20, 48, 40);
    setRgb(cr, it.color);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    circlePath(cr, 0, 10, 34);
    fillOutlined(cr, it.color, 2.5);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -30, -4 + i * 10);
        cairo_curve_to(cr, -10, -18 + i * 14, 10, -10 + i * 12, 30, -14 + i * 14);
    }
    setRgb(cr, darker(it.color, 0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void drawBall(cairo_t* cr, const Item& it) {
    circlePath(cr, 0, 10, 34);
    fillOutlined(cr, it.color, 2.5);
    cairo_save(cr);
    // The clip is 1 smaller than the ball, so the stripe follows the round shape while most of the
    // dark outline stays uncovered.
    circlePath(cr, 0, 10, 33);
    cairo_clip(cr);
    cairo_rectangle(cr, -40, 2, 80, 14);
    fillPlain(cr, it.accent);
    cairo_restore(cr);
    circlePath(cr, -12, -6, 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
}

void drawBone(cairo_t* cr, const Item& it) {
    for (int s = -1; s <= 1; s += 2) {
        // Four knobs and the bar are collected into one path and filled by a single call. This
        // counts on circlePath starting its own subpath, because a bare cairo_arc would join to
        // the previous circle.
        circlePath(cr, s * 34, 4, 11);
        circlePath(cr, s * 34, 22, 11);
    }
    cairo_rectangle(cr, -34, 4, 68, 18);
    fillOutlined(cr, it.color, 2.5);
}

void drawMouse(cairo_t* cr, const Item& it) {
    // The tail is stroked first and starts inside the body, which then covers that end.
    cairo_move_to(cr, -30, 30);
    cairo_curve_to(cr, -50, 30, -40, 6, -54, 6);
    setRgb(cr, hex(0xE86A7A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, -32, 36);
    cairo_curve_to(cr, -32, 0, 10, -4, 38, 30);
    cairo_line_to(cr, 38, 36);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    circlePath(cr, 8, 6, 10);
    fillOutlined(cr, hex(0xF2A0A8), 2);
    circlePath(cr, 24, 20, 2.5);
    fillPlain(cr, kDark);
    circlePath(cr, 39, 31, 3);
    fillPlain(cr, hex(0xE86A7A));
}

void drawPetBed(cairo_t* cr, const Item& it) {
    ellipsePath(cr, 0, 18, 50, 26);
    fillOutlined(cr, it.color, 3);
    ellipsePath(cr, 0, 14, 38, 16);
    fillPlain(cr, lighter(it.color, 0.45));
    if (it.variant == 1) {
        // The three dots form one path and take the bed's own colour, which shows against the
        // lighter cushion.
        for (int i = -1; i <= 1; ++i) circlePath(cr, i * 20, 14, 4);
        fillPlain(cr, it.color);
    }
}

void drawFoodBowl(cairo_t* cr, const Item& it) {
    // Variant 1 draws food in two layers. This rear heap is partly hidden by the bowl and rim that
    // follow, and its tops reach y -4, above the rim's upper edge at y 4.
    if (it.variant == 1) {
        for (int i = 0; i < 9; ++i) circlePath(cr, -26 + i * 6.5, 10 - (i % 3) * 4, 6);
        fillOutlined(cr, hex(0x9A5A2A), 1.5);
    }
    polygonPath(cr, {-40, 10, 40, 10, 30, 40, -30, 40});
    fillOutlined(cr, it.color, 2.5);
    ellipsePath(cr, 0, 10, 40, 6);
    fillOutlined(cr, lighter(it.color, 0.2), 2);
    // The front layer goes over the rim, so the bowl looks filled rather than having food behind
    // it.
    if (it.variant == 1)
        for (int i = 0; i < 7; ++i) {
            circlePath(cr, -22 + i * 7.5, 8 - (i % 2) * 3, 5.5);
            fillOutlined(cr, hex(0x9A5A2A), 1.5);
        }
    circlePath(cr, 0, 26, 7);
    fillPlain(cr, kWhite);
}

void drawPlantPot(cairo_t* cr, const Item& it) {
    for (int i = 0; i < 6; ++i) {
        // The leaves fan evenly around straight up: i - 2.5 runs from -2.5 to 2.5, so the outer
        // ones lean about 64 degrees to either side.
        double a = -M_PI / 2 + (i - 2.5) * 0.45;
        cairo_save(cr);
        cairo_translate(cr, 0, 0);
        // Rotating the context lets one horizontal ellipse serve for all six leaves. The save and
        // restore around it stop the angles from adding up.
        cairo_rotate(cr, a);
        ellipsePath(cr, 26, 0, 24, 9);
        fillOutlined(cr, hex(0x4E9A3A), 2);
        cairo_restore(cr);
    }
    if (it.variant == 1) {
        const double fl[3][2] = {{-22, -30}, {4, -44}, {24, -26}};
        for (auto& f : fl) {
            circlePath(cr, f[0], f[1], 7);
            fillOutlined(cr, it.accent, 1.5);
        }
    }
    // The pot is drawn last to hide the leaf roots, which start 2 units from the origin.
    polygonPath(cr, {-26, 2, 26, 2, 18, 44, -18, 44});
    fillOutlined(cr, it.color, 2.5);
}

void drawDoghouse(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -40, -8, 80, 54);
    fillOutlined(cr, it.color, 2.5);
    polygonPath(cr, {-50, -4, 0, -46, 50, -4, 44, 2, 0, -36, -44, 2});
    fillOutlined(cr, it.accent, 2.5);
    cairo_move_to(cr, -16, 46);
    cairo_line_to(cr, -16, 18);
    // The arc starts at angle pi, which is (-16, 18), exactly where the left side of the door
    // ends, and leaves at (16, 18) for the right side. Its radius must stay equal to the door's
    // half width.
    cairo_arc(cr, 0, 18, 16, M_PI, 2 * M_PI);
    cairo_line_to(cr, 16, 46);
    cairo_close_path(cr);
    fillPlain(cr, hex(0x3A2A1E));
    if (it.variant == 1) {
        for (int s = -1; s <= 1; s += 2) circlePath(cr, s * 10, -16, 4);
        cairo_rectangle(cr, -10, -19, 20, 6);
        fillPlain(cr, kWhite);
    }
}

void drawSeaweed(cairo_t* cr, const Item& it) {
    int n = it.variant == 0 ? 3 : 5;
    for (int i = 0; i < n; ++i) {
        // Strands stand 13 apart and centred on x 0: three at -13, 0 and 13, five from -26 to 26.
        // Odd ones are 14 taller.
        double base = (i - (n - 1) / 2.0) * 13, height = 80 + (i % 2) * 14;
        std::vector<double> left, right;
        for (int k = 0; k <= 12; ++k) {
            double t = k / 12.0, y = 46 - t * height;
            // The sine sways the strand through one and a half waves from root to tip, and adding
            // i shifts the phase so that neighbours do not run parallel. The half width tapers
            // from 7.5 to 1.5.
            double x = base + 9 * std::sin(t * 3 * M_PI + i), w = 6 * (1 - t) + 1.5;
            left.insert(left.end(), {x - w, y});
            // Left points are appended from root to tip and right points inserted at the front, so
            // those end up from tip to root. Joined, they run up one side and down the other;
            // appending both would make the outline cross itself. Inserting x and y as a pair
            // keeps them in order.
            right.insert(right.begin(), {x + w, y});
        }
        left.insert(left.end(), right.begin(), right.end());
        polygonPath(cr, left);
        fillOutlined(cr, i % 2 ? lighter(it.color, 0.15) : it.color, 2);
    }
}

void drawCastle(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -40, 0, 80, 46);
    cairo_rectangle(cr, -44, -26, 24, 72);
    cairo_rectangle(cr, 20, -26, 24, 72);
    fillOutlined(cr, it.color, 2.5);
    for (double x : {-44.0, -32.0, 20.0, 32.0}) {
        cairo_rectangle(cr, x, -34, 8, 8);
        fillOutlined(cr, it.color, 2);
    }
    cairo_move_to(cr, -12, 46);
    cairo_line_to(cr, -12, 22);
    // As in the doghouse door, the arc's radius equals the half width of the gate, so the curve
    // meets both sides without a step.
    cairo_arc(cr, 0, 22, 12, M_PI, 2 * M_PI);
    cairo_line_to(cr, 12, 46);
    cairo_close_path(cr);
    fillPlain(cr, hex(0x2A3A4A));
    if (it.variant == 1) {
        // The flag stands on the right tower, its pole starting at y -34 where the battlements
        // end.
        strokeLine(cr, kDark, 2, 32, -34, 32, -52);
        polygonPath(cr, {32, -52, 46, -47, 32, -42});
        fillPlain(cr, it.accent);
    }
}

void drawChest(cairo_t* cr, const Item& it) {
    roundRectPath(cr, -40, 0, 80, 40, 4);
    fillOutlined(cr, it.color, 2.5);
    // Variant 1 is an open chest with a raised lid and a heap of coins; otherwise the lid is a
    // closed curve. The clasp comes after both branches because it overlaps the join at y 0.
    if (it.variant == 1) {
        polygonPath(cr, {-40, 0, 40, 0, 34, -30, -34, -30});
        fillOutlined(cr, darker(it.color, 0.2), 2.5);
        for (int i = 0; i < 5; ++i) circlePath(cr, -24 + i * 12, -2 - (i % 2) * 5, 7);
        fillOutlined(cr, hex(0xF2C53D), 1.5);
    } else {
        cairo_move_to(cr, -40, 0);
        cairo_curve_to(cr, -40, -26, 40, -26, 40, 0);
        cairo_close_path(cr);
        fillOutlined(cr, darker(it.color, 0.1), 2.5);
    }
    cairo_rectangle(cr, -6, -2, 12, 14);
    fillOutlined(cr, hex(0xF2C53D), 1.5);
}

void drawShell(cairo_t* cr, const Item& it) {
    cairo_move_to(cr, 0, 38);
    // The fan spans 0.7 pi, or 126 degrees, centred on straight up. Beginning at the hinge (0, 38)
    // turns the arc into a wedge.
    cairo_arc(cr, 0, 38, 42, M_PI * 1.15, M_PI * 1.85);
    cairo_close_path(cr);
    fillOutlined(cr, it.color, 2.5);
    for (int i = 1; i < 6; ++i) {
        // The ridges split the fan into six equal parts and skip both ends, which are the shell's
        // own sides; i = 3 points straight up. At length 40 they stop 2 short of the edge.
        double a = M_PI * (1.15 + 0.7 * i / 6);
        strokeLine(cr, darker(it.color, 0.25), 2, 0, 38, 40 * std::cos(a), 38 + 40 * std::sin(a));
    }
}

void drawBubbles(cairo_t* cr, const Item& it) {
    // Each row holds x, y and radius. Variant 0 uses the first four rows and the other variant
    // adds the last two, so the order of the rows decides which bubbles are extra.
    const double b[6][3] = {{0, 34, 10}, {10, 8, 13}, {-8, -16, 9}, {6, -36, 12}, {-16, 18, 6}, {18, -14, 6}};
    int n = it.variant == 0 ? 4 : 6;
    for (int i = 0; i < n; ++i) circlePath(cr, b[i][0], b[i][1], b[i][2]);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    // One path holds the whole group, so the thin white fill is applied once even where bubbles
    // overlap, and keeping the path lets the same circles be stroked.
    cairo_fill_preserve(cr);
    setRgb(cr, it.color);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawFrame(cairo_t* cr, const Item& it) {
    cairo_rectangle(cr, -44, -36, 88, 72);
    fillOutlined(cr, it.color, 2.5);
    cairo_rectangle(cr, -34, -26, 68, 52);
    fillPlain(cr, hex(0xEAF4F8));
    if (it.variant == 0) {
        // A new Item carries just the colour into the picture, so the frame's own variant and
        // colour are not passed on. At 0.6 scale the fish spans x -28.8 to 21.6, within the
        // picture's half width of 34.
        Item fish;
        fish.color = it.accent;
        cairo_save(cr);
        cairo_scale(cr, 0.6, 0.6);
        fishShape(cr, fish, 1.0);
        cairo_restore(cr);
    } else if (it.variant == 1) {
        Item bone;
        bone.color = kWhite;
        cairo_save(cr);
        // The bone in drawBone is centred on y 13, which becomes about 7 at 0.55 scale, so moving
        // up by 7 centres it in the frame.
        cairo_translate(cr, 0, -7);
        cairo_scale(cr, 0.55, 0.55);
        drawBone(cr, bone);
        cairo_restore(cr);
    } else {
        cairo_move_to(cr, 0, 18);
        // The two curves end where the path began, which closes the heart without a separate line.
        cairo_curve_to(cr, -30, -2, -14, -24, 0, -10);
        cairo_curve_to(cr, 14, -24, 30, -2, 0, 18);
        fillPlain(cr, it.accent);
    }
}

void drawLamp(cairo_t* cr, const Item& it) {
    strokeLine(cr, hex(0x555555), 4, 0, -20, 0, 44);
    ellipsePath(cr, 0, 45, 18, 4);
    fillPlain(cr, hex(0x555555));
    polygonPath(cr, {-16, -46, 16, -46, 28, -14, -28, -14});
    fillOutlined(cr, it.color, 2.5);
}

void drawFlower(cairo_t* cr, const Item& it) {
    strokeLine(cr, hex(0x3E8E3E), 4, 0, 0, 0, 46);
    ellipsePath(cr, 8, 30, 10, 4);
    fillPlain(cr, hex(0x3E8E3E));
    int petals = it.variant == 0 ? 5 : 8;
    for (int p = 0; p < petals; ++p) {
        // Petals are spread evenly around (0, -8), 72 degrees apart for five and 45 for eight.
        // They share one path, and the yellow centre is drawn over their inner ends.
        double a = p * 2 * M_PI / petals;
        ellipsePath(cr, 14 * std::cos(a), -8 + 14 * std::sin(a), 9, 9);
    }
    fillOutlined(cr, it.color, 2);
    circlePath(cr, 0, -8, 8);
    fillPlain(cr, hex(0xF7D23A));
}

void drawStarfish(cairo_t* cr, const Item& it) {
    std::vector<double> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between radius 38 and 15, which makes five arms.
        // Starting at -pi / 2 puts the first tip straight up, at y -30.
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 15 : 38;
        pts.push_back(r * std::cos(a));
        pts.push_back(8 + r * std::sin(a));
    }
    polygonPath(cr, pts);
    fillOutlined(cr, it.color, 2.5);
}

void drawPebble(cairo_t* cr, const Item& it) {
    ellipsePath(cr, -14, 30, 26, 16);
    fillOutlined(cr, it.color, 2.5);
    ellipsePath(cr, 20, 34, 18, 12);
    fillOutlined(cr, lighter(it.color, 0.2), 2.5);
}

// [SECTION] backgrounds

void drawRoom(cairo_t* cr, const Scene& s) {
    // The room reads four colours by position as set in build for style 0: wall, floor, curtains
    // and rug.
    Rgb wall = s.colours[0];
    cairo_rectangle(cr, 0, 0, kPictureWidth, s.horizon);
    fillPlain(cr, wall);
    // The layout number is used twice: modulo 3 picks stripes, diamonds or a plain wall, and
    // modulo 2 picks the window's side. Six consecutive values therefore cover each wall with each
    // side.
    if (s.layout % 3 == 0) {
        for (double x = 0; x < kPictureWidth; x += 50) {
            cairo_rectangle(cr, x, 0, 22, s.horizon);
            fillPlain(cr, lighter(wall, 0.25));
        }
    } else if (s.layout % 3 == 1) {
        for (double y = 25; y < s.horizon; y += 50)
            for (double x = (int(y / 50) % 2) * 25 + 12; x < kPictureWidth; x += 50) {
                polygonPath(cr, {x, y - 8, x + 8, y, x, y + 8, x - 8, y});
                fillPlain(cr, darker(wall, 0.08));
            }
    }
    // build tests the same parity to hang its picture frame on the opposite side, at about x 480
    // when the window is at 70 and about x 120 when it is at 370. Change both together.
    double wx = s.layout % 2 ? 370 : 70;
    cairo_rectangle(cr, wx - 8, 42, 176, 136);
    fillOutlined(cr, kWhite, 2);
    verticalGradient(cr, wx, 50, 160, 120, hex(0x8ECDF2), hex(0xE0F4FF));
    cairo_rectangle(cr, wx, 140, 160, 30);
    fillPlain(cr, hex(0x8CC66A));
    strokeLine(cr, kWhite, 6, wx + 80, 50, wx + 80, 170);
    strokeLine(cr, kWhite, 6, wx, 110, wx + 160, 110);
    for (int side = 0; side < 2; ++side) {
        // The curtains are 44 wide and centred as a pair on the middle of the window, wx + 80: one
        // spans wx - 20 to wx + 24, the other wx + 136 to wx + 180.
        double cx = side == 0 ? wx - 20 : wx + 136;
        cairo_rectangle(cr, cx, 34, 44, 156);
        fillOutlined(cr, s.colours[2], 2);
    }
    strokeLine(cr, darker(s.colours[2], 0.4), 5, wx - 30, 34, wx + 190, 34);
    Rgb floor = s.colours[1];
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, floor);
    // Floorboard lines are drawn in rough perspective: the upper end is pulled towards x 300 to
    // 0.45 of its distance. A line ending at x -300 below starts at x 30 on the horizon, so the
    // range has to run well past the sides of the picture.
    if (s.surface == 0)
        for (double x = -300; x < 900; x += 70)
            strokeLine(cr, darker(floor, 0.15), 2, 300 + (x - 300) * 0.45, s.horizon, x, kPictureHeight);
    // The skirting board covers the seam between wall and floor and the upper ends of the board
    // lines, so it must follow both.
    cairo_rectangle(cr, 0, s.horizon - 14, kPictureWidth, 16);
    fillOutlined(cr, kWhite, 2);
    ellipsePath(cr, 300, s.horizon + (kPictureHeight - s.horizon) * 0.55, 230, 85);
    fillPlain(cr, s.colours[3]);
    ellipsePath(cr, 300, s.horizon + (kPictureHeight - s.horizon) * 0.55, 200, 66);
    setRgb(cr, lighter(s.colours[3], 0.35));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void drawGarden(cairo_t* cr, const Scene& s) {
    verticalGradient(cr, 0, 0, kPictureWidth, s.horizon, s.colours[0], lighter(s.colours[0], 0.6));
    // Clouds and grass both take their numbers from this generator. It restarts from the same seed
    // at each drawing, so the picture repeats; changing the number of cloud draws would also move
    // the grass.
    Rng r(s.detailSeed);
    for (int i = 0; i < 2; ++i) {
        double cx = r.uniform(60, 540), cy = r.uniform(30, 90);
        // A cloud is three circles in one path, with the middle one 10 higher. A single fill at
        // alpha 0.9 avoids denser patches where they overlap.
        for (int k = 0; k < 3; ++k) circlePath(cr, cx + k * 24 - 24, cy + (k % 2 ? -8 : 2), 18);
        fillPlain(cr, kWhite, 0.9);
    }
    Rgb fence = s.colours[2];
    double top = s.horizon - 80;
    cairo_rectangle(cr, 0, top + 18, kPictureWidth, 10);
    cairo_rectangle(cr, 0, top + 55, kPictureWidth, 10);
    fillOutlined(cr, fence, 2);
    // Pickets are 24 wide and repeat at 34, so gaps of 10 show the rails behind. They reach 4
    // below the horizon, and the lawn painted afterwards trims them to an even line.
    for (double x = 6; x < kPictureWidth; x += 34) {
        polygonPath(cr, {x, s.horizon + 4, x + 24, s.horizon + 4, x + 24, top + 8, x + 12, top, x, top + 8});
        fillOutlined(cr, fence, 2);
    }
    cairo_rectangle(cr, 0, s.horizon, kPictureWidth, kPictureHeight - s.horizon);
    fillPlain(cr, s.colours[1]);
    if (s.surface == 1) {
        cairo_move_to(cr, 250, s.horizon);
        // The bends of this path use fixed heights from 380 to 430, which suits the horizon of 215
        // to 245 chosen in build; a much lower horizon would fold the curve back.
        cairo_curve_to(cr, 200, 380, 380, 430, 330, kPictureHeight);
        cairo_line_to(cr, 440, kPictureHeight);
        cairo_curve_to(cr, 480, 420, 300, 380, 320, s.horizon);
        cairo_close_path(cr);
        fillPlain(cr, hex(0xD9C9A0));
    }
    for (int i = 0; i < 60; ++i) {
        double x = r.uniform(0, kPictureWidth), y = r.uniform(s.horizon + 10, kPictureHeight);
        strokeLine(cr, darker(s.colours[1], 0.18), 2, x, y, x + 3, y - 8);
    }
}

void drawAquarium(cairo_t* cr, const Scene& s) {
    // The water gradient runs down the full picture; here the horizon is the level of the sand,
    // which is painted over it.
    verticalGradient(cr, 0, 0, kPictureWidth, kPictureHeight, s.colours[0], s.colours[1]);
    for (int i = 0; i < 4; ++i) {
        double x = 60 + i * 150 + s.layout * 6;
        // Light shafts slant to the left and widen from 50 at the surface to 80 at the sand. The
        // layout number shifts them sideways by 6 per step.
        polygonPath(cr, {x, 0, x + 50, 0, x - 40, s.horizon, x - 120, s.horizon});
        cairo_set_source_rgba(cr, 1, 1, 1, 0.07);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 0, kPictureHeight);
    // The sand's edge waves by 10 on either side of the horizon, with the layout number as phase.
    // The specks below start 15 under the horizon, so none is centred above the lowest dip.
    for (double x = 0; x <= kPictureWidth; x += 10) cairo_line_to(cr, x, s.horizon + 10 * std::sin(x / 60 + s.layout));
    cairo_line_to(cr, kPictureWidth, kPictureHeight);
    cairo_close_path(cr);
    fillPlain(cr, s.colours[2]);
    Rng r(s.detailSeed);
    for (int i = 0; i < 45; ++i) {
        ellipsePath(cr, r.uniform(0, kPictureWidth), r.uniform(s.horizon + 15, kPictureHeight), 4, 2.5);
        fillPlain(cr, darker(s.colours[2], r.uniform(0.08, 0.25)));
    }
}

// [SECTION] scene building

class Pets : public ThemeBase {
public:
    // Both lists go by position: draw functions follow Kind, and backgrounds follow the style
    // numbers in build, with 0 for the room, 1 for the garden and the last for the aquarium.
    Pets()
        : ThemeBase({drawCat,     drawDog,       drawFish,    drawFishBowl, drawBirdCage, drawBird,     drawYarn,
                     drawBall,    drawBone,      drawMouse,   drawPetBed,   drawFoodBowl, drawPlantPot, drawDoghouse,
                     drawRabbit,  drawButterfly, drawSeaweed, drawCastle,   drawChest,    drawShell,    drawTurtle,
                     drawBubbles, drawSnail,     drawFrame,   drawLamp,     drawFlower,   drawStarfish, drawPebble},
                    {drawRoom, drawGarden, drawAquarium}) {}

    const char* name() const override { return "pets"; }

    // The first value matches how many looks the draw function makes from it.variant: drawCat
    // tells 0, 1 and 2 apart and has 3, while drawBird ignores the variant and has 1. Raising it
    // without a new branch would only repeat a look.
    KindInfo info(int kind) const override {
        switch (kind) {
            case Cat: return {3, true, kCatFur};
            case Dog: return {3, true, kDogFur};
            case Fish: return {2, true, kFishColours};
            case FishBowl: return {2, false, kFishColours};
            case BirdCage: return {2, false, {hex(0x3FA9D9), hex(0xF2C53D), hex(0x4BA86B), hex(0xD94B4B)}};
            case Bird: return {1, true, {hex(0x3FA9D9), hex(0xF2C53D), hex(0x4BA86B), hex(0xD94B4B)}};
            case Yarn: return {1, true, kBright};
            case Ball: return {1, false, kBright};
            case Bone: return {1, false, {hex(0xF5F0E0), hex(0xD9A766)}};
            case Mouse: return {1, true, {hex(0x9A9A9A), hex(0xF0F0F0), hex(0x8A5A3A)}};
            case PetBed: return {2, false, kBright};
            case FoodBowl: return {2, false, kBright};
            case PlantPot: return {2, false, {hex(0xC8643A), hex(0x3F7FD9), hex(0xF2C53D), hex(0xEDEDED)}};
            case Doghouse: return {2, false, {hex(0xC58B4E), hex(0xD94B4B), hex(0x3F7FD9), hex(0x4BA86B)}};
            case Rabbit: return {1, true, {hex(0xF0F0F0), hex(0x9A8A7A), hex(0xC8A070)}};
            case Butterfly: return {2, false, kBright};
            case Seaweed: return {2, true, {hex(0x3E9E4E), hex(0x8CC63F), hex(0xC0504A)}};
            case Castle: return {2, true, {hex(0xB8B0A8), hex(0xE8C8A0), hex(0x9AB0C8)}};
            case Chest: return {2, true, {hex(0x8A5A2E), hex(0x6A3A1E)}};
            case Shell: return {1, true, {hex(0xF7C8C0), hex(0xF5E6C8), hex(0xE8A070)}};
            case Turtle: return {1, true, {hex(0x3E8E4E), hex(0x8A6A3A), hex(0x5A9AA8)}};
            // Bubbles is the one listed kind with an empty palette, so code that picks from a
            // palette must allow for that.
            case Bubbles: return {2, true, {}};
            case Snail: return {1, true, {hex(0xC8643A), hex(0xE8C06A), hex(0x8E5BC9)}};
            case Frame: return {3, false, {hex(0xC58B4E), hex(0xD9A82B), hex(0x3F7FD9), hex(0xD94B4B)}};
            case Lamp: return {1, true, kBright};
            case Flower: return {2, false, kBright};
            case Starfish: return {1, false, {hex(0xF28C28), hex(0xE05A7A), hex(0x8E5BC9), hex(0xF2C53D)}};
            case Pebble: return {1, true, {hex(0x9A9A9A), hex(0x8A7A6A), hex(0x6A8A9A)}};
            default: return {};
        }
    }

    Scene build(unsigned seed, int style) const override;

private:
    void paint(Rng& r, Item& it, const KindInfo& ki) const override { paintPlainOr(r, it, ki, kWhite, kBright); }

    // Makes count ordinary items and then up to spares extra ones, appending them to out. PetsFarm
    // does not use this private method, so changes here leave its scenes alone.
    void scatter(Rng& r, Placer& placer, const Box& region, const std::vector<int>& kinds, int count, double size,
                 int spares, std::vector<Item>& out, bool grounded) const {
        for (int i = 0; i < count + spares; ++i) {
            bool spare = i >= count;
            double sz = size * r.uniform(0.8, 1.15), x = 0, y = 0;
            // An item that finds no place is dropped without another try, so count and spares are
            // upper limits. Spares come last, when the region is fullest, and pass 0.02 where the
            // others pass 0.12.
            if (!placer.place(r, region, sz * 0.9, sz * 0.8, x, y, spare ? 0.02 : 0.12)) continue;
            // Depth is 0 at the top of the region and 1 at the bottom. The lower limit of 1 on the
            // divisor avoids dividing by zero for a flat region.
            double depth = (y - region.y0) / std::max(1.0, region.y1 - region.y0);
            // Items lower in the picture look nearer: the size factor goes from 0.85 at the top to
            // 1.15 at the bottom. Space was reserved from sz before this factor, so for sz = 100
            // the box is 90 by 80 while the item is 85 to 115. Repeated kinds in the list are more
            // likely to be picked.
            Item it = make(r, r.pick(kinds), x, y, sz * (0.85 + 0.3 * depth));
            it.spare = spare;
            // Spares start out hidden as well as marked, so the two flags agree for items made
            // here.
            it.hidden = spare;
            // Butterflies get no shadow even in a grounded group, since they fly; other kinds
            // follow the caller's flag.
            it.shadow = grounded && it.kind != Butterfly;
            out.push_back(it);
        }
    }
};

Scene Pets::build(unsigned seed, int style) const {
    // One generator drives the whole scene, so a seed gives a repeatable result only while the
    // sequence of random calls stays the same. The branches set the horizon first because regions
    // and furniture heights are measured from it.
    Rng r(seed);
    Scene s = startScene(r, style, true);
    Placer placer;
    std::vector<Item> back, front;
    if (style == 0) {
        s.horizon = r.uniform(230, 260);
        s.colours = {
            r.pick(std::vector<Rgb>{hex(0xF3E3C3), hex(0xCFE6DA), hex(0xD6DDF2), hex(0xF5D5D0), hex(0xE8DDF0)}),
            r.pick(std::vector<Rgb>{hex(0xC9955A), hex(0xB07A48), hex(0xDDB88A), hex(0x9AA8B8)}), r.pick(kBright),
            r.pick(kBright)};
        double fx = s.layout % 2 ? 120 : 480;
        back.push_back(make(r, Frame, fx + r.uniform(-40, 40), 95, r.uniform(90, 105)));
        // This second wall item changes sides a little with the window: x 290 when the window is
        // on the right, 330 when it is on the left. Wall items are set by hand and do not go
        // through the placer.
        back.push_back(make(r, r.chance(0.5) ? BirdCage : Frame, s.layout % 2 ? 290 : 330, 90, r.uniform(85, 100)));
        if (r.chance(0.6))
            back.push_back(make(r, s.layout % 2 ? Lamp : PlantPot, s.layout % 2 ? 250 : 300, s.horizon - 55, 110));
        // Cat and Dog each fill three of the fifteen entries, which makes them the most frequent.
        // The repeats act as weights and should not be removed as duplicates.
        scatter(r, placer, {10, s.horizon + 5, 590, 535},
                {Cat, Cat, Dog, Dog, Yarn, Ball, Bone, Mouse, PetBed, FoodBowl, PlantPot, FishBowl, BirdCage, Cat, Dog},
                14, 100, 5, front, true);
    } else if (style == 1) {
        s.horizon = r.uniform(215, 245);
        s.colours = {r.pick(std::vector<Rgb>{hex(0x7EC3F0), hex(0x9AD0F5), hex(0xF5C09A)}),
                     r.pick(std::vector<Rgb>{hex(0x7CC05A), hex(0x8FCB5F), hex(0x6BAF4E)}),
                     r.pick(std::vector<Rgb>{hex(0xFFFFFF), hex(0xC58B4E), hex(0xE8D0A8)})};
        // The flying group ends 90 above the horizon, just over the fence top that drawGarden puts
        // at 80 above it, and casts no shadows.
        scatter(r, placer, {10, 20, 590, s.horizon - 90}, {Butterfly, Bird}, 3, 70, 1, back, false);
        scatter(r, placer, {10, s.horizon - 30, 590, 535},
                {Dog, Dog, Cat, Rabbit, Rabbit, Doghouse, Ball, Bone, FoodBowl, Flower, Flower, Snail, Butterfly, Bird},
                15, 95, 5, front, true);
    } else {
        s.horizon = r.uniform(400, 430);
        s.colours = {r.pick(std::vector<Rgb>{hex(0x5AC8E0), hex(0x6AD0C8), hex(0x7AB8F0)}),
                     r.pick(std::vector<Rgb>{hex(0x1E5A9A), hex(0x1E6A7A), hex(0x2A4A8A)}),
                     r.pick(std::vector<Rgb>{hex(0xE8D49A), hex(0xD9C08A), hex(0xEEDDB8)})};
        // Swimmers go to back without shadows, and Fish fills four of the six entries. This region
        // overlaps the next by 30 in height, so both calls use the same placer.
        scatter(r, placer, {10, 15, 590, s.horizon - 40}, {Fish, Fish, Fish, Turtle, Bubbles, Fish}, 9, 90, 3, back,
                false);
        scatter(r, placer, {10, s.horizon - 70, 590, 535},
                {Seaweed, Seaweed, Castle, Chest, Shell, Starfish, Snail, Pebble, Seaweed, Chest, Shell}, 10, 100, 3,
                front, true);
    }
    // The two lists are handed over once they are complete; until then the scene holds none of the
    // items made above.
    addInDepthOrder(s, back, front);
    return s;
}

}  // namespace

// The one Pets object is created at the first call and lives until static objects are destroyed,
// so callers may keep the reference but must not delete it.
const Theme& petsTheme() {
    static Pets theme;
    return theme;
}

}  // namespace lvl
