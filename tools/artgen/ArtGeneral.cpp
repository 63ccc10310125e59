// SPDX-License-Identifier: MIT
#include "Art.h"

#include <cmath>

#include "Canvas.h"
#include "Paint.h"
#include "Scenery.h"

namespace art {

using namespace palette;

namespace {

// Two little framed pictures with a magnifier: the game in one glance (splash, adverts).
void gameEmblem(cairo_t* cr, double cx, double cy, double s) {
    // Side -1 gives the left picture, 1 the right. Their frames run from -0.52 s to -0.04 s and
    // from 0.04 s to 0.52 s, so the emblem is 1.04 s wide, slightly more than s. At the splash's
    // 520 that is about 541 px.
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * s * 0.28 - s * 0.24, y = cy - s * 0.2;
        roundRect(cr, x, y, s * 0.48, s * 0.42, s * 0.04);
        setColor(cr, kPaper);
        cairo_fill_preserve(cr);
        ink(cr, 5);
        roundRect(cr, x + s * 0.03, y + s * 0.03, s * 0.42, s * 0.36, s * 0.02);
        fillVertical(cr, kSkyTop, kSkyBottom, y, y + s * 0.36);
        // fillVertical kept the sky's outline. Without this the green fill would cover the sky as
        // well as the hills.
        cairo_new_path(cr);
        cairo_move_to(cr, x + s * 0.03, y + s * 0.39);
        cairo_line_to(cr, x + s * 0.16, y + s * 0.22);
        cairo_line_to(cr, x + s * 0.26, y + s * 0.31);
        cairo_line_to(cr, x + s * 0.33, y + s * 0.25);
        cairo_line_to(cr, x + s * 0.45, y + s * 0.39);
        cairo_close_path(cr);
        setColor(cr, kGreen);
        cairo_fill(cr);
        circle(cr, x + s * 0.34, y + s * 0.1, s * 0.04);
        // The one thing that differs between the two pictures: the dot is yellow on the left and
        // red on the right.
        setColor(cr, side < 0 ? kYellow : kRed);
        cairo_fill(cr);
    }
    // Painted after both pictures so that it lies over the right one.
    iconMagnifier(cr, cx + s * 0.3, cy + s * 0.12, s * 0.5);
}

void splash(Output& out) {
    Canvas c(1334, 750);
    Random rnd(11);
    daySky(c.cr(), 1334, 750, rnd);
    hills(c.cr(), 1334, 750, 560, kGrass, kGrass.darker(0.15));
    gameEmblem(c.cr(), 667, 300, 520);
    bigText(c.cr(), "quibbet", 667, 600, 110, kYellow, kOutline, 14);
    out.save(c, "res/Default.jpg");
}

void programIcon(Output& out) {
    // Braces are needed here. In parentheses, int(kIconArea) would read as a parameter declaration
    // and the line would declare a function instead of a canvas.
    Canvas c{int(kIconArea), int(kIconArea)};
    drawProgramIcon(c.cr());
    out.save(c, "res/icon/quibbet.png");
}

// Upright, 640 by 960, with its hills placed at 780 instead of the splash's 560 to suit the
// greater height.
void sharedBackground(Output& out) {
    Canvas c(640, 960);
    Random rnd(12);
    daySky(c.cr(), 640, 960, rnd);
    hills(c.cr(), 640, 960, 780, kGrass, kGrass.darker(0.15));
    out.save(c, "res/general/bg.jpg");
}

// Only the part below the curved top edge is painted, and the PNG leaves the rest clear for what
// lies behind.
void groundBand(Output& out) {
    Canvas c(1334, 170);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, 170);
    cairo_line_to(cr, 0, 40);
    // The two curves meet at 667,24. The control points either side, 500,30 and 850,18, lie nearly
    // in line with it, so the edge passes through without a visible kink.
    cairo_curve_to(cr, 300, 10, 500, 30, 667, 24);
    cairo_curve_to(cr, 850, 18, 1050, 8, 1334, 36);
    cairo_line_to(cr, 1334, 170);
    cairo_close_path(cr);
    fillVertical(cr, kGrass.lighter(0.2), kGrass.darker(0.2), 10, 170);
    ink(cr, 4);
    Random rnd(13);
    const Rgb petals[3] = {kPaper, kYellow, Rgb::hex(0xff9ec4)};
    for (int i = 0; i < 34; ++i) {
        const double x = rnd.uniform(10, 1324), y = rnd.uniform(60, 160);
        // Picked once per flower, outside the petal loop, so its five petals match.
        const Rgb p = petals[rnd.next() % 3];
        for (int k = 0; k < 5; ++k) {
            // Petals sit 72 degrees apart, 5 px from the centre. With a radius of 3.5 neighbours
            // overlap slightly, and the orange centre, drawn afterwards, covers the middle.
            circle(cr, x + 5 * std::cos(k * 2 * kPi / 5), y + 5 * std::sin(k * 2 * kPi / 5), 3.5);
            setColor(cr, p, 0.9);
            cairo_fill(cr);
        }
        circle(cr, x, y, 2.5);
        setColor(cr, kOrange);
        cairo_fill(cr);
    }
    out.save(c, "res/general/back_down.png");
}

