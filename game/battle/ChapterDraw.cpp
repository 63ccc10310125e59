// SPDX-License-Identifier: MIT
#include "battle/ChapterDraw.h"

#include <cstdlib>  // Required for: srand48(), lrand48()

#include "data/XmlCache.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace ChapterDraw {

// Draws chapters at random from the XmlCache list, while the caller keeps the last index between
// calls. canStart joins the loading thread first, since nextChapter reads the list without
// waiting.
int nextIndex(int count, int lastPick) {
    if (count <= 0) return -1;
    if (count == 1) return 0;  // nothing else to draw: the draw would never end
    srand48(static_cast<long>(eng::sys::now()));
    // lrand48() is never negative, so the pick lies in 0..count - 1. With count 2 and lastPick 0,
    // the loop redraws until it gets 1.
    int pick = static_cast<int>(lrand48() % count);
    while (pick == lastPick) pick = static_cast<int>(lrand48() % count);
    return pick;
}

bool canStart(const char* mode) {
    XmlCache* cache = XmlCache::instance();
    cache->joinThread();
    if (!cache->allChapters.empty()) return true;
    eng::warn("%s: the content holds no chapter to play", mode);
    return false;
}

Chapter* nextChapter(int& lastPick) {
    const std::vector<Chapter*>& all = XmlCache::instance()->allChapters;
    const int pick = nextIndex(static_cast<int>(all.size()), lastPick);
    if (pick < 0) return nullptr;
    lastPick = pick;
    return all[static_cast<size_t>(pick)];
}

int nextCopy() { return static_cast<int>(lrand48() % 2 + 1); }

}  // namespace ChapterDraw
