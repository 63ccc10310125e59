// SPDX-License-Identifier: MIT
#include "Clipboard.h"

#include <SDL.h>

namespace {

ClipboardWriter& writer() {
    static ClipboardWriter instance;
    return instance;
}

}  // namespace

void setClipboardWriter(ClipboardWriter w) { writer() = std::move(w); }

bool copyToClipboard(const std::string& text) { return writer() && writer()(text); }

// SDL's clipboard needs SDL's video, which the window view starts.
void installDesktopClipboard() {
    setClipboardWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
}
