// SPDX-License-Identifier: MIT
#include "engine/nodes/ChangedAreas.h"

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {
// Back ends may round a draw's edges a pixel further than its corners say, though never
// past its clip.
constexpr int kMargin = 1;
// More rectangles than this cost more in passes over the frame than they spare in pixels.
constexpr size_t kMaxAreas = 8;
// Past this share of the screen (in per cent), one whole frame is no dearer.
constexpr long kWholeShare = 60;
// Frames whose differing middles are larger than this are not matched draw by draw.
constexpr long kMaxMatchCells = 1L << 20;

bool touches(const PixelBox& a, const PixelBox& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    return PixelBox{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelBox grownWithin(const PixelBox& b, const PixelBox& bounds) {
    return PixelBox{std::max(b.x0 - kMargin, bounds.x0), std::max(b.y0 - kMargin, bounds.y0),
                    std::min(b.x1 + kMargin, bounds.x1), std::min(b.y1 + kMargin, bounds.y1)};
}

// Which draws of each frame have their very twin at the same depth of the other: the longest
// common run of draws, in order, after the equal first and last draws are set aside.
void matchDraws(const DrawList& last, const DrawList& now, std::vector<bool>& lastMatched,
                std::vector<bool>& nowMatched) {
    const int m = int(last.commands().size()), n = int(now.commands().size());
    lastMatched.assign(size_t(m), false);
    nowMatched.assign(size_t(n), false);
    int head = 0;
    while (head < m && head < n && last.sameDraw(head, now, head)) {
        lastMatched[size_t(head)] = nowMatched[size_t(head)] = true;
        ++head;
    }
    int tail = 0;
    while (tail < m - head && tail < n - head && last.sameDraw(m - 1 - tail, now, n - 1 - tail)) {
        lastMatched[size_t(m - 1 - tail)] = nowMatched[size_t(n - 1 - tail)] = true;
        ++tail;
    }
    const int a = m - head - tail, b = n - head - tail;
    if (a == 0 || b == 0 || long(a) * long(b) > kMaxMatchCells) return;
    // run[i][j]: the longest common run of last[head + i..] and now[head + j..].
    std::vector<uint32_t> run(size_t(a + 1) * size_t(b + 1), 0);
    auto at = [&](int i, int j) -> uint32_t& { return run[size_t(i) * size_t(b + 1) + size_t(j)]; };
    for (int i = a - 1; i >= 0; --i)
        for (int j = b - 1; j >= 0; --j)
            at(i, j) =
                last.sameDraw(head + i, now, head + j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    for (int i = 0, j = 0; i < a && j < b;) {
        if (at(i, j) == at(i + 1, j + 1) + 1 && last.sameDraw(head + i, now, head + j)) {
            lastMatched[size_t(head + i)] = nowMatched[size_t(head + j)] = true;
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

// Adds `box`, merged with every rectangle it touches.
void addArea(std::vector<PixelBox>& areas, PixelBox box) {
    for (size_t k = 0; k < areas.size();) {
        if (touches(areas[k], box)) {
            box = unite(box, areas[k]);
            areas.erase(areas.begin() + long(k));
            k = 0;
        } else {
            ++k;
        }
    }
    areas.push_back(box);
}

// Merges the two rectangles whose union adds the fewest pixels until few enough are left.
void keepFew(std::vector<PixelBox>& areas) {
    while (areas.size() > kMaxAreas) {
        size_t bestA = 0, bestB = 1;
        long bestCost = -1;
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const long cost = unite(areas[i], areas[j]).area() - areas[i].area() - areas[j].area();
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    bestA = i;
                    bestB = j;
                }
            }
        const PixelBox merged = unite(areas[bestA], areas[bestB]);
        areas.erase(areas.begin() + long(bestB));
        areas.erase(areas.begin() + long(bestA));
        addArea(areas, merged);
    }
}

// Grows `area` over every draw that reaches into it and cannot be drawn in part, and over
// the draws that reach into what it grew by.
void widen(PixelBox& area, const DrawList& now, const PixelBox& screen) {
    for (bool grown = true; grown;) {
        grown = false;
        for (int i = 0; i < int(now.commands().size()); ++i) {
            const PixelBox box = now.touchedBox(i, screen);
            if (box.empty() || !box.overlaps(area) || area.contains(box) || now.drawsTheSameInPart(i)) continue;
            area = unite(area, grownWithin(box, now.clipBox(i, screen)));
            grown = true;
        }
    }
}

void addUnmatched(std::vector<PixelBox>& areas, const DrawList& list, const std::vector<bool>& matched,
                  const PixelBox& screen) {
    for (int i = 0; i < int(matched.size()); ++i) {
        if (matched[size_t(i)]) continue;
        const PixelBox box = list.touchedBox(i, screen);
        if (!box.empty()) addArea(areas, grownWithin(box, list.clipBox(i, screen)));
    }
}
}  // namespace

std::vector<PixelBox> changedAreas(const DrawList& last, const DrawList& now, const PixelBox& screen) {
    std::vector<bool> lastMatched, nowMatched;
    matchDraws(last, now, lastMatched, nowMatched);
    std::vector<PixelBox> areas;
    addUnmatched(areas, last, lastMatched, screen);
    addUnmatched(areas, now, nowMatched, screen);
    keepFew(areas);
    // Widening may make rectangles meet; met ones are merged and widened again.
    for (bool again = !areas.empty(); again;) {
        std::vector<PixelBox> widened;
        for (PixelBox area : areas) {
            widen(area, now, screen);
            addArea(widened, area);
        }
        again = widened.size() != areas.size();
        areas.swap(widened);
    }
    long total = 0;
    for (const PixelBox& a : areas) total += a.area();
    if (total * 100 > screen.area() * kWholeShare) return {screen};
    return areas;
}

}  // namespace eng
