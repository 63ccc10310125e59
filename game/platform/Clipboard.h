// The system clipboard, as far as the game needs it: put text on it. The desktop program
// installs the writer (its window layer owns the clipboard); without one, nothing is copied.
#pragma once

#include <functional>
#include <string>

using ClipboardWriter = std::function<bool(const std::string& text)>;

void setClipboardWriter(ClipboardWriter writer);
// False when no writer is installed or the system refused the text.
bool copyToClipboard(const std::string& text);
