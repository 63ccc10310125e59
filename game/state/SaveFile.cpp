#include "state/SaveFile.h"

#include <unistd.h>  // Required for: fsync()

#include <cstdio>

#include "engine/platform/FileUtils.h"

namespace save_file {

std::string pathOf(const std::string& name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

bool readAll(const std::string& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(f);
    return true;
}

bool replaceWith(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    FILE* f = fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = fclose(f) == 0 && ok;
    if (!ok || rename(temp.c_str(), path.c_str()) != 0) {
        remove(temp.c_str());
        return false;
    }
    return true;
}

bool writeAt(const std::string& path, long offset, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen(path.c_str(), "rb+");
    if (!f) return false;
    bool ok = fseek(f, offset, SEEK_SET) == 0 && fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = fclose(f) == 0 && ok;
    return ok;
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
