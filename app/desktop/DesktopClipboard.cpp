/*
 * Connects the game's clipboard writer to SDL, whose 0 for success becomes true.
 */
#include "DesktopClipboard.h"

#include <SDL.h>

#include "platform/Clipboard.h"

void installDesktopClipboard() {
    setClipboardWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}
