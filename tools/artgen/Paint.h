// SPDX-License-Identifier: MIT
// Drawing primitives and the game's shared look: one outline colour, soft glossy fills,
// rounded shapes. Every picture of artgen is drawn from these so menus, battle, dialogs
// and icons read as one family.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace art {

struct Rgb {
    double r, g, b;
    static constexpr Rgb hex(uint32_t v) {
        return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
    }
    Rgb lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t}; }
    Rgb darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t)}; }
};

namespace palette {
constexpr Rgb kOutline = Rgb::hex(0x3a2d5c);  // every shape's ink line
constexpr Rgb kCream = Rgb::hex(0xfff5df);
constexpr Rgb kPaper = Rgb::hex(0xffffff);
constexpr Rgb kOrange = Rgb::hex(0xffa726);
constexpr Rgb kYellow = Rgb::hex(0xffd23f);
constexpr Rgb kGreen = Rgb::hex(0x5bcc4e);
constexpr Rgb kBlue = Rgb::hex(0x3d9bf5);
constexpr Rgb kPlayer1 = Rgb::hex(0x3b47c4);  // matches the "1P" caption colour
constexpr Rgb kPlayer2 = Rgb::hex(0xd23a5f);  // matches the "2P" caption colour
constexpr Rgb kRed = Rgb::hex(0xf0454b);
constexpr Rgb kPurple = Rgb::hex(0x8e63e6);
constexpr Rgb kSkyTop = Rgb::hex(0x5cc2ff);
constexpr Rgb kSkyBottom = Rgb::hex(0xc9f0ff);
constexpr Rgb kGrass = Rgb::hex(0x7ed957);
constexpr Rgb kNightTop = Rgb::hex(0x2b2a6e);
constexpr Rgb kNightBottom = Rgb::hex(0x7a5bc2);
}  // namespace palette

constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 4.0;  // standard outline width in pixels

void setColor(cairo_t* cr, const Rgb& c, double alpha = 1.0);
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = -kPi / 2);

// Fills the current path with a vertical gradient, keeping the path.
void fillVertical(cairo_t* cr, const Rgb& top, const Rgb& bottom, double y0, double y1, double alpha = 1.0);
// Strokes the current path with the outline colour, keeping nothing.
void ink(cairo_t* cr, double width = kLine);

// A button body: dark lip below, glossy face, highlight band, outline.
void glossyRect(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& base);
void glossyCircle(cairo_t* cr, double cx, double cy, double r, const Rgb& base);
// A cream card with a coloured rim, used by every dialog panel.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, const Rgb& rim);
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& base);

// Title text ("1P"/"2P", "GO!", "准备"): bold sans, centred, filled with an outline. Latin
// text is set in kLatinFont; Cairo's plain text takes every glyph from one face, so
// Chinese text names kChineseFont (which has Latin letters and marks too).
constexpr const char* kLatinFont = "DejaVu Sans";
constexpr const char* kChineseFont = "WenQuanYi Micro Hei";
void bigText(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Rgb& fill,
             const Rgb& outline, double outlineWidth, const char* font = kLatinFont);

// Icons, each drawn inside a square of side s centred at (cx, cy).
void iconClock(cairo_t* cr, double cx, double cy, double s);
void iconMagnifier(cairo_t* cr, double cx, double cy, double s);
void iconHouse(cairo_t* cr, double cx, double cy, double s, const Rgb& c);
void iconShare(cairo_t* cr, double cx, double cy, double s, const Rgb& c);
void iconReplay(cairo_t* cr, double cx, double cy, double s, const Rgb& c);
void iconPlay(cairo_t* cr, double cx, double cy, double s, const Rgb& c);
void iconPause(cairo_t* cr, double cx, double cy, double s, const Rgb& c);
void iconCross(cairo_t* cr, double cx, double cy, double s, const Rgb& c, double width);
void iconBackArrow(cairo_t* cr, double cx, double cy, double s, const Rgb& c);
void iconMusic(cairo_t* cr, double cx, double cy, double s, const Rgb& c, bool crossedOut);
void iconGift(cairo_t* cr, double cx, double cy, double s);
void iconChest(cairo_t* cr, double cx, double cy, double s);
void iconVideo(cairo_t* cr, double cx, double cy, double s);
void iconCalendar(cairo_t* cr, double cx, double cy, double s);
void iconHourglass(cairo_t* cr, double cx, double cy, double s);
void iconTrophy(cairo_t* cr, double cx, double cy, double s);
void iconStopwatch(cairo_t* cr, double cx, double cy, double s, const Rgb& body = palette::kBlue);
void iconCrown(cairo_t* cr, double cx, double cy, double s);
void iconPerson(cairo_t* cr, double cx, double cy, double s, const Rgb& c);
void iconGrid(cairo_t* cr, double cx, double cy, double s, const Rgb& c);

// A deterministic pseudo-random sequence, so reruns give byte-identical pictures.
class Random {
public:
    explicit Random(uint32_t seed) : m_state(seed ? seed : 1) {}
    uint32_t next();
    double uniform(double lo, double hi);  // [lo, hi)
private:
    uint32_t m_state;
};

}  // namespace art
