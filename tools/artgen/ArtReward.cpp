// SPDX-License-Identifier: MIT
#include "Art.h"
#include "Canvas.h"
#include "Paint.h"
#include "Scenery.h"
#include "Sheet.h"

namespace art {

using namespace palette;

namespace {

// The three frames share one size, 210 by 84. The sheet is written only after the last of them is
// drawn.
void buttonSheet(Output& out) {
    Sheet sheet;
    glossyRect(sheet.add("reward_btn_1.png", 210, 84).cr(), 4, 4, 202, 76, 32, kBlue);
    // Pressed, and (as the disabled copy) greyed out.
    glossyRect(sheet.add("reward_btn_2.png", 210, 84).cr(), 4, 8, 202, 72, 32, Rgb::hex(0x9aa3b5));
    {
        Canvas& c = sheet.add("reward_btn_3.png", 210, 84);
        glossyRect(c.cr(), 4, 4, 202, 76, 32, kOrange);
        for (int i = 0; i < 3; ++i) {
            // The sparkles alternate between high and low: (26, 16), (105, 66) and (184, 16).
            starPath(c.cr(), 26 + i * 79, 16 + (i % 2) * 50, 7, 2.5, 4);
            setColor(c.cr(), kPaper, 0.8);
            cairo_fill(c.cr());
        }
    }
    sheet.write(out, "res/reward/rewad.plist", "res/reward/rewad.png");
}

void dialogPictures(Output& out) {
    {
        Canvas c(860, 620);
        panel(c.cr(), 4, 4, 852, 612, 44, kOrange);
        out.save(c, "res/reward/reward_back.png");
    }
    {
        Canvas c(440, 110);
        ribbon(c.cr(), 220, 58, 300, 80, kRed);
        // Comes after the ribbon so that the gift lies on top of it.
        iconGift(c.cr(), 220, 54, 76);
        out.save(c, "res/reward/reward_title.png");
    }
    {
        Canvas c(84, 84);
        glossyCircle(c.cr(), 42, 41, 38, kRed);
        iconCross(c.cr(), 42, 39, 48, kPaper, 7);
        out.save(c, "res/reward/reward_close.png");
    }
    {
        Canvas c(720, 104);
        roundRect(c.cr(), 3, 3, 714, 98, 30);
        setColor(c.cr(), Rgb::hex(0xfbe9c6));
        cairo_fill_preserve(c.cr());
        setColor(c.cr(), Rgb::hex(0xe6b96a));
        cairo_set_line_width(c.cr(), 3);
        cairo_stroke(c.cr());
        out.save(c, "res/reward/reward_row_back.png");
    }
    {
        Canvas c(190, 84);
        glossyRect(c.cr(), 3, 3, 184, 78, 28, kPurple);
        out.save(c, "res/reward/rewad_title_back.png");
    }
    using IconFn = void (*)(cairo_t*, double, double, double);
    // An icon drawn by a function of type IconFn is named here directly. iconShare also takes a
    // colour and doesn't fit that type, so its entry holds nullptr and the loop calls it by name.
    // The array size is spelled out: a fifth row won't compile without raising it, and a missing
    // row would leave a null file name.
    const struct {
        const char* file;
        IconFn icon;
    } icons[4] = {{"res/reward/reward_icon_video.png", iconVideo},
                  {"res/reward/reward_icon_login.png", iconCalendar},
                  {"res/reward/reward_icon_online.png", iconHourglass},
                  {"res/reward/reward_icon_share.png", nullptr}};
    for (const auto& i : icons) {
        Canvas c(68, 68);
        circle(c.cr(), 34, 34, 31);
        setColor(c.cr(), kPaper);
        cairo_fill_preserve(c.cr());
        ink(c.cr(), 3);
        // Null marks the share row and must be tested before the call through the pointer.
        if (i.icon) {
            i.icon(c.cr(), 34, 34, 54);
        } else {
            iconShare(c.cr(), 34, 34, 50, kGreen);
        }
        out.save(c, i.file);
    }
}

}  // namespace

void drawReward(Output& out) {
    buttonSheet(out);
    dialogPictures(out);
}

}  // namespace art
