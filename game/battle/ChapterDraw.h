// SPDX-License-Identifier: MIT
// The level of the endless modes: a random entry of the all-chapters list, never the one
// played just before it. Shared by the challenge and the two-player battle.
#pragma once

class Chapter;

namespace ChapterDraw {

// Seeds the generator with the wall clock, then draws lrand48() % count until the draw
// differs from lastPick (-1 before the first pick, which takes the first draw). A list of
// one entry gives that entry again; an empty list gives -1.
int nextIndex(int count, int lastPick);

// Whether the content holds a chapter to play, once its load has ended; a log line names
// the mode when it does not.
bool canStart(const char* mode);

// The content's chapter at the next index of its all-chapters list; lastPick becomes that
// index. Null, with lastPick kept, when the list is empty.
Chapter* nextChapter(int& lastPick);

// The altered copy of the chapter just drawn, 1 or 2: the generator's next value, unseeded.
// Seeding again in the second of the chapter draw would give its first value back, which
// ties the copy to the chapter's index.
int nextCopy();

}  // namespace ChapterDraw
