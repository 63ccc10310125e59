// SPDX-License-Identifier: MIT
#pragma once
// Small drawing vocabulary over Cairo shared by the three themes: colours, shapes, and
// the cartoon look (a flat fill with a darker outline of the same hue).
#include <cairo.h>
#include <cstdint>
#include <vector>

namespace lvl {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb darker(Rgb c, double f = 0.25);
Rgb lighter(Rgb c, double f = 0.3);
double colourDistance(Rgb a, Rgb b);

void setRgb(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fills the current path and outlines it in a darker shade; the path is consumed.
void fillOutlined(cairo_t* cr, Rgb fill, double lineWidth = 2.5);
void fillPlain(cairo_t* cr, Rgb fill, double alpha = 1.0);
void strokeLine(cairo_t* cr, Rgb c, double width, double x0, double y0, double x1, double y1);

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void polygonPath(cairo_t* cr, const std::vector<double>& xy);

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);
// A soft shadow under an object standing on a surface.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace lvl
