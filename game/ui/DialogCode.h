// SPDX-License-Identifier: MIT
// The codes a dialog reports to its battle through the callback given at creation. Each
// dialog sends its own subset; the battle acts on every code and ignores any other value.
#pragma once

#include <optional>

enum DialogCode : int {
    DIALOG_SHARE = 1001,        // share the result; the dialog stays
    DIALOG_HOME = 1002,         // back to the main menu
    DIALOG_NEXT = 1003,         // next level
    DIALOG_USE_CLOCK = 1004,    // spend a clock prop and play on after time ran out
    DIALOG_REPLAY = 1005,       // the same level (or run) again
    DIALOG_CONTINUE = 1006,     // back to the battle after a pause
    DIALOG_CHALLENGE = 1007,    // a new challenge run
    DIALOG_TWO_PLAYER = 1008,   // a new two-player match
    DIALOG_SHOW_MISSED = 1009,  // show the differences still to find; the dialog only hides
};

// The code a button's tag stands for (a dialog tags its buttons with their codes); none for
// any other tag. The codes run without a gap from DIALOG_SHARE to DIALOG_SHOW_MISSED.
inline std::optional<DialogCode> dialogCodeOf(int tag) {
    if (tag < DIALOG_SHARE || tag > DIALOG_SHOW_MISSED) return std::nullopt;
    return static_cast<DialogCode>(tag);
}
