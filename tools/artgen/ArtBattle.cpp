// SPDX-License-Identifier: MIT
#include <cmath>

#include "Art.h"
#include "Canvas.h"
#include "Paint.h"
#include "Scenery.h"

namespace art {

using namespace palette;

namespace {

// The drapes' trim is written for this width: 30 scallops of 20 and 40 tassels of 15 both come to
// 600, so a new kPicW needs new counts there. pictureFrame uses the same two numbers for its hole.
constexpr int kPicW = 600, kPicH = 540;  // a level picture

// Nested rectangles, painted from the outside in. The hole starts at 20,20, and 20 + 600 + 20 =
// 640 by 20 + 540 + 20 = 580 gives the canvas. The rim starts at 16 and is 8 larger both ways, so
// 4 px of it stay visible round the cream.
void pictureFrame(Output& out) {
    Canvas c(640, 580);
    cairo_t* cr = c.cr();
    roundRect(cr, 2, 2, 636, 576, 22);
    // fillVertical leaves the path in place, which lets ink outline the same plate without
    // building it again.
    fillVertical(cr, kYellow.lighter(0.3), kOrange, 0, 580);
    ink(cr, 4);
    roundRect(cr, 8, 8, 624, 564, 18);
    setColor(cr, kPaper, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The picture covers the hole; a dark rim keeps a thin shadow around it.
    cairo_rectangle(cr, 16, 16, 608, 548);
    setColor(cr, kOutline);
    cairo_fill(cr);
    cairo_rectangle(cr, 20, 20, kPicW, kPicH);
    setColor(cr, kCream);
    cairo_fill(cr);
    out.save(c, "res/battle/battle_img_background.png");
}

// Two separate files: a see-through red sheet the size of a level picture, and the cross on its
// own small canvas. The sheet has to be a PNG, because its alpha lets the picture below show
// through.
void missTint(Output& out) {
    Canvas c(kPicW, kPicH);
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, kPicW, kPicH);
    setColor(cr, kRed, 0.28);
    cairo_fill(cr);
    // cairo_fill used up the first rectangle, so the border needs it again.
    cairo_rectangle(cr, 0, 0, kPicW, kPicH);
    setColor(cr, kRed, 0.6);
    // The stroke is centred on the canvas edge, so half of the 16 px falls outside and an 8 px
    // border remains. It lies over the wash, which makes the border's alpha 1 - 0.4 * 0.72, about
    // 0.71.
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
    out.save(c, "res/battle/battle_error_img_back.png");
    Canvas x(72, 72);
    iconCross(x.cr(), 36, 36, 70, kRed, 10);
    out.save(x, "res/battle/battle_error_img.png");
}

// Stage drapes: the texture is cut from its outer edge as the curtain opens, so folds
// that repeat across the width look right at any cut.
void drapes(Canvas& c, const Rgb& base) {
    cairo_t* cr = c.cr();
    const int folds = 10;
    // 600 / 10 gives folds of 60 px. The cast keeps the division in floating point, so a fold
    // count that does not divide 600 still fills the width.
    const double fw = static_cast<double>(kPicW) / folds;
    for (int i = 0; i < folds; ++i) {
        // The gradient is placed in canvas coordinates, so it has to be made anew for the span of
        // this fold; fold 2 runs from 120 to 180. It is equally dark at both ends, so neighbouring
        // folds meet without a step in colour.
        cairo_pattern_t* p = cairo_pattern_create_linear(i * fw, 0, (i + 1) * fw, 0);
        const Rgb d = base.darker(0.3), l = base.lighter(0.15);
        cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
        cairo_pattern_add_color_stop_rgb(p, 0.45, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
        // One pixel wider than the fold, so no thin gap shows at the joint. The next fold paints
        // over the extra column, and the last one's falls off the canvas.
        cairo_rectangle(cr, i * fw, 0, fw + 1, kPicH);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this only gives up ours.
        cairo_pattern_destroy(p);
    }
    cairo_rectangle(cr, 0, 0, kPicW, 34);
    fillVertical(cr, kYellow, kOrange, 0, 34);
    // fillVertical kept the band's rectangle. Without this the orange fill below would cover the
    // yellow band as well as the scallops.
    cairo_new_path(cr);
    for (int i = 0; i < 30; ++i) {
        // With y pointing down, 0 to pi is the lower half of the circle. Centres run from 10 to
        // 590 with radius 10, so the scallops touch and span the full 600. The line cairo adds
        // between two arcs lies along y 34 and encloses no area.
        cairo_arc(cr, i * 20 + 10, 34, 10, 0, kPi);
        cairo_close_path(cr);
    }
    setColor(cr, kOrange);
    cairo_fill(cr);
    // Tassels stand 15 px apart, each 7 px wide at the top and ending in a point on the bottom
    // edge. The last one ends at 585 + 11 = 596, still inside the picture.
    for (int i = 0; i < 40; ++i) {
        cairo_move_to(cr, i * 15 + 4, kPicH - 18);
        cairo_line_to(cr, i * 15 + 11, kPicH - 18);
        cairo_line_to(cr, i * 15 + 7.5, kPicH);
        cairo_close_path(cr);
    }
    setColor(cr, kYellow);
    cairo_fill(cr);
    // This braid runs from y 516 to 524 and is painted after the tassels, whose tops are at 522,
    // so it hides their upper 2 px.
    cairo_rectangle(cr, 0, kPicH - 24, kPicW, 8);
    setColor(cr, kOrange);
    cairo_fill(cr);
}

// Three covers built on the same drapes, differing in cloth colour and in what sits on the cream
// disc. The drapes paint the whole canvas, so JPEG's lack of alpha costs nothing. A fresh canvas
// per cover keeps one drawing out of the next.
void curtains(Output& out) {
    {
        Canvas c(kPicW, kPicH);
        drapes(c, Rgb::hex(0xc8324a));
        glossyCircle(c.cr(), 300, 276, 92, kCream);
        iconMagnifier(c.cr(), 300, 272, 130);
        out.save(c, "res/battle/battle_find_pause_back.jpg");
    }
    const struct {
        const char* file;
        const char* label;
        Rgb colour;
    } players[2] = {{"res/battle/two_player_1p.jpg", "1P", kPlayer1}, {"res/battle/two_player_2p.jpg", "2P", kPlayer2}};
    for (const auto& p : players) {
        Canvas c(kPicW, kPicH);
        drapes(c, p.colour);
        glossyCircle(c.cr(), 300, 276, 110, kCream);
        bigText(c.cr(), p.label, 300, 272, 110, p.colour.lighter(0.2), kOutline, 10);
        out.save(c, p.file);
    }
}

// Frame and two bars of one timer look. The bars are drawn upside down on screen (the
// engine flips them), so the image's top is the bar's foot: a red top in the file makes
// the bar turn from green to red as it shortens.
void timerLook(Output& out, const std::string& prefix, int frameW, double slotCentre, int barW, int barH,
               const Rgb& full, const Rgb& low) {
    {
        // The frame is 560 high and its slot 554, from y 3 to 557, which leaves a 552 bar 1 px of
        // slot at either end.
        Canvas c(frameW, 560);
        cairo_t* cr = c.cr();
        // The 1.5 inset is half the 3 px stroke, so the outline is not cut by the canvas edge. A
        // radius of half the width turns the ends into half circles.
        roundRect(cr, 1.5, 1.5, frameW - 3, 557, (frameW - 3) / 2.0);
        fillVertical(cr, kCream, kYellow, 0, 560);
        setColor(cr, kOutline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The slot is 1 px wider than the bar on both sides. For slotCentre 18 and barW 24 it runs
        // from 18 - 12 - 1 = 5 to 31.
        roundRect(cr, slotCentre - barW / 2.0 - 1, 3, barW + 2, 554, (barW + 2) / 2.0);
        setColor(cr, kOutline.lighter(0.15));
        cairo_fill(cr);
        out.save(c, prefix + "01.png");
    }
    {
        Canvas c(barW, barH);
        cairo_rectangle(c.cr(), 0, 0, barW, barH);
        setColor(c.cr(), Rgb::hex(0xff6b6b));
        cairo_fill(c.cr());
        // A pale stripe from 20 to 40 percent of the width, over the flat red; on a 24 px bar that
        // is 4.8 to 9.6.
        cairo_rectangle(c.cr(), barW * 0.2, 0, barW * 0.2, barH);
        setColor(c.cr(), kPaper, 0.5);
        cairo_fill(c.cr());
        out.save(c, prefix + "02.png");
    }
    {
        Canvas c(barW, barH);
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 0, 0, barW, barH);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, barH);
        cairo_pattern_add_color_stop_rgb(p, 0, low.r, low.g, low.b);
        // Yellow sits at 35 percent from the image's top, 193 px down a bar of 552, between the
        // low and the full colour.
        cairo_pattern_add_color_stop_rgb(p, 0.35, kYellow.r, kYellow.g, kYellow.b);
        cairo_pattern_add_color_stop_rgb(p, 1, full.r, full.g, full.b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // Tube shading across the width.
        cairo_pattern_t* s = cairo_pattern_create_linear(0, 0, barW, 0);
        // Dark at both edges with a highlight at 30 percent. The white fades to zero alpha at 60
        // percent, so the colour gradient below shows unchanged there.
        cairo_pattern_add_color_stop_rgba(s, 0, 0, 0, 0, 0.2);
        cairo_pattern_add_color_stop_rgba(s, 0.3, 1, 1, 1, 0.45);
        cairo_pattern_add_color_stop_rgba(s, 0.6, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(s, 1, 0, 0, 0, 0.25);
        cairo_rectangle(cr, 0, 0, barW, barH);
        cairo_set_source(cr, s);
        cairo_fill(cr);
        cairo_pattern_destroy(s);
        out.save(c, prefix + "03.png");
    }
}

// Three looks, three files each: timerLook appends 01.png, 02.png and 03.png to the prefix, so the
// prefix must end in its underscore. The two narrow frames mirror each other: their slots are
// centred at 11 and 9, 1 px either side of the frame's middle at 10.
void timerBars(Output& out) {
    timerLook(out, "res/battle/battle_time_", 36, 18, 24, 552, kGreen, kRed);
    timerLook(out, "res/twoplayer/two_battle_time_left_", 20, 11, 12, 553, kBlue, kPlayer1);
    timerLook(out, "res/twoplayer/two_battle_time_right_", 20, 9, 12, 553, Rgb::hex(0xff8fb0), kPlayer2);
}

// A ring of `colour` on the dark ink. Dashed, it also differs from a solid ring in shape:
// the reveal's missed differences are yellow dashes, unlike the solid blue find ring in
// colour and in shape, and apart for red-green colour blindness too.
void ring(Output& out, const std::string& file, const Rgb& colour, bool dashed = false) {
    // The sizes leave a 2 px margin outside the ink: 39 + 7 = 46 of 48 when dashed, 34 + 6 = 40 of
    // 42 when solid.
    const int size = dashed ? 96 : 84;
    const double radius = dashed ? 39 : 34;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    circle(cr, size / 2.0, size / 2.0, radius);
    setColor(cr, kOutline);
    cairo_set_line_width(cr, dashed ? 14 : 12);
    // Keeps the circle for the coloured stroke on top, which is narrower, so ink shows on both
    // sides of it: 3 px when dashed, 2.5 px when solid.
    cairo_stroke_preserve(cr);
    const double dash[] = {13, 7};
    // Set only after the ink has been stroked, so the dark ring stays whole and shows in the 7 px
    // gaps between the 13 px dashes.
    if (dashed) cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, colour);
    cairo_set_line_width(cr, dashed ? 8 : 7);
    if (dashed) {
        cairo_stroke(cr);
    } else {
        // Only the solid ring keeps its path for another stroke, a thin pale line along the middle
        // of the colour.
        cairo_stroke_preserve(cr);
        setColor(cr, kPaper, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    out.save(c, file);
}

void playerTag(Output& out, const std::string& file, const std::string& label, const Rgb& colour) {
    Canvas c(64, 40);
    glossyRect(c.cr(), 3, 3, 58, 34, 14, colour);
    bigText(c.cr(), label, 32, 18, 20, kPaper, kOutline, 4);
    out.save(c, file);
}

void topBar(Output& out) {
    {
        Canvas c(84, 84);
        glossyCircle(c.cr(), 42, 41, 39, kBlue);
        iconPause(c.cr(), 42, 39, 46, kPaper);
        out.save(c, "res/battle/battle_find_pause.png");
    }
    {
        // The magnifier is placed at x 36, near the left end, and leaves the rest of the plate
        // plain.
        Canvas c(200, 72);
        glossyRect(c.cr(), 3, 3, 194, 66, 30, kPurple);
        iconMagnifier(c.cr(), 36, 34, 48);
        out.save(c, "res/battle/battle_find_num.png");
    }
    {
        Canvas c(100, 90);
        glossyRect(c.cr(), 4, 6, 92, 82, 26, kYellow);
        out.save(c, "res/battle/battle_prop_back.png");
    }
    {
        Canvas c(64, 64);
        iconClock(c.cr(), 32, 33, 62);
        out.save(c, "res/battle/battle_prop_time.png");
    }
    {
        Canvas c(64, 64);
        iconMagnifier(c.cr(), 32, 32, 62);
        out.save(c, "res/battle/battle_prop_ma.png");
    }
}

void challengePanels(Output& out) {
    {
        // White caption on the blue top band, grey record on the cream lower part.
        Canvas c(130, 84);
        cairo_t* cr = c.cr();
        roundRect(cr, 3, 3, 124, 78, 18);
        setColor(cr, kCream);
        cairo_fill_preserve(cr);
        ink(cr, 3.5);
        // The clip trims the square-cornered blue band to the rounded plate. Clips can only
        // shrink, so the save and restore pair is what lifts it again for the line and the crown.
        cairo_save(cr);
        roundRect(cr, 3, 3, 124, 78, 18);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, 130, 40);
        fillVertical(cr, kBlue.lighter(0.2), kBlue, 0, 40);
        // Saving and restoring does not cover the path, and fillVertical kept the band's
        // rectangle. Left in place, it would be outlined together with the dividing line below.
        cairo_new_path(cr);
        cairo_restore(cr);
        cairo_move_to(cr, 3, 40);
        cairo_line_to(cr, 127, 40);
        ink(cr, 3);
        iconCrown(cr, 22, 22, 28);
        out.save(c, "res/battle/challege_battle_top.png");
    }
    {
        Canvas c(232, 78);
        cairo_t* cr = c.cr();
        glossyRect(cr, 3, 3, 226, 72, 22, kOrange);
        // Slot centres are 32, 87, 142 and 197. At 46 wide with a step of 55, the slots are 9 px
        // apart and run from x 9 to 220.
        for (int i = 0; i < 4; ++i) {
            roundRect(cr, 32 + i * 55 - 23, 13, 46, 50, 10);
            fillVertical(cr, Rgb::hex(0xffe7a8), Rgb::hex(0xffcf6a), 13, 63);
            setColor(cr, Rgb::hex(0xa07029));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        out.save(c, "res/battle/challege_battle_cur.png");
    }
    const struct {
        const char* file;
        Rgb colour;
    } players[2] = {{"res/challenge/two_win_player_1.png", kPlayer1}, {"res/challenge/two_win_player_2.png", kPlayer2}};
    for (const auto& p : players) {
        Canvas c(120, 62);
        cairo_t* cr = c.cr();
        roundRect(cr, 3, 3, 114, 56, 16);
        setColor(cr, kCream);
        cairo_fill_preserve(cr);
        ink(cr, 3);
        roundRect(cr, 12, 30, 96, 24, 12);
        setColor(cr, p.colour);
        cairo_fill(cr);
        out.save(c, p.file);
    }
}

void openingSigns(Output& out) {
    {
        Canvas c(1600, 260);
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 0, 20, 1600, 220);
        setColor(cr, kOutline, 0.72);
        cairo_fill(cr);
        // The two 8 px edges lie inside the dark strip, at y 20 to 28 and 232 to 240, so the
        // strip's outer size stays as drawn.
        for (int edge = 0; edge < 2; ++edge) {
            cairo_rectangle(cr, 0, edge ? 232 : 20, 1600, 8);
            setColor(cr, kYellow);
            cairo_fill(cr);
        }
        // The seed is a constant and the generator belongs to this picture, so drawing other
        // pictures does not move these stars. An extra draw inside the loop would shift those that
        // follow.
        Random rnd(41);
        for (int i = 0; i < 40; ++i) {
            // Four-pointed stars. Centres between y 40 and 220 with a radius of 7 stay clear of
            // the yellow edges.
            starPath(cr, rnd.uniform(0, 1600), rnd.uniform(40, 220), 7, 2.5, 4);
            setColor(cr, kPaper, rnd.uniform(0.2, 0.6));
            cairo_fill(cr);
        }
        out.save(c, "res/battle/open_backgoround.png");
    }
    // The signs in English, and beside them in Chinese (the game picks by the caption language).
    {
        Canvas c(520, 160);
        bigText(c.cr(), "READY?", 260, 80, 104, kYellow, kOutline, 14);
        out.save(c, "res/battle/open_ready.png");
    }
    {
        Canvas c(520, 160);
        bigText(c.cr(), "准备", 260, 80, 110, kYellow, kOutline, 14, kChineseFont);
        out.save(c, "res/battle/open_ready_zh.png");
    }
    {
        Canvas c(360, 180);
        bigText(c.cr(), "GO!", 180, 90, 140, kGreen, kOutline, 16);
        out.save(c, "res/battle/open_go.png");
    }
    {
        // Wider than the English GO! canvas, 420 against 360, with the text centred in its own
        // canvas at 210.
        Canvas c(420, 180);
        bigText(c.cr(), "开始!", 210, 90, 124, kGreen, kOutline, 16, kChineseFont);
        out.save(c, "res/battle/open_go_zh.png");
    }
}

}  // namespace

// Entry point for the battle pictures. The steps share nothing but out, and each one saves what it
// draws. The dashed flag also makes the missed ring's canvas 96 px, where the two solid rings have
// 84.
void drawBattle(Output& out) {
    pictureFrame(out);
    missTint(out);
    curtains(out);
    timerBars(out);
    ring(out, "res/battle/battle_succ.png", kBlue);
    ring(out, "res/battle/battle_missed.png", kYellow, true);
    ring(out, "res/twoplayer/two_battle_2p_rond.png", kPlayer2.lighter(0.1));
    playerTag(out, "res/twoplayer/tow_battle_1p_text.png", "1P", kPlayer1);
    playerTag(out, "res/twoplayer/tow_battle_2p_text.png", "2P", kPlayer2);
    topBar(out);
    challengePanels(out);
    openingSigns(out);
}

}  // namespace art
