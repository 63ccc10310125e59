// SPDX-License-Identifier: MIT
#include <cmath>

#include "Art.h"
#include "Canvas.h"
#include "LayoutFile.h"
#include "Paint.h"
#include "Scenery.h"
#include "Sheet.h"

namespace art {

using namespace palette;

namespace {

// The logo's picture: the menu background's top-left corner that holds it.
constexpr int kMenuLogoWidth = 420;
constexpr int kMenuLogoHeight = 124;

// A big mode card: glossy body, a light window for the illustration, a "go" strip.
void modeCard(cairo_t* cr, const Rgb& base) {
    // The coordinates are fixed for a canvas of 340 by 380, leaving a margin of 4 (4 + 332 + 4 and
    // 4 + 372 + 4). The frames that menuSheet adds for the three cards must keep that size.
    glossyRect(cr, 4, 4, 332, 372, 40, base);
    roundRect(cr, 26, 30, 288, 250, 26);
    fillVertical(cr, kPaper, kCream, 30, 280);
    setColor(cr, base.darker(0.25));
    cairo_set_line_width(cr, 4);
    // Outlines the window with the path that fillVertical left, then clears it, so the strip below
    // starts from an empty path.
    cairo_stroke(cr);
    roundRect(cr, 110, 296, 120, 54, 27);
    setColor(cr, kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    iconPlay(cr, 172, 323, 44, base);
}

// Everything is placed relative to the frame, so the picture can be put anywhere at any size. The
// content is inset by 7 to leave a paper border. For x = 50, y = 60, w = 150, h = 120 the hills
// peak at (102.5, 120) and (158, 126), stand on y = 173, and the sun sits at (162.5, 93.6) with
// radius 12.
void framedPicture(cairo_t* cr, double x, double y, double w, double h) {
    roundRect(cr, x, y, w, h, 8);
    setColor(cr, kPaper);
    cairo_fill_preserve(cr);
    ink(cr, 3.5);
    cairo_rectangle(cr, x + 7, y + 7, w - 14, h - 14);
    fillVertical(cr, kSkyTop, kSkyBottom, y, y + h);
    // The sky's rectangle is still the current path after fillVertical; without this the green
    // fill would cover the sky as well.
    cairo_new_path(cr);
    cairo_move_to(cr, x + 7, y + h - 7);
    cairo_line_to(cr, x + w * 0.35, y + h * 0.5);
    cairo_line_to(cr, x + w * 0.55, y + h * 0.7);
    cairo_line_to(cr, x + w * 0.72, y + h * 0.55);
    cairo_line_to(cr, x + w - 7, y + h - 7);
    cairo_close_path(cr);
    setColor(cr, kGreen);
    cairo_fill(cr);
    circle(cr, x + w * 0.75, y + h * 0.28, h * 0.1);
    setColor(cr, kYellow);
    cairo_fill(cr);
}

// Painted from back to front: the second picture covers the first where they overlap, x 140 to 200
// and y 110 to 180, and the magnifier and the person go over both. Both pictures stay inside the
// card's window, which spans x 26 to 314 and y 30 to 280.
void onePlayCard(Canvas& c) {
    cairo_t* cr = c.cr();
    modeCard(cr, kOrange);
    framedPicture(cr, 50, 60, 150, 120);
    framedPicture(cr, 140, 110, 150, 120);
    iconMagnifier(cr, 230, 200, 120);
    iconPerson(cr, 92, 226, 90, kBlue);
}

void challengeCard(Canvas& c) {
    cairo_t* cr = c.cr();
    modeCard(cr, kPurple);
    iconStopwatch(cr, 140, 160, 190);
    iconTrophy(cr, 250, 210, 110);
    // A spark of speed beside the watch.
    cairo_move_to(cr, 268, 60);
    // A closed zigzag from y = 60 down to its point at y = 166 and back. It comes after the watch
    // and the trophy, so it lies over them where they meet.
    cairo_line_to(cr, 236, 118);
    cairo_line_to(cr, 258, 118);
    cairo_line_to(cr, 240, 166);
    cairo_line_to(cr, 290, 100);
    cairo_line_to(cr, 266, 100);
    cairo_line_to(cr, 284, 60);
    cairo_close_path(cr);
    setColor(cr, kYellow);
    cairo_fill_preserve(cr);
    ink(cr, 3);
}

// The two sides are balanced about the card's middle at x = 170: people and captions stand at 95
// and 245, 75 to either side. The texts come last so that the figures can't cover them.
void twoPlayCard(Canvas& c) {
    cairo_t* cr = c.cr();
    modeCard(cr, Rgb::hex(0x2fb8a6));
    iconPerson(cr, 95, 160, 150, kPlayer1);
    iconPerson(cr, 245, 160, 150, kPlayer2);
    bigText(cr, "VS", 170, 130, 56, kYellow, kOutline, 8);
    bigText(cr, "1P", 95, 256, 30, kPlayer1.lighter(0.3), kOutline, 5);
    bigText(cr, "2P", 245, 256, 30, kPlayer2.lighter(0.3), kOutline, 5);
}

// Each canvas belongs to the sheet and is borrowed by reference. Its drawing is finished inside
// its block, so nothing relies on a reference obtained before a later add.
void wideButtons(Sheet& sheet) {
    {
        Canvas& c = sheet.add("more_game.png", 340, 100);
        glossyRect(c.cr(), 4, 3, 332, 94, 40, kBlue);
        circle(c.cr(), 72, 46, 34);
        setColor(c.cr(), kPaper);
        cairo_fill_preserve(c.cr());
        ink(c.cr(), 3);
        iconGrid(c.cr(), 72, 46, 50, kOrange);
    }
    {
        Canvas& c = sheet.add("share_game.png", 340, 100);
        glossyRect(c.cr(), 4, 3, 332, 94, 40, kGreen);
        circle(c.cr(), 64, 46, 34);
        setColor(c.cr(), kPaper);
        cairo_fill_preserve(c.cr());
        ink(c.cr(), 3);
        iconShare(c.cr(), 64, 46, 54, kGreen.darker(0.1));
    }
}

// The two music frames have the same size and disc position and differ in colours and in the last
// argument of iconMusic, so swapping them doesn't move the button.
void smallFrames(Sheet& sheet) {
    {
        Canvas& c = sheet.add("music_2.png", 100, 100);
        glossyCircle(c.cr(), 50, 48, 46, kBlue);
        iconMusic(c.cr(), 50, 46, 60, kYellow, false);
    }
    {
        Canvas& c = sheet.add("music_1.png", 100, 100);
        glossyCircle(c.cr(), 50, 48, 46, Rgb::hex(0x9aa3b5));
        iconMusic(c.cr(), 50, 46, 60, kPaper, true);
    }
    {
        Canvas& c = sheet.add("welcom_baoxiang.png", 112, 96);
        glow(c.cr(), 56, 50, 48, kYellow);
        iconChest(c.cr(), 56, 52, 104);
    }
    {
        Canvas& c = sheet.add("welcom_red_back.png", 38, 38);
        circle(c.cr(), 19, 19, 16);
        // The gradient covers exactly the disc's height: 19 - 16 = 3 to 19 + 16 = 35.
        fillVertical(c.cr(), kRed.lighter(0.25), kRed.darker(0.1), 3, 35);
        setColor(c.cr(), kPaper);
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
    }
}

void menuSheet(Output& out) {
    Sheet sheet;
    onePlayCard(sheet.add("one_play.png", 340, 380));
    challengeCard(sheet.add("welcom_challeng.png", 340, 380));
    twoPlayCard(sheet.add("two_play.png", 340, 380));
    wideButtons(sheet);
    smallFrames(sheet);
    // Has to come after all the add calls, because it writes out the frames gathered so far.
    sheet.write(out, "res/welcom/welcom_png.plist", "res/welcom/welcom_png.pvr.ccz");
}

void menuBackground(Output& out) {
    Canvas c(1334, 750);
    // A fixed seed, so the generator starts from the same state on each run.
    Random rnd(21);
    // The sky fills the whole canvas, so it must come before the hills.
    daySky(c.cr(), 1334, 750, rnd);
    hills(c.cr(), 1334, 750, 520, kGrass.lighter(0.1), Rgb::hex(0x9fd98a));
    out.save(c, "res/welcom/welcom_back.jpg");
}

// The logo is a picture of its own, so the menu can fly its clouds and plane under it. It
// covers the background's top-left corner and is drawn in the background's coordinates.
void menuLogo(Output& out) {
    Canvas c(kMenuLogoWidth, kMenuLogoHeight);
    iconMagnifier(c.cr(), 70, 62, 76);
    bigText(c.cr(), "quibbet", 250, 58, 64, kYellow, kOutline, 10);
    out.save(c, "res/welcom/welcom_logo.png");
}

// The gift box on the share button: a box, a lid that pops and a sparkle.
void giftBoxAnimation(Output& out) {
    {
        Canvas c(54, 40);
        cairo_t* cr = c.cr();
        roundRect(cr, 3, 3, 48, 34, 6);
        fillVertical(cr, kRed.lighter(0.2), kRed, 3, 37);
        ink(cr, 3);
        // The ribbon is centred on the box: 21 + 12 / 2 = 27, half of 54. The lid's is too: 25 +
        // 14 / 2 = 32, half of 64.
        cairo_rectangle(cr, 21, 3, 12, 34);
        setColor(cr, kYellow);
        cairo_fill_preserve(cr);
        ink(cr, 2.5);
        out.save(c, "res/animation/libao/libao_box.png");
    }
    {
        Canvas c(64, 36);
        cairo_t* cr = c.cr();
        // Runs for -1 and 1 only, giving the two loops of the bow at x = 22 and 42, tilted in
        // opposite directions.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, 32 + side * 10, 10);
            cairo_rotate(cr, side * 0.5);
            // Stretches the unit circle into an ellipse with radii 11 and 7. The path survives
            // cairo_restore while the scale doesn't, so the ink line keeps an even width.
            cairo_scale(cr, 11, 7);
            circle(cr, 0, 0, 1);
            cairo_restore(cr);
            setColor(cr, kYellow);
            cairo_fill_preserve(cr);
            ink(cr, 2.5);
        }
        // Painted after the bow, so that the lid covers the lower ends of the loops.
        roundRect(cr, 3, 16, 58, 17, 5);
        fillVertical(cr, kRed.lighter(0.35), kRed.lighter(0.05), 16, 33);
        ink(cr, 3);
        cairo_rectangle(cr, 25, 16, 14, 17);
        setColor(cr, kYellow);
        cairo_fill_preserve(cr);
        ink(cr, 2.5);
        out.save(c, "res/animation/libao/libao_lid.png");
    }
    {
        Canvas c(36, 36);
        starPath(c.cr(), 18, 18, 16, 5, 4);
        setColor(c.cr(), kYellow.lighter(0.4));
        cairo_fill_preserve(c.cr());
        setColor(c.cr(), kOrange);
        cairo_set_line_width(c.cr(), 2);
        cairo_stroke(c.cr());
        out.save(c, "res/animation/libao/libao_star.png");
    }
    LayoutNode root = layoutRoot(0, 0);
    root.add(sprite("libao_box", 0, -7, "res/animation/libao/libao_box.png"));
    root.add(sprite("libao_lid", 0, 12, "res/animation/libao/libao_lid.png"));
    // The star starts invisible, in step with the first key of its opacity track.
    root.add(sprite("libao_star", 24, 30, "res/animation/libao/libao_star.png")).set("opacity", 0);
    // These helpers turn numbers into the text attributes a key holds: xy for position and scale,
    // val for rotation and opacity.
    auto xy = [](int f, double x, double y) { return LayoutKey{f, {{"x", formatNumber(x)}, {"y", formatNumber(y)}}}; };
    auto val = [](int f, double v) { return LayoutKey{f, {{"value", formatNumber(v)}}}; };
    LayoutTimeline tl;
    // 64 frames at the 32 fps passed to layoutXml make two seconds. Movement ends by frame 28 and
    // the rest is a pause, held by closing keys at 64 that repeat the values before them.
    tl.duration = 64;
    tl.tracks.push_back(
        {"libao_box", "scale", {xy(0, 1, 1), xy(5, 1.1, 0.88), xy(10, 0.94, 1.08), xy(15, 1, 1), xy(64, 1, 1)}});
    // The lid dips to 10 while the box squashes at frame 5, flies to 27 at frame 11, lands at 17,
    // hops to 18 and rests from frame 26. The first and last keys equal the sprite's own position
    // (0, 12), so a repeat doesn't jump.
    tl.tracks.push_back(
        {"libao_lid",
         "position",
         {xy(0, 0, 12), xy(5, 0, 10), xy(11, 0, 27), xy(17, 0, 12), xy(22, 0, 18), xy(26, 0, 12), xy(64, 0, 12)}});
    tl.tracks.push_back({"libao_lid", "rotation", {val(0, 0), val(11, -14), val(17, 0), val(64, 0)}});
    tl.tracks.push_back({"libao_star", "opacity", {val(0, 0), val(10, 0), val(14, 255), val(28, 0), val(64, 0)}});
    // Scale and rotation end on other values than they start with. This doesn't show when the
    // timeline starts again, as opacity is 0 at both ends.
    tl.tracks.push_back({"libao_star",
                         "scale",
                         {xy(0, 0.4, 0.4), xy(10, 0.4, 0.4), xy(18, 1.2, 1.2), xy(28, 0.8, 0.8), xy(64, 0.8, 0.8)}});
    tl.tracks.push_back({"libao_star", "rotation", {val(0, 0), val(10, 0), val(28, 90), val(64, 90)}});
    out.writeText("res/animation/libao/libao.csb", layoutXml(root, 32, &tl));
}

}  // namespace

void drawMenu(Output& out) {
    menuBackground(out);
    menuLogo(out);
    menuSheet(out);
    giftBoxAnimation(out);
}

}  // namespace art
