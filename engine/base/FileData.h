// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Largest file each kind of content may be: far above anything packaged, far below what a
// phone could hold, so a damaged or hostile file is refused before it is read.
namespace file_limit {
constexpr size_t kMiB = size_t(1) << 20;
constexpr size_t kPicture = 32 * kMiB;
constexpr size_t kSound = 32 * kMiB;
constexpr size_t kLayout = 4 * kMiB;
constexpr size_t kPropertyList = 4 * kMiB;  // sprite sheets and particles
}  // namespace file_limit

enum class ReadResult { OK, MISSING, NOT_A_FILE, TOO_LARGE, UNREADABLE };

// The regular file at `path` (no search paths) into `out`, when it holds at most `limit`
// bytes; `out` is empty on any failure. Opened without blocking and checked before a byte is
// read, so a FIFO or a device is refused rather than waited on or read without end.
ReadResult readFile(const std::string& path, size_t limit, std::vector<uint8_t>& out);

// Why a read failed, to follow the file's name: "it is not a regular file", ...
std::string describe(ReadResult result, size_t limit);

// Writes `bytes` to `path`, replacing what was there; false with the reason ("No space left
// on device") when any byte did not reach the file.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace eng
