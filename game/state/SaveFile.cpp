// SPDX-License-Identifier: MIT
#include "state/SaveFile.h"

#include <fcntl.h>     // Required for: open()
#include <sys/stat.h>  // Required for: fstat(), lstat()
#include <unistd.h>    // Required for: read(), write(), close(), fsync(), ftruncate(), unlink()

#include <algorithm>
#include <cerrno>
#include <cstdio>   // Required for: rename()
#include <cstring>  // Required for: strerror()
#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace save_file {

std::string pathOf(const std::string& name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

namespace {

// The saves a read found unreadable this run; the content load thread reads saves too.
std::mutex g_keptLock;
std::set<std::string> g_kept;

bool isKeptUntouched(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_keptLock);
    return g_kept.count(path) > 0;
}

// Whatever is there stays as it is: writing the defaults over a file the game merely could
// not read would lose the player's state for good.
ReadResult keepUntouched(const std::string& path, const std::string& why) {
    {
        std::lock_guard<std::mutex> lock(g_keptLock);
        if (!g_kept.insert(path).second) return ReadResult::Unreadable;  // logged already
    }
    eng::warn("save file %s: cannot be read (%s); left as it is and not saved this run", path.c_str(), why.c_str());
    return ReadResult::Unreadable;
}

// Opens path without following a link or waiting for a FIFO's writer, and keeps it only
// when it is a regular file; -1 otherwise, with errno from the open and why in words.
int openRegular(const std::string& path, int flags, std::string& why) {
    const int fd = open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = errno == ELOOP ? "a link" : strerror(errno);
        return -1;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = "not a regular file";
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

bool readUpTo(int fd, size_t most, std::vector<uint8_t>& bytes) {
    uint8_t buffer[4096];
    while (bytes.size() < most) {
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, most - bytes.size()));
        if (n == 0) return true;
        if (n < 0 && errno != EINTR) return false;
        if (n > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return true;
}

}  // namespace

ReadResult readPrefix(const std::string& path, size_t most, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::string why;
    const int fd = openRegular(path, O_RDONLY, why);
    if (fd < 0) return errno == ENOENT ? ReadResult::Absent : keepUntouched(path, why);
    const bool read = readUpTo(fd, most, bytes);
    const int error = errno;
    close(fd);
    if (read) return ReadResult::Read;
    bytes.clear();
    return keepUntouched(path, strerror(error));
}

void Damage::log(const std::string& path) const {
    if (notes.empty()) return;
    std::string line;
    for (const std::string& what : notes) line += (line.empty() ? "" : "; ") + what;
    eng::warn("save file %s: damaged: %s", path.c_str(), line.c_str());
}

ReadResult readFixed(const std::string& path, size_t size, std::vector<uint8_t>& bytes, Damage& damage) {
    // One byte more tells a file that has grown from one of the right length.
    const ReadResult found = readPrefix(path, size + 1, bytes);
    if (found != ReadResult::Read || bytes.size() == size) return found;
    if (bytes.size() > size) {
        damage.note("longer than " + std::to_string(size) + " bytes, the rest ignored");
        bytes.resize(size);
    } else {
        damage.note("holds " + std::to_string(bytes.size()) + " bytes, not " + std::to_string(size) +
                    "; the rest are the defaults");
    }
    return found;
}

namespace {

bool writeAll(int fd, const std::vector<uint8_t>& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Writes, cuts the file to the bytes, syncs and closes fd; false when any step failed, with
// errno from the first that did. The cut comes after the write, so a write in place that
// fails keeps the old bytes it did not reach.
bool writeAndClose(int fd, const std::vector<uint8_t>& bytes) {
    const bool ok = writeAll(fd, bytes) && ftruncate(fd, off_t(bytes.size())) == 0 && fsync(fd) == 0;
    const int error = errno;
    const bool closed = close(fd) == 0;
    if (!ok) errno = error;
    return ok && closed;
}

// Never through a link, never into anything but a regular file.
bool writeInPlace(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
    int fd = openRegular(path, O_WRONLY, why);
    if (fd < 0 && errno == ENOENT) fd = openRegular(path, O_WRONLY | O_CREAT | O_EXCL, why);
    if (fd < 0) return false;
    if (writeAndClose(fd, bytes)) return true;
    why = strerror(errno);
    return false;
}

// A temporary file left by a run that died mid-save, or a link planted in its place, is
// removed, never followed; anything else there (a folder) stays and blocks the name.
void removeStaleTemp(const std::string& temp) {
    struct stat info {};
    if (lstat(temp.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) unlink(temp.c_str());
}

// The rename is on disk too, so saves made one after the other reach the disk in that
// order even across a power cut: a reward claim is recorded before its reward.
void syncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool replaceWhole(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
    const std::string temp = path + ".tmp";
    removeStaleTemp(temp);
    // Made new and exclusively: whatever appears at the name meanwhile is not written into.
    const int fd = openRegular(temp, O_WRONLY | O_CREAT | O_EXCL, why);
    if (fd >= 0) {
        if (writeAndClose(fd, bytes) && rename(temp.c_str(), path.c_str()) == 0) {
            syncFolderOf(path);
            return true;
        }
        why = strerror(errno);
        unlink(temp.c_str());
        return false;
    }
    // Only a folder that refuses new files, or something in the temporary file's place; a
    // full disk is no reason to give up the old file.
    if (errno != EACCES && errno != EPERM && errno != EEXIST) return false;
    eng::warn("save file %s: cannot make %s (%s); writing in place", path.c_str(), temp.c_str(), why.c_str());
    return writeInPlace(path, bytes, why);
}

// The game carries on without the save; the line tells whoever looks why it was lost.
bool logFailure(const std::string& path, const std::string& why) {
    eng::warn("save file %s: not saved (%s)", path.c_str(), why.c_str());
    return false;
}

}  // namespace

bool replaceWith(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (isKeptUntouched(path)) return false;  // its read said so already
    std::string why;
    if (!replaceWhole(path, bytes, why)) return logFailure(path, why);
    // A host that keeps files in memory (the browser) stores them now, one save at a time.
    eng::FileUtils::getInstance()->notifyWritten(path);
    return true;
}

void putInt32(std::vector<uint8_t>& out, int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(u >> shift));
}

int32_t getInt32(const uint8_t* in) {
    uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | in[i];
    return static_cast<int32_t>(u);
}

void overlayInt32s(int32_t* values, size_t count, const std::vector<uint8_t>& read, size_t offset) {
    std::vector<uint8_t> image;
    for (size_t i = 0; i < count; ++i) putInt32(image, values[i]);
    for (size_t i = 0; i < image.size() && offset + i < read.size(); ++i) image[i] = read[offset + i];
    for (size_t i = 0; i < count; ++i) values[i] = getInt32(&image[i * 4]);
}

}  // namespace save_file
