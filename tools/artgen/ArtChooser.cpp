// SPDX-License-Identifier: MIT
#include <cmath>

#include "Art.h"
#include "Canvas.h"
#include "Paint.h"
#include "Scenery.h"
#include "Sheet.h"

namespace art {

using namespace palette;

namespace {

// Drawn from the top bun down, with coordinates as fractions of s around the centre, while
// outlines stay 3 px at any size. Like mountains and catFace it takes cr, cx, cy and s, the shape
// IconFn needs, so tab can call whichever it is given.
void burger(cairo_t* cr, double cx, double cy, double s) {
    const Rgb bun = Rgb::hex(0xf2a649);
    cairo_move_to(cr, cx - s * 0.4, cy - s * 0.06);
    // The control points at 0.42 s are not reached: the curve peaks at 0.25 * 0.06 + 0.75 * 0.42 =
    // 0.33 s above the centre, just inside the gradient's start at 0.34.
    cairo_curve_to(cr, cx - s * 0.4, cy - s * 0.42, cx + s * 0.4, cy - s * 0.42, cx + s * 0.4, cy - s * 0.06);
    cairo_close_path(cr);
    fillVertical(cr, bun.lighter(0.3), bun, cy - s * 0.34, cy);
    ink(cr, 3);
    roundRect(cr, cx - s * 0.44, cy - s * 0.06, s * 0.88, s * 0.1, s * 0.05);
    setColor(cr, kGreen);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    roundRect(cr, cx - s * 0.4, cy + s * 0.04, s * 0.8, s * 0.13, s * 0.06);
    setColor(cr, Rgb::hex(0x8a4b2a));
    cairo_fill_preserve(cr);
    ink(cr, 3);
    roundRect(cr, cx - s * 0.4, cy + s * 0.17, s * 0.8, s * 0.14, s * 0.06);
    fillVertical(cr, bun.lighter(0.2), bun.darker(0.1), cy + s * 0.17, cy + s * 0.31);
    ink(cr, 3);
    // Five seeds from -0.2 s to 0.2 s, the odd ones set 0.05 s lower.
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx - s * 0.2 + i * s * 0.1, cy - s * 0.2 + (i % 2) * s * 0.05);
        // A unit circle under an uneven scale becomes a flat ellipse. The path keeps that shape
        // after the restore, so the fill can follow it.
        cairo_scale(cr, s * 0.025, s * 0.012);
        circle(cr, 0, 0, 1);
        cairo_restore(cr);
        setColor(cr, kCream);
        cairo_fill(cr);
    }
}

// The sun comes first, then one closed ridge with two peaks, the left one higher. The snow goes on
// last, over the ridge's ink.
void mountains(cairo_t* cr, double cx, double cy, double s) {
    circle(cr, cx + s * 0.2, cy - s * 0.2, s * 0.12);
    setColor(cr, kYellow);
    cairo_fill_preserve(cr);
    ink(cr, 3);
    cairo_move_to(cr, cx - s * 0.45, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.15, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.08);
    cairo_line_to(cr, cx + s * 0.18, cy - s * 0.06);
    cairo_line_to(cr, cx + s * 0.45, cy + s * 0.3);
    cairo_close_path(cr);
    fillVertical(cr, kGreen.lighter(0.3), kGreen.darker(0.1), cy - s * 0.22, cy + s * 0.3);
    ink(cr, 3);
    // The cap shares the left peak's tip, and its lower corners lie close to the two slopes. The
    // point at -0.1 s notches its lower edge. Move the peak and these four points have to move
    // too.
    cairo_move_to(cr, cx - s * 0.25, cy - s * 0.05);
    cairo_line_to(cr, cx - s * 0.15, cy - s * 0.22);
    cairo_line_to(cr, cx - s * 0.05, cy - s * 0.05);
    cairo_line_to(cr, cx - s * 0.15, cy - s * 0.1);
    cairo_close_path(cr);
    setColor(cr, kPaper);
    cairo_fill(cr);
}

