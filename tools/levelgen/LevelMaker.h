// SPDX-License-Identifier: MIT
#pragma once
// Turns one scene into a level: two altered copies of five differences each. Every edit is
// drawn, compared with the picture before it, and kept only when its change is big, strong
// and apart from the other differences, so the rectangles come from real pixels.
#include "Scene.h"

#include <string>
#include <vector>

namespace lvl {

struct Difference {
    int x = 0, y = 0;  // centre, y from the top edge
    int w = 0, h = 0;  // full width and height
    std::string edit;  // what was done, for the log and the contact sheet
};

struct Level {
    Scene base;
    Scene copies[2];
    std::vector<Difference> diffs[2];
};

constexpr int kDifferencesPerCopy = 5;

// Builds a level from the seed; false when no scene of a few tries took ten differences.
bool makeLevel(const Theme& theme, unsigned seed, int style, Level& out);

// Pixels of a drawn picture that differ between two surfaces of the same size.
struct ChangeStats {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // bounding box of changed pixels (inclusive)
    int strong = 0;                        // pixels changed by more than the strong limit
    bool empty() const { return x1 < x0; }
};
ChangeStats measureChange(cairo_surface_t* a, cairo_surface_t* b);

}  // namespace lvl
