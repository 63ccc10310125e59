// SPDX-License-Identifier: MIT
// The game's start-up hooks plus what only the desktop program adds: the --start and
// --autoplay hook, the clipboard share layer and the M key for the music switch.
#pragma once

#include "shell/AppDelegate.h"

class DesktopApp : public AppDelegate {
public:
    bool applicationDidFinishLaunching() override;

    // The desktop's keys on the director's dispatcher: M switches the music, the same
    // switch as the menus' and saved the same way; a screen or dialog on top that shows
    // the switch has it pressed. (Escape is the game's back key; F11 is the view's own.)
    static void installKeys();
};
