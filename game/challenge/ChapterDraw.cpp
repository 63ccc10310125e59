#include "challenge/ChapterDraw.h"

#include <cstdlib>  // Required for: srand48(), lrand48()

#include "engine/base/Clock.h"

namespace ChapterDraw {

// With count 5 and lastPick 2, a draw of 7 gives 2 and is repeated; a draw of 8 gives 3 and is
// returned.
int nextIndex(int count, int lastPick) {
    if (count <= 0) return -1;
    if (count == 1) return 0;  // nothing else to draw: the draw would never end
    srand48(static_cast<long>(eng::sys::now()));
    int pick = static_cast<int>(lrand48() % count);
    while (pick == lastPick) pick = static_cast<int>(lrand48() % count);
    return pick;
}

}  // namespace ChapterDraw
