// SPDX-License-Identifier: MIT
#include <cmath>

#include "Art.h"
#include "Canvas.h"
#include "Paint.h"
#include "Scenery.h"

namespace art {

using namespace palette;

namespace {

// Works for icons that also take a colour. Everything scales with size: at 104 the disc is centred
// at 52,51 with radius 48, so it ends at y 99, and the icon is 64.48 large, 2 px above the disc's
// centre.
void roundIconButton(Output& out, const std::string& file, int size, const Rgb& colour,
                     void (*icon)(cairo_t*, double, double, double, const Rgb&)) {
    Canvas c(size, size);
    glossyCircle(c.cr(), size / 2.0, size / 2.0 - 1, size / 2.0 - 4, colour);
    icon(c.cr(), size / 2.0, size / 2.0 - 3, size * 0.62, kPaper);
    out.save(c, file);
}

// Both states share canvas, centre and outline, so a filled star can be laid exactly over an empty
// one. Filling adds the glow behind, the gradient and a pale inner star.
void starPicture(Output& out, const std::string& file, bool filled) {
    Canvas c(104, 104);
    cairo_t* cr = c.cr();
    if (filled) glow(cr, 52, 54, 52, kYellow);
    starPath(cr, 52, 56, 46, 21, 5);
    if (filled) {
        fillVertical(cr, kYellow.lighter(0.5), kOrange, 10, 100);
    } else {
        setColor(cr, Rgb::hex(0xd8cfe6));
        // Keeps the path, as fillVertical does in the other branch, so the ink below finds the
        // star outline either way.
        cairo_fill_preserve(cr);
    }
    // The star's tips are sharp, and mitred corners on a 5 px outline would run out into long
    // spikes.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ink(cr, 5);
    if (filled) {
        // Same centre at about two thirds of the size, so the highlight stays inside the outline.
        starPath(cr, 52, 56, 30, 14, 5);
        setColor(cr, kPaper, 0.35);
        cairo_fill(cr);
    }
    out.save(c, file);
}

// Corners of half the height make the ends round. x and y are the top left corner, so callers
// centre a pill by subtracting half its size.
void infoPill(cairo_t* cr, double x, double y, double w, double h) {
    roundRect(cr, x, y, w, h, h / 2);
    setColor(cr, Rgb::hex(0xf6e3bd));
    cairo_fill_preserve(cr);
    setColor(cr, Rgb::hex(0xe0b872));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void winPictures(Output& out) {
    {
        Canvas c(720, 480);
        cairo_t* cr = c.cr();
        // The panel starts at y 40 and leaves room above. The ribbon, centred at y 46, lies across
        // its top edge, and the trophy is painted last, over the ribbon.
        panel(cr, 4, 40, 712, 436, 40, kOrange);
        // Info pills behind the used time (y 180) and the clock props won (y 100).
        infoPill(cr, 180, 480 - 180 - 32, 360, 64);
        // The layout counts y upwards from the bottom, cairo downwards from the top. So y 100
        // becomes 480 - 100 = 380, less half the height of 64, which gives a top of 348. If the
        // canvas height changes, the 480 must follow.
        infoPill(cr, 180, 480 - 100 - 32, 360, 64);
        ribbon(cr, 360, 46, 380, 76, kRed);
        iconTrophy(cr, 360, 40, 90);
        out.save(c, "res/battlewin/battle_win_back.png");
    }
    starPicture(out, "res/battlewin/batttle_win_star_01.png", false);
    starPicture(out, "res/battlewin/batttle_win_star_02.png", true);
    roundIconButton(out, "res/battlewin/battle_win_main.png", 104, kOrange, iconHouse);
    roundIconButton(out, "res/battlewin/battle_win_share.png", 104, kBlue, iconShare);
    {
        Canvas c(240, 104);
        glossyRect(c.cr(), 4, 4, 232, 96, 40, kGreen);
        // Two play marks 40 px apart form one double arrow about the middle of the button.
        iconPlay(c.cr(), 102, 46, 56, kPaper);
        iconPlay(c.cr(), 142, 46, 56, kPaper);
        out.save(c, "res/battlewin/battle_win_next.png");
    }
    {
        Canvas c(80, 80);
        iconStopwatch(c.cr(), 40, 40, 76);
        out.save(c, "res/battlewin/battle_win_time.png");
    }
}

void failPictures(Output& out) {
    {
        Canvas c(660, 400);
        cairo_t* cr = c.cr();
        // The right half stays free for the "show me what I missed" button of the layout.
        panel(cr, 4, 4, 652, 392, 40, Rgb::hex(0x8f86c9));
        // The watch, the dark readout and its digits share the centre line x 200; the readout
        // spans 120 to 280. The digits sit at y 298, the middle of a box that starts at 270 and is
        // 56 high.
        iconStopwatch(cr, 200, 160, 210, kRed);
        roundRect(cr, 120, 270, 160, 56, 14);
        setColor(cr, kOutline);
        cairo_fill(cr);
        bigText(cr, "00:00", 200, 298, 36, kRed, kOutline, 2);
        iconCross(cr, 310, 90, 60, kRed, 9);
        out.save(c, "res/battlewin/battle_faied_back.png");
    }
    roundIconButton(out, "res/battlewin/battle_faied_replay.png", 104, kBlue, iconReplay);
    {
        // The game puts its caption in the middle.
        Canvas c(240, 96);
        glossyRect(c.cr(), 4, 4, 232, 88, 36, kPurple);
        out.save(c, "res/battlewin/battle_faied_show.png");
    }
    {
        // Caption at x 110 and the clock at x 220 are placed by the game.
        Canvas c(300, 100);
        glossyRect(c.cr(), 4, 4, 292, 92, 38, kGreen);
        out.save(c, "res/battlewin/battle_faied_use_time.png");
    }
}

void pausePictures(Output& out) {
    {
        Canvas c(400, 580);
        cairo_t* cr = c.cr();
        // Starts at y 30 so that the pause disc, which spans y 6 to 110, can stand out above the
        // panel's top edge.
        panel(cr, 4, 30, 392, 546, 40, kBlue);
        glossyCircle(cr, 200, 58, 52, kYellow);
        iconPause(cr, 200, 55, 60, kPaper);
        out.save(c, "res/battlewin/battle_settting.png");
    }
    {
        // Stands in for the host's half-screen banner at the left edge.
        Canvas c(600, 500);
        cairo_t* cr = c.cr();
        Random rnd(51);
        daySky(cr, 600, 500, rnd);
        hills(cr, 600, 500, 370, kGrass, kGrass.darker(0.15));
        // Inset by 3, half the 6 px stroke, so the border keeps its full width inside the canvas.
        cairo_rectangle(cr, 3, 3, 594, 494);
        ink(cr, 6);
        iconMagnifier(cr, 300, 200, 240);
        bigText(cr, "quibbet", 300, 420, 80, kYellow, kOutline, 12);
        out.save(c, "res/battlewin/google_testa.jpg");
    }
}

void challengePictures(Output& out) {
    {
        Canvas c(1334, 750);
        cairo_t* cr = c.cr();
        cairo_rectangle(cr, 0, 0, 1334, 750);
        fillVertical(cr, Rgb::hex(0x5b3fb8), Rgb::hex(0x2c2a78), 0, 750);
        // Drops the full-size rectangle that fillVertical kept. Otherwise the pale fill below
        // would take it in along with the rays.
        cairo_new_path(cr);
        // A ray starts every pi / 9, 20 degrees, and is pi / 18, 10 degrees, wide, so 18 rays and
        // 18 equal gaps close the circle. At 1600 they end well off the canvas, whose farthest
        // corner is about 788 from the centre.
        for (int i = 0; i < 18; ++i) {
            const double a0 = i * kPi / 9, a1 = a0 + kPi / 18;
            cairo_move_to(cr, 667, 330);
            cairo_line_to(cr, 667 + 1600 * std::cos(a0), 330 + 1600 * std::sin(a0));
            cairo_line_to(cr, 667 + 1600 * std::cos(a1), 330 + 1600 * std::sin(a1));
            cairo_close_path(cr);
        }
        setColor(cr, kPaper, 0.08);
        // All rays are one path filled once, so the 8 percent tint does not build up where they
        // meet in the middle.
        cairo_fill(cr);
        glow(cr, 667, 330, 420, Rgb::hex(0xffe28a));
        Random rnd(61);
        // Comes last so that the confetti lies over both rays and glow.
        confetti(cr, 1334, 750, 160, rnd);
        out.save(c, "res/challenge/challege_result_back.jpg");
    }
    {
        Canvas c(700, 460);
        panel(c.cr(), 4, 4, 692, 452, 40, kPurple);
        // Centred on the panel: 230 + 240 / 2 = 350, half of 700.
        infoPill(c.cr(), 230, 78, 240, 60);
        out.save(c, "res/challenge/challege_result_panel.png");
    }
    {
        Canvas c(440, 100);
        ribbon(c.cr(), 220, 50, 300, 76, kRed);
        out.save(c, "res/challenge/new_record_back.png");
    }
    {
        Canvas c(300, 140);
        glossyRect(c.cr(), 4, 4, 292, 132, 40, kPurple.darker(0.2));
        out.save(c, "res/challenge/challege_cur_back.png");
    }
    {
        Canvas c(56, 56);
        iconCrown(c.cr(), 28, 30, 52);
        out.save(c, "res/challenge/challege_crown.png");
    }
    {
        // The same plate size and colour as the green button that winPictures draws, with a replay
        // icon in place of the arrows.
        Canvas c(240, 104);
        glossyRect(c.cr(), 4, 4, 232, 96, 40, kGreen);
        iconReplay(c.cr(), 120, 46, 70, kPaper);
        out.save(c, "res/challenge/challege_again.png");
    }
    {
        // "Show me what I missed", its caption put in the middle by the game; blue, so that it
        // stands apart from the purple score box beside it.
        Canvas c(240, 96);
        glossyRect(c.cr(), 4, 4, 232, 88, 36, kBlue);
        out.save(c, "res/challenge/challege_show.png");
    }
}

void banner(Output& out, const std::string& file, const std::string& label, const Rgb& colour, bool crown,
            const char* font = kLatinFont) {
    // The canvas leaves room above the ribbon, centred at y 80, for the crown at y 26. It stays
    // the same size without a crown, so a draw's ribbon sits at the same height as a win's.
    Canvas c(520, 140);
    cairo_t* cr = c.cr();
    ribbon(cr, 260, 80, 380, 90, colour);
    // The default face is the Latin one, so labels with Chinese characters have to pass
    // kChineseFont.
    bigText(cr, label, 260, 80, 52, kYellow, kOutline, 8, font);
    if (crown) iconCrown(cr, 260, 26, 60);
    out.save(c, file);
}

// Three results in two languages. Both versions of a result share colour and crown and differ only
// in words and font, so a change to one belongs in its twin too.
void twoPlayerPictures(Output& out) {
    banner(out, "res/challenge/player_1_win.png", "1P WIN!", kPlayer1, true);
    banner(out, "res/challenge/player_2_win.png", "2P WIN!", kPlayer2, true);
    banner(out, "res/challenge/two_player_draw.png", "DRAW", kPurple, false);
    // The same in Chinese, beside them; the game picks by the caption language.
    banner(out, "res/challenge/player_1_win_zh.png", "1P 胜!", kPlayer1, true, kChineseFont);
    banner(out, "res/challenge/player_2_win_zh.png", "2P 胜!", kPlayer2, true, kChineseFont);
    banner(out, "res/challenge/two_player_draw_zh.png", "平局", kPurple, false, kChineseFont);
    {
        Canvas c(700, 420);
        panel(c.cr(), 4, 4, 692, 412, 40, Rgb::hex(0x2fb8a6));
        out.save(c, "res/challenge/two_player_result_back.png");
    }
    {
        Canvas c(110, 80);
        bigText(c.cr(), "VS", 55, 40, 56, kYellow, kOutline, 8);
        out.save(c, "res/challenge/two_player_vs.png");
    }
    {
        // A little wider than the English VS, 130 against 110, at the same height.
        Canvas c(130, 80);
        bigText(c.cr(), "对战", 65, 40, 52, kYellow, kOutline, 8, kChineseFont);
        out.save(c, "res/challenge/two_player_vs_zh.png");
    }
}

}  // namespace

// Entry point for the dialog pictures. The groups hand nothing to each other; out is all they
// share.
void drawDialogs(Output& out) {
    pausePictures(out);
    winPictures(out);
    failPictures(out);
    challengePictures(out);
    twoPlayerPictures(out);
}

}  // namespace art
