// SPDX-License-Identifier: MIT
#include "DesktopPaths.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Picks the content and data directories and tests them before the game relies on them. The
// lookups return an empty string when nothing fits, while the checks return false and fill in a
// message for the user. File system queries use the error_code overloads, so a missing or
// unreadable path becomes a plain "no" instead of an exception. canWriteFile builds on
// isWritableDirectory, which tries out a real file.
bool holdsRes(const std::string& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(fs::path(dir) / "res", ec);
}

// A relative root would be taken relative to itself again once the search path "res" is
// added under it.
std::string absolute(const std::string& dir) {
    std::error_code ec;
    fs::path p = fs::absolute(dir, ec);
    // If the path cannot be made absolute, it is returned as given.
    return ec ? dir : p.lexically_normal().string();
}

}  // namespace

std::string findAssetRoot(const std::string& flag, const std::vector<std::string>& candidates) {
    // A given flag is final: if it holds no res folder the result is "", and the candidates are
    // not tried in its place.
    if (!flag.empty()) return holdsRes(flag) ? absolute(flag) : "";
    for (const std::string& dir : candidates)
        if (holdsRes(dir)) return absolute(dir);
    return "";
}

std::string installedDataDirBeside(const std::string& executable) {
    if (executable.empty()) return "";
    // Works on the text alone and does not check that the directory exists. /usr/games/quibbet
    // loses its last two parts, leaving /usr, and becomes /usr/share/games/quibbet.
    return (fs::path(executable).parent_path().parent_path() / "share" / "games" / "quibbet").string();
}

std::string defaultDataDir(const char* quibbetDataDir, const char* xdgDataHome, const char* home) {
    if (quibbetDataDir && quibbetDataDir[0] != '\0') return quibbetDataDir;
    // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/quibbet";
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/quibbet";
    return "";
}

std::string missingContent(const std::string& root) {
    std::string missing;
    for (const char* name : {"res/xml/modle_c.xml", "res/xml/sunmodel_c.xml", "res/xml/chapter_c.xml"}) {
        std::error_code ec;
        if (!fs::is_regular_file(fs::path(root) / name, ec))
            missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    return missing;
}

bool ensureDirectory(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The directory itself decides, because create_directories also returns false when it was
    // there already.
    if (fs::is_directory(dir, ec)) return true;
    error = "cannot create the data directory '" + dir + "'";
    return false;
}

bool isWritableDirectory(const std::string& dir, std::string& error) {
    // A real file, not access(): that is what saving needs, whatever the permissions say.
    std::string probe = (fs::path(dir) / ".quibbet-write-test-XXXXXX").string();
    // mkstemp replaces the six X in the buffer with a unique name, so no existing file is touched
    // and probe then holds the name to remove.
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        error = "the data directory '" + dir + "' is not writable, so saves cannot be written";
        return false;
    }
    close(fd);
    std::remove(probe.c_str());
    return true;
}

bool canWriteFile(const std::string& path, std::string& error) {
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "shot.png" has no parent part and means the current directory.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        error = "cannot write '" + path + "': it is a directory";
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        error = "cannot write '" + path + "': the folder '" + folder.string() + "' does not exist";
        return false;
    }
    std::string ignored;
    // The helper's message speaks of the data directory and its saves, so it is dropped for one
    // that names this file. The trial file has its own name, so whatever is at path keeps its
    // content.
    if (!isWritableDirectory(folder.string(), ignored)) {
        error = "cannot write '" + path + "': the folder '" + folder.string() + "' is not writable";
        return false;
    }
    return true;
}
