// SPDX-License-Identifier: MIT
// Save files: small files of raw little-endian 32-bit integers in the writable directory,
// read and written through plain file descriptors so that nothing put in a save's place
// can hold up the game or turn a write elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace save_file {

// The writable directory followed by name.
std::string pathOf(const std::string& name);

enum class ReadResult {
    Read,        // the bytes are the file's
    Absent,      // nothing there: a first start
    Unreadable,  // something there the game cannot read: logged, and never written this run
};

// Reads the first `most` bytes of the file (fewer when it is shorter). No format uses more,
// so a huge damaged file costs no more than a normal one. Only a regular file is read: a
// link is not followed and a FIFO or device is never waited on. A save found unreadable is
// logged once and kept as it is for the rest of the run, so the defaults the game plays on
// with never replace progress it merely failed to read.
ReadResult readPrefix(const std::string& path, size_t most, std::vector<uint8_t>& bytes);
// The whole file, for tests and tools that check what was written; the game reads prefixes.
inline bool readAll(const std::string& path, std::vector<uint8_t>& bytes) {
    return readPrefix(path, SIZE_MAX, bytes) == ReadResult::Read;
}

// What was wrong with one save file as it was read, for one log line that names the file
// and never its contents.
struct Damage {
    std::vector<std::string> notes;
    void note(const std::string& what) { notes.push_back(what); }
    void log(const std::string& path) const;  // nothing when there is nothing to say
};

// readPrefix for a format of `size` bytes; a file of another length is noted in damage.
ReadResult readFixed(const std::string& path, size_t size, std::vector<uint8_t>& bytes, Damage& damage);

// Replaces the file's content as a whole. The bytes go to a temporary file in the same
// directory, made new (a stale one or a link in its place is removed first, never
// followed), that is then renamed over the old one, so a process that dies mid-write leaves
// either the old file or the new one, never a cut one. When the temporary file cannot be
// made (a folder that is not writable, a folder in the way), the file is written in place
// instead, with a log line: saving still works, without that protection, and never through
// a link. The file and its folder are synced, so one save is on disk before the next
// begins. False when nothing was written, and for a save kept untouched.
bool replaceWith(const std::string& path, const std::vector<uint8_t>& bytes);

// Little-endian 32-bit ints, whatever the machine's byte order.
void putInt32(std::vector<uint8_t>& out, int32_t value);
int32_t getInt32(const uint8_t* in);

// Overlays the first bytes of `read` onto the 4-byte images of values, so a short read
// changes only the bytes it covers (a record read "over" existing values).
void overlayInt32s(int32_t* values, size_t count, const std::vector<uint8_t>& read, size_t offset = 0);

}  // namespace save_file
