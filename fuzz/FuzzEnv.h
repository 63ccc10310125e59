// SPDX-License-Identifier: MIT
// What every fuzz target shares: a private scratch folder, a check that stops the run when
// an invariant breaks, and the filter for inputs that name special files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class Node;
}

namespace fuzz {

// A private folder for this process, with a trailing '/': in tmpfs when the machine has
// one, since the save-file target syncs files to disk on every input.
const std::string& scratchDir();

// Replaces the file's content with the given bytes; folders are made as needed.
void writeFile(const std::string& path, const uint8_t* data, size_t size);
inline void writeFile(const std::string& path, const std::string& text) {
    writeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}
void removeFile(const std::string& path);

// The source tree's packaged content, with a trailing '/'.
std::string sourceDir();

// A broken invariant: by default the message goes to stderr and the process aborts, so the
// fuzzer keeps the input; the replay test installs a handler that records a test failure.
void check(bool ok, const std::string& what);
void setFailureHandler(std::function<void(const std::string& what)> handler);

// True when the input names a device or kernel file (/dev/zero, ../../proc/self/...):
// content files may name any file, and reading those never ends, so such inputs are skipped.
bool namesSpecialFile(const uint8_t* data, size_t size);

// Draws `node` for one frame through the software renderer of a small headless view, as the
// game draws a screen, then takes it off the stage again: placing a draw is where content
// coordinates become pixels.
void drawOneFrame(eng::Node* node);

}  // namespace fuzz
