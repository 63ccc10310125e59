// SPDX-License-Identifier: MIT
// The pictures, sheets, layouts and particle files of res/, one function per screen family.
// Sizes follow the positions the screens use on the 1334 x 750 design area.
#pragma once

#include <cairo.h>

#include "Output.h"

namespace art {

void drawGeneral(Output& out);     // splash, shared pictures, web view icons
void drawMenu(Output& out);        // main menu background, its sheet, the gift-box animation
void drawChooser(Output& out);     // chooser background and sheet
void drawBattle(Output& out);      // frames, curtains, timer bars, props, marks
void drawDialogs(Output& out);     // pause, win, fail, challenge and two-player results
void drawReward(Output& out);      // gift dialog sheet and pictures
void drawKeep(Output& out);        // level map, settings, relaxed badge, first-play hint
void writeLayouts(Output& out);    // every .csb
void writeParticles(Output& out);  // every particle .plist and its texture
void drawAll(Output& out);         // all of the above, in that order

// The program's icon on a 256 x 256 area from the origin; scale the context for other sizes
// (it is all paths, so every size and the SVG stay sharp).
constexpr double kIconArea = 256;
void drawProgramIcon(cairo_t* cr);

}  // namespace art