void blackMask(Output& out) {
    Canvas c(32, 32);
    cairo_set_source_rgb(c.cr(), 0, 0, 0);
    // Paints the whole canvas without needing a path. The result is one flat opaque black, so it
    // can be stretched to any size without showing.
    cairo_paint(c.cr());
    out.save(c, "res/general/black.png");
}

void roundButtons(Output& out) {
    {
        Canvas c(96, 96);
        glossyCircle(c.cr(), 48, 46, 44, kOrange);
        iconBackArrow(c.cr(), 48, 43, 60, kPaper);
        out.save(c, "res/general/battle_back.png");
    }
    {
        // A plain plate with no icon or caption.
        Canvas c(280, 96);
        glossyRect(c.cr(), 3, 3, 274, 90, 30, kBlue);
        out.save(c, "res/general/blue_button.png");
    }
}

// Clock and magnifier share a 96 px canvas, so either fits the icon place on the reward plate.
void propIcons(Output& out) {
    {
        Canvas c(96, 96);
        iconClock(c.cr(), 48, 50, 92);
        out.save(c, "res/general/general_clock.png");
    }
    {
        Canvas c(96, 96);
        iconMagnifier(c.cr(), 48, 48, 92);
        out.save(c, "res/general/magnifier.png");
    }
    {
        // Holds a 96-px prop icon at x w/2 - 80 and the amount at w/2 + 80.
        Canvas c(340, 132);
        glossyRect(c.cr(), 4, 4, 332, 124, 50, kPurple);
        out.save(c, "res/general/reward_back.png");
    }
}

void sky(Output& out) {
    {
        Canvas c(200, 90);
        plane(c.cr(), 96, 46, 170);
        out.save(c, "res/general/plane_1.png");
    }
    {
        Canvas c(260, 120);
        cloud(c.cr(), 130, 66, 230, 96, 0.95);
        out.save(c, "res/general/cloud_01.png");
    }
    {
        Canvas c(190, 90);
        cloud(c.cr(), 95, 50, 170, 70, 0.85);
        out.save(c, "res/general/cloud_03.png");
    }
}

void webView(Output& out) {
    {
        Canvas c(64, 64);
        iconBackArrow(c.cr(), 32, 32, 56, kPaper);
        out.save(c, "res/webviewimg/tab_back.png");
    }
    {
        Canvas c(64, 64);
        iconCross(c.cr(), 32, 32, 58, kPaper, 7);
        out.save(c, "res/webviewimg/close_login_icon.png");
    }
    {
        Canvas c(52, 52);
        cairo_t* cr = c.cr();
        // Eight dots 45 degrees apart grow from radius 3 to 6.15 and from alpha 0.3 to 0.93. With
        // y pointing down they grow clockwise, which gives the ring a faint tail and a strong
        // head.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            circle(cr, 26 + 18 * std::cos(a), 26 + 18 * std::sin(a), 3 + i * 0.45);
            setColor(cr, kPaper, 0.3 + i * 0.09);
            cairo_fill(cr);
        }
        out.save(c, "res/webviewimg/general_loading.png");
    }
}

}  // namespace

// The desktop program's icon: the emblem on a rounded tile, transparent around it.
void drawProgramIcon(cairo_t* cr) {
    constexpr double kSize = kIconArea;
    // The margin of 8 and the corner radius of 40 are fixed pixels, while the emblem scales with
    // kSize, so a different kIconArea changes the tile's proportions.
    roundRect(cr, 8, 8, kSize - 16, kSize - 16, 40);
    fillVertical(cr, kSkyTop, kSkyBottom, 8, kSize - 8);  // fills the tile's path and keeps it
    cairo_new_path(cr);
    // The emblem is 1.04 times its size argument wide, so 0.78 makes it about 81 percent of the
    // icon.
    gameEmblem(cr, kSize / 2, kSize / 2 + 8, kSize * 0.78);
}

// Entry point for the pictures shared between screens. programIcon goes through drawProgramIcon,
// which lies outside the unnamed namespace and draws on whatever context it is given.
void drawGeneral(Output& out) {
    splash(out);
    programIcon(out);
    sharedBackground(out);
    groundBand(out);
    blackMask(out);
    roundButtons(out);
    propIcons(out);
    sky(out);
    webView(out);
}

}  // namespace art
