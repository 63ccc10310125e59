// SPDX-License-Identifier: MIT
// One difference of a level: an axis-aligned rectangle in the picture's own pixels.
#pragma once

struct DifPointData {
    int x = 0;  // centre, from the picture's left edge
    int y = 0;  // centre, from the picture's bottom edge (the file counts from the top)
    int halfWidth = 0;
    int halfHeight = 0;
};
