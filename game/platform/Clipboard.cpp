/*
 * Keeps one replaceable writer function for the process and hands copied text to it.
 */
#include "platform/Clipboard.h"

namespace {

ClipboardWriter& writer() {
    static ClipboardWriter instance;
    return instance;
}

}  // namespace

void setClipboardWriter(ClipboardWriter w) { writer() = std::move(w); }

bool copyToClipboard(const std::string& text) { return writer() && writer()(text); }
