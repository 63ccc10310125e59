// SPDX-License-Identifier: MIT
#include "Art.h"

namespace art {

// Passes one Output through the drawing steps, then the layout and particle writers.
void drawAll(Output& out) {
    drawGeneral(out);
    drawMenu(out);
    drawChooser(out);
    drawBattle(out);
    drawDialogs(out);
    drawReward(out);
    drawKeep(out);
    writeLayouts(out);
    writeParticles(out);
}

}  // namespace art
