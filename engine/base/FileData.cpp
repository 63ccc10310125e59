// SPDX-License-Identifier: MIT
#include "engine/base/FileData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

// Reads whole regular files up to a size limit and writes whole buffers, using POSIX descriptors.
// readFile() opens and closes the descriptor and empties the output on failure, while
// readOpenFile() checks and reads it. describe() turns the result into words for a message.
ReadResult readOpenFile(int fd, size_t limit, std::vector<uint8_t>& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return ReadResult::UNREADABLE;
    if (!S_ISREG(st.st_mode)) return ReadResult::NOT_A_FILE;
    if (uint64_t(st.st_size) > limit) return ReadResult::TOO_LARGE;
    out.reserve(size_t(st.st_size));
    uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the call before any data arrived, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadResult::UNREADABLE;
        if (n == 0) return ReadResult::OK;
        // The file may grow while it is read.
        if (out.size() + size_t(n) > limit) return ReadResult::TOO_LARGE;
        out.insert(out.end(), buf, buf + n);
    }
}

// Exact multiples are shortened: 4194304 gives "4 MiB", but 1500000 gives "1500000 bytes".
std::string sizeText(size_t bytes) {
    if (bytes >= file_limit::kMiB && bytes % file_limit::kMiB == 0)
        return std::to_string(bytes / file_limit::kMiB) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

ReadResult readFile(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadResult::MISSING : ReadResult::UNREADABLE;
    const ReadResult result = readOpenFile(fd, limit, out);
    ::close(fd);
    if (result != ReadResult::OK) {
        out.clear();
        // clear() alone keeps the capacity, which may be megabytes after a partial read.
        out.shrink_to_fit();
    }
    return result;
}

std::string describe(ReadResult result, size_t limit) {
    switch (result) {
        case ReadResult::OK: return "it was read";
        case ReadResult::MISSING: return "it does not exist";
        case ReadResult::NOT_A_FILE: return "it is not a regular file";
        case ReadResult::TOO_LARGE: return "it is larger than " + sizeText(limit);
        case ReadResult::UNREADABLE: break;
    }
    return "it cannot be read";
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    // write() may accept fewer bytes than asked, so done advances by what was taken and the loop
    // sends the rest.
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    if (!ok) error = std::strerror(errno);
    // close() can report a write error that was delayed until now. An earlier error keeps its own
    // message.
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    return ok;
}

}  // namespace eng
