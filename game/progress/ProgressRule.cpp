// SPDX-License-Identifier: MIT
#include "progress/ProgressRule.h"

namespace progress_rule {

int nextIndex(int won, size_t levels) {
    const int next = won + 1;
    return next < 0 || static_cast<size_t>(next) >= levels ? 0 : next;
}

int keptIndex(bool hasRecord, int reached, int won, size_t levels) {
    const int next = nextIndex(won, levels);
    // A damaged record outside the set counts as no progress.
    const bool reachedInSet = hasRecord && reached >= 0 && static_cast<size_t>(reached) < levels;
    if (!reachedInSet || won >= reached) return next;
    return reached;
}

bool isOpen(int level, int reached, bool wonBefore) { return level <= reached || wonBefore; }

}  // namespace progress_rule
