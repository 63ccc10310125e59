// SPDX-License-Identifier: MIT
// The system clipboard, as far as the desktop's share layer needs it: put text on it.
// installDesktopClipboard() makes SDL's clipboard the writer; tests install their own.
#pragma once

#include <functional>
#include <string>

using ClipboardWriter = std::function<bool(const std::string& text)>;

void setClipboardWriter(ClipboardWriter writer);
// False when no writer is installed or the system refused the text.
bool copyToClipboard(const std::string& text);
// Makes SDL's clipboard the writer.
void installDesktopClipboard();