// The ears are painted before the head so that the head covers their lower parts. Paired features
// use side as -1 and 1 to mirror one set of numbers about cx.
void catFace(cairo_t* cr, double cx, double cy, double s) {
    const Rgb fur = Rgb::hex(0xffb347);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * s * 0.36, cy - s * 0.02);
        cairo_line_to(cr, cx + side * s * 0.32, cy - s * 0.4);
        cairo_line_to(cr, cx + side * s * 0.08, cy - s * 0.22);
        cairo_close_path(cr);
        setColor(cr, fur);
        cairo_fill_preserve(cr);
        ink(cr, 3);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy + s * 0.02);
    cairo_scale(cr, s * 0.4, s * 0.32);
    circle(cr, 0, 0, 1);
    // Restored before inking: a stroke made under the uneven scale would be thicker across than
    // down, and hugely wide at s * 0.4 per unit.
    cairo_restore(cr);
    // The head is centred 0.02 s below cy with a half height of 0.32 s, so it spans -0.3 s to 0.34
    // s, and the gradient runs exactly that far.
    fillVertical(cr, fur.lighter(0.3), fur, cy - s * 0.3, cy + s * 0.34);
    ink(cr, 3);
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, cx + side * s * 0.15, cy - s * 0.04, s * 0.05);
        setColor(cr, kOutline);
        cairo_fill(cr);
        // Two whiskers go into one path as separate lines, and a single ink call strokes both.
        cairo_move_to(cr, cx + side * s * 0.2, cy + s * 0.1);
        cairo_line_to(cr, cx + side * s * 0.46, cy + s * 0.06);
        cairo_move_to(cr, cx + side * s * 0.2, cy + s * 0.15);
        cairo_line_to(cr, cx + side * s * 0.46, cy + s * 0.18);
        ink(cr, 2);
    }
    cairo_move_to(cr, cx - s * 0.04, cy + s * 0.06);
    cairo_line_to(cr, cx + s * 0.04, cy + s * 0.06);
    cairo_line_to(cr, cx, cy + s * 0.11);
    cairo_close_path(cr);
    setColor(cr, Rgb::hex(0xff7aa2));
    cairo_fill(cr);
}

using IconFn = void (*)(cairo_t*, double, double, double);

// A theme tab: muted cream when idle, warm yellow with a glow when chosen.
void tab(Canvas& c, IconFn icon, bool selected) {
    // Both states end at y 110, 4 + 106 and 10 + 100, so switching leaves the foot in place while
    // the chosen tab stands 6 px taller. Its icon also grows from 74 to 84 and moves up by 4.
    cairo_t* cr = c.cr();
    if (selected) {
        glossyRect(cr, 4, 4, 232, 106, 34, kYellow);
    } else {
        glossyRect(cr, 4, 10, 232, 100, 34, Rgb::hex(0xd9d2f0));
    }
    icon(cr, 120, selected ? 54 : 58, selected ? 84 : 74);
}

// The numbers belong to a canvas of 340 by 370, which the caller provides. The photo slot covers x
// 20 to 320 and y 20 to 270, and the strip starts 12 px below it at 282.
void setCard(Canvas& c) {
    cairo_t* cr = c.cr();
    glossyRect(cr, 4, 4, 332, 362, 34, kBlue);
    // Photo slot for the set's picture (drawn over it at the card's upper part).
    roundRect(cr, 20, 20, 300, 250, 18);
    fillVertical(cr, kPaper, kCream, 20, 270);
    setColor(cr, kBlue.darker(0.3));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Darker strip that carries the progress numbers.
    roundRect(cr, 40, 282, 260, 62, 28);
    setColor(cr, kBlue.darker(0.35), 0.9);
    cairo_fill(cr);
}

