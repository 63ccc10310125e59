#include "state/SaveFile.h"

#include <unistd.h>  // Required for: fsync(), ftruncate()

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>  // Required for: strerror()

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace save_file {

std::string pathOf(const std::string& name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

bool readPrefix(const std::string& path, size_t most, std::vector<uint8_t>& bytes) {
    bytes.clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buffer[4096];
    size_t n;
    while (bytes.size() < most && (n = fread(buffer, 1, std::min(sizeof buffer, most - bytes.size()), f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
    return true;
}

namespace {

// Writes, flushes, syncs and closes f; false when any step failed. With a length, the file
// is cut to it after the write.
bool writeAndClose(FILE* f, const std::vector<uint8_t>& bytes, long cutTo = -1) {
    bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = fflush(f) == 0 && ok;
    if (cutTo >= 0) ok = ftruncate(fileno(f), cutTo) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    return fclose(f) == 0 && ok;
}

// Overwrites the file from its start and only then cuts it, so a write that fails keeps the
// old bytes it did not reach.
bool writeInPlace(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen(path.c_str(), "rb+");
    if (!f) f = fopen(path.c_str(), "wb");
    return f && writeAndClose(f, bytes, static_cast<long>(bytes.size()));
}

bool replaceWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    if (FILE* f = fopen(temp.c_str(), "wb")) {
        if (writeAndClose(f, bytes) && rename(temp.c_str(), path.c_str()) == 0) return true;
        remove(temp.c_str());
        return false;
    }
    // Only a folder that refuses new files, or something in the temporary file's place; a
    // full disk is no reason to give up the old file.
    if (errno != EACCES && errno != EPERM && errno != EISDIR) return false;
    eng::warn("save file %s: cannot make %s (%s); writing in place", path.c_str(), temp.c_str(), strerror(errno));
    return writeInPlace(path, bytes);
}

// The game carries on without the save; the line tells whoever looks why it was lost.
bool logFailure(const std::string& path) {
    eng::warn("save file %s: not saved (%s)", path.c_str(), strerror(errno));
    return false;
}

}  // namespace

bool replaceWith(const std::string& path, const std::vector<uint8_t>& bytes) {
    return replaceWhole(path, bytes) || logFailure(path);
}

bool writeAt(const std::string& path, long offset, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen(path.c_str(), "rb+");
    if (!f) return logFailure(path);
    if (fseek(f, offset, SEEK_SET) != 0) {
        fclose(f);
        return logFailure(path);
    }
    return writeAndClose(f, bytes) || logFailure(path);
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
