#include "DesktopPaths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool holdsRes(const std::string& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(fs::path(dir) / "res", ec);
}

}  // namespace

std::string findAssetRoot(const std::string& flag, const std::string& sourceDir, const std::string& installDir) {
    if (!flag.empty()) return holdsRes(flag) ? flag : "";
    if (holdsRes(sourceDir)) return sourceDir;
    if (holdsRes(installDir)) return installDir;
    return "";
}

std::string defaultDataDir(const char* xdgDataHome, const char* home) {
    // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/quibbet";
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/quibbet";
    return "";
}

bool ensureDirectory(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (fs::is_directory(dir, ec)) return true;
    error = "cannot create the data directory '" + dir + "'";
    return false;
}
