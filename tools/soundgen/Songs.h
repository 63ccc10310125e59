// SPDX-License-Identifier: MIT
// The game's music loops and effects, each rendered into a buffer.
#pragma once

#include "Synth.h"

namespace snd {

Buffer menuLoop();
Buffer battleLoop(int which);  // 1..4

Buffer buttonClick();
Buffer findChime();
Buffer missBuzz();
Buffer curtainSweep();
Buffer winJingle();
Buffer failJingle();
Buffer challengeEnd();

}  // namespace snd
