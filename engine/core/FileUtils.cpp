// SPDX-License-Identifier: MIT
#include "engine/core/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/base/FileData.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
// Turns the names used by the game into paths on disk, reads those files, and picks the directory
// for written data. A relative name is tried in each search directory in order, then handed to the
// fetcher if one is set. The existence check and both read functions go through
// fullPathForFilename, so its refusals hold for them as well. m_rawPaths keeps the search paths as
// given and m_searchPaths their resolved form, and the two have to change together.
constexpr const char* kGameFolder = "quibbet";
constexpr const char* kDataDirVariable = "QUIBBET_DATA_DIR";

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Content names its files relative to the content root and never needs "..": a name with it
// (a chapter icon "../../x") would reach files outside.
bool climbsOut(const std::string& name) {
    // Compares whole pieces between slashes, so "a/../b" is refused but "a..b" is not. At the last
    // piece, end is the length of the name and start moves past it, which ends the loop.
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// An empty directory stays empty: adding a slash would turn a relative path into one from the
// filesystem root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// mkdir -p; true when the directory exists afterwards.
bool makeDirectories(const std::string& dir) {
    // Starts at 1 to step over a leading slash: "/a/b" creates "/a", then "/a/b".
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        std::string part = dir.substr(0, pos);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // mkdir also reports EEXIST when a plain file has that name, so the result has to be checked
    // for being a directory.
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = [] {
        auto* fu = new FileUtils();  // lives for the whole process
        fu->setSearchPaths({});
        return fu;
    }();
    return instance;
}

void FileUtils::setDefaultResourceRootPath(const std::string& root) {
    m_root = withSlash(root);
    // Resolved paths have the old root built in, so they are worked out again from the raw ones:
    // "img" under root "a" is "a/img/", and under root "b" it becomes "b/img/".
    setSearchPaths(m_rawPaths);
}

std::string FileUtils::resolve(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return withSlash(path);
    return withSlash(m_root + path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string resolved = resolve(path);
    // A directory already listed keeps its place, even when asked for at the front.
    for (const std::string& p : m_searchPaths)
        if (p == resolved) return;
    if (front) {
        m_rawPaths.insert(m_rawPaths.begin(), path);
        // The root stays first unless something is put explicitly in front of it.
        m_searchPaths.insert(m_searchPaths.begin(), resolved);
    } else {
        m_rawPaths.push_back(path);
        m_searchPaths.push_back(resolved);
    }
}

// The resource root is always searched first, then the given paths in order.
void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_rawPaths = paths;
    m_searchPaths.clear();
    m_searchPaths.push_back(m_root);
    for (const std::string& p : paths) {
        // Duplicates are compared in resolved form, so "img" and "img/" count as one directory.
        std::string resolved = resolve(p);
        if (std::find(m_searchPaths.begin(), m_searchPaths.end(), resolved) == m_searchPaths.end())
            m_searchPaths.push_back(resolved);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    // An absolute name skips the search directories and is not fetched when missing.
    if (name[0] == '/') return isRegularFile(name) ? name : "";
    if (climbsOut(name)) {
        log("FileUtils: refusing '%s': it leaves the content root", name.c_str());
        return "";
    }
    for (const std::string& dir : m_searchPaths) {
        std::string candidate = dir + name;
        if (isRegularFile(candidate)) return candidate;
    }
    const std::string fetched = m_root + name;
    // The fetcher runs inside the lookup, so even isFileExist can set off a fetch. Its success
    // alone is not enough: the file must then be found under the root.
    if (m_fetcher && m_fetcher(name, fetched) && isRegularFile(fetched)) return fetched;
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name, size_t limit) const {
    std::vector<uint8_t> data;
    const std::string full = fullPathForFilename(name);
    if (full.empty()) return data;
    const ReadResult read = readFile(full, limit, data);
    // Missing is the caller's to say, in its own terms.
    if (read != ReadResult::OK && read != ReadResult::MISSING)
        log("FileUtils: not reading '%s': %s", full.c_str(), describe(read, limit).c_str());
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& name, size_t limit) const {
    // Built from the byte range, so NUL bytes in the file are kept.
    std::vector<uint8_t> data = getDataFromFile(name, limit);
    return std::string(data.begin(), data.end());
}

// Given directory, else $QUIBBET_DATA_DIR, else $XDG_DATA_HOME/quibbet, else
// ~/.local/share/quibbet.
std::string FileUtils::getWritablePath() const {
    std::string dir = m_writable;
    if (dir.empty()) {
        // A variable that is set but empty counts as unset.
        if (const char* env = std::getenv(kDataDirVariable); env && *env) {
            dir = env;
        } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
            dir = withSlash(xdg) + kGameFolder;
        } else if (const char* home = std::getenv("HOME"); home && *home) {
            dir = withSlash(home) + ".local/share/" + kGameFolder;
        } else {
            // Last resort, with none of the variables set: a folder under the working directory.
            dir = std::string("./") + kGameFolder;
        }
    }
    dir = withSlash(dir);
    // A failure is only logged and the path is returned all the same, so callers must still check
    // their writes.
    if (!makeDirectories(dir)) warn("FileUtils: cannot create the writable directory '%s'", dir.c_str());
    return dir;
}

// Only stores the choice; the directory is created by getWritablePath. An empty string brings back
// the choice by environment.
void FileUtils::setWritablePath(const std::string& dir) { m_writable = dir.empty() ? "" : withSlash(dir); }

}  // namespace eng