// Both dots use the same canvas size and centre, so swapping one for the other does not shift it.
// The larger needs 11 + 1.5 = 12.5 px of the 13 available.
void dots(Sheet& sheet) {
    {
        Canvas& c = sheet.add("choose_model_point_01.png", 26, 26);
        circle(c.cr(), 13, 13, 9);
        setColor(c.cr(), kPaper, 0.45);
        cairo_fill_preserve(c.cr());
        ink(c.cr(), 2.5);
    }
    {
        Canvas& c = sheet.add("choose_model_point_02.png", 26, 26);
        circle(c.cr(), 13, 13, 11);
        fillVertical(c.cr(), kYellow.lighter(0.4), kOrange, 2, 24);
        ink(c.cr(), 3);
    }
}

// Frames are drawn straight into canvases obtained from the sheet. Nothing is saved here; they
// reach the disk when chooserSheet writes the sheet.
void skyFrames(Sheet& sheet) {
    {
        Canvas& c = sheet.add("model_ufo.png", 136, 76);
        // The glow goes first so that it lies behind the craft.
        glow(c.cr(), 68, 44, 40, Rgb::hex(0x9affd8));
        ufo(c.cr(), 68, 44, 130);
    }
    {
        Canvas& c = sheet.add("model_meteor.png", 180, 40);
        cairo_t* cr = c.cr();
        // The trail points left: meteors cross from left to right.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 160, 0);
        // Clear at the tail and 90 percent opaque at x 160, where the head sits. The triangle
        // widens with it, from a point to 20 px.
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.95, 0.7, 0.9);
        cairo_move_to(cr, 0, 20);
        cairo_line_to(cr, 160, 10);
        cairo_line_to(cr, 160, 30);
        cairo_close_path(cr);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // Radius 18 around x 160 ends at 178, which is why the canvas goes on to 180 beyond the
        // end of the trail.
        glow(cr, 160, 20, 18, Rgb::hex(0xfff3b0));
        circle(cr, 160, 20, 7);
        setColor(cr, kPaper);
        cairo_fill(cr);
    }
    {
        Canvas& c = sheet.add("model_star.png", 44, 44);
        glow(c.cr(), 22, 22, 20, Rgb::hex(0xfff7c8));
        starPath(c.cr(), 22, 22, 19, 4, 4);
        setColor(c.cr(), kPaper);
        cairo_fill(c.cr());
    }
}

// Gathers all frames of the chooser in one sheet and writes it once. The names passed to add
// identify the frames, so their uneven spelling has to match whatever looks them up.
void chooserSheet(Output& out) {
    Sheet sheet;
    const struct {
        const char* idle;
        const char* chosen;
        IconFn icon;
    } tabs[3] = {{"choose_model_icon_food_01.png", "choose_model_icon_food_02.png", burger},
                 {"choose_model_icon_andscape01.png", "choose_model_icon_andscape02.png", mountains},
                 {"choose_model_icon_pet01.png", "choose_model_icon_pet02.png", catFace}};
    // The idle and chosen frames of a theme get canvases of equal size, which tab's fixed
    // coordinates rely on.
    for (const auto& t : tabs) {
        tab(sheet.add(t.idle, 240, 114), t.icon, false);
        tab(sheet.add(t.chosen, 240, 114), t.icon, true);
    }
    setCard(sheet.add("choose_model_item_back_lan.png", 340, 370));
    dots(sheet);
    skyFrames(sheet);
    // Has to come after the last add, since it writes the frame list and the packed texture
    // together.
    sheet.write(out, "res/choosemodel/choose_model.plist", "res/choosemodel/choose_model.pvr.ccz");
}

// Saved as a JPEG of its own, outside the sheet: it fills the screen and needs no alpha. One
// generator is handed to nightSky, with a constant seed.
void chooserBackground(Output& out) {
    Canvas c(1334, 750);
    Random rnd(31);
    nightSky(c.cr(), 1334, 750, rnd);
    hills(c.cr(), 1334, 750, 560, Rgb::hex(0x3f7a5a), Rgb::hex(0x35567a));
    out.save(c, "res/choosemodel/choose_model_back_ground.jpg");
}

}  // namespace

void drawChooser(Output& out) {
    chooserBackground(out);
    chooserSheet(out);
}

}  // namespace art
