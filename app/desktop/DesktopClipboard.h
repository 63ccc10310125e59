// The desktop's clipboard for the game's share layer.
#pragma once

// Makes copyToClipboard use SDL's clipboard (which needs SDL's video, started by the view).
void installDesktopClipboard();
