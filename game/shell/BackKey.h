// SPDX-License-Identifier: MIT
// The phone's back key: one keyboard listener that hands each press to the top-most
// GameLayer of the running scene (a dialog before the screen under it).
#pragma once

class GameLayer;

namespace BackKey {

// Registers the listener on the director's dispatcher (once per dispatcher reset).
void install();
// The layer a press would go to now: the visible GameLayer drawn last; null when none.
GameLayer* target();
// Hands one press to target().
void press();

}  // namespace BackKey
