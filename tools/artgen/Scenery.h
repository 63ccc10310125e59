// SPDX-License-Identifier: MIT
// Backgrounds and drifting decorations: the daytime sky of the menu and battle, the
// evening sky of the chooser, hills, clouds, the plane, the UFO.
#pragma once

#include <cairo.h>

#include "Paint.h"

namespace art {

void daySky(cairo_t* cr, int w, int h, Random& rnd);
void nightSky(cairo_t* cr, int w, int h, Random& rnd);
void hills(cairo_t* cr, int w, int h, double top, const Rgb& front, const Rgb& back);
void cloud(cairo_t* cr, double cx, double cy, double w, double h, double alpha);
void plane(cairo_t* cr, double cx, double cy, double s);
void ufo(cairo_t* cr, double cx, double cy, double s);
// A soft radial glow, for sparkles and particle textures.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c);
void confetti(cairo_t* cr, int w, int h, int count, Random& rnd);

}  // namespace art
