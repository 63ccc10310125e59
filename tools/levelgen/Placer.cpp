// SPDX-License-Identifier: MIT
#include "Placer.h"

#include <algorithm>

namespace lvl {

// Picks spots by trial: place() draws random centres, has overlap() score each against the
// occupied boxes, and records the winner so later calls avoid it. The score is the worst single
// overlap, not a sum.
double Placer::overlap(const Box& b) const {
    double area = (b.x1 - b.x0) * (b.y1 - b.y0);
    double worst = 0;
    for (const Box& t : m_taken) {
        double w = std::min(b.x1, t.x1) - std::max(b.x0, t.x0);
        double h = std::min(b.y1, t.y1) - std::max(b.y0, t.y0);
        if (w > 0 && h > 0) {
            double other = (t.x1 - t.x0) * (t.y1 - t.y0);
            // Sharing by the smaller area makes a small box hidden inside a big one score 1,
            // however big the other is.
            worst = std::max(worst, w * h / std::min(area, other));
        }
    }
    return worst;
}

bool Placer::place(Rng& rng, const Box& region, double w, double h, double& x, double& y, double maxOverlap) {
    // Scores reach at most 1, so the first attempt already sets x and y.
    double best = 2;
    for (int attempt = 0; attempt < 40; ++attempt) {
        double cx = rng.uniform(region.x0 + w / 2, std::max(region.x0 + w / 2, region.x1 - w / 2));
        double cy = rng.uniform(region.y0 + h / 2, std::max(region.y0 + h / 2, region.y1 - h / 2));
        Box b{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
        double o = overlap(b);
        if (o < best) {
            best = o;
            x = cx;
            y = cy;
        }
        if (o == 0) break;
    }
    if (best > maxOverlap) return false;
    occupy({x - w / 2, y - h / 2, x + w / 2, y + h / 2});
    return true;
}

}  // namespace lvl
