// SPDX-License-Identifier: MIT
#pragma once
// Spreads objects over a region so they overlap little: each new object tries a few
// random spots and keeps the one that covers the least of the objects already placed.
#include "Rng.h"

#include <vector>

namespace lvl {

struct Box {
    double x0, y0, x1, y1;
};

class Placer {
public:
    // Finds a centre for an object of the given footprint inside the region.
    bool place(Rng& rng, const Box& region, double w, double h, double& x, double& y, double maxOverlap = 0.15);
    void occupy(const Box& b) { m_taken.push_back(b); }

private:
    double overlap(const Box& b) const;
    std::vector<Box> m_taken;
};

}  // namespace lvl
