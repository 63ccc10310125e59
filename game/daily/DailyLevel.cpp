// SPDX-License-Identifier: MIT
#include "daily/DailyLevel.h"

#include <dirent.h>    // Required for: opendir(), readdir()
#include <sys/stat.h>  // Required for: mkdir(), lstat()
#include <unistd.h>    // Required for: unlink()

#include <cerrno>
#include <cstdio>  // Required for: snprintf()
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "data/DataDirLevel.h"
#include "engine/base/Log.h"
#ifndef QB_NO_LEVEL_MAKER
#include "levelgen/LevelFiles.h"
#endif
#include "state/SaveFile.h"

namespace daily_level {

namespace {

constexpr const char* kPrefix = "daily_";
constexpr size_t kNameLength = 14;  // "daily_" + YYYYMMDD
#ifndef QB_NO_LEVEL_MAKER
// Beyond the packaged chapter ids, so no day shares a packaged level's seed.
constexpr uint64_t kDayKeyBase = uint64_t(1) << 32;
#endif

// The day's level and nothing else in its folder: a name of ours, then one of the endings
// or the temporary name a killed write may have left.
bool isDayFile(const std::string& file, int& day) {
    if (file.size() < kNameLength) return false;
    day = dayOfName(file.substr(0, kNameLength));
    if (day < 0) return false;
    const std::string rest = file.substr(kNameLength);
    for (const char* suffix : data_dir_level::kSuffixes)
        if (rest == suffix || rest == std::string(suffix) + ".tmp") return true;
    return false;
}

// The folder itself must be a real folder of the data directory: a link in its place would
// send the level's files somewhere else.
bool makeFolder(const std::string& folder) {
    const std::string path = folder.substr(0, folder.size() - 1);
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        eng::warn("daily level: cannot make %s (%s)", path.c_str(), std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        eng::warn("daily level: %s is not a folder; no daily level", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

Recipe recipeOf(int day) {
    Recipe r;
#ifndef QB_NO_LEVEL_MAKER
    const int index = day < 0 ? 0 : day;
    r.theme = lvl::kThemeIds[index % 3];
    r.setting = (index / 3) % lvl::kSettingsPerTheme;
    r.seed = lvl::levelSeed(lvl::kContentSeed, kDayKeyBase + uint64_t(index));
#else
    (void)day;
#endif
    return r;
}

std::string nameOf(int day) {
    const time_t seconds = time_t(day) * 86400;
    struct tm date {};
    gmtime_r(&seconds, &date);
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d%02d%02d", kPrefix, date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
    return name;
}

int dayOfName(const std::string& name) {
    if (name.size() != kNameLength || name.compare(0, 6, kPrefix) != 0) return -1;
    for (size_t i = 6; i < kNameLength; ++i)
        if (name[i] < '0' || name[i] > '9') return -1;
    struct tm date {};
    date.tm_year = std::stoi(name.substr(6, 4)) - 1900;
    date.tm_mon = std::stoi(name.substr(10, 2)) - 1;
    date.tm_mday = std::stoi(name.substr(12, 2));
    if (date.tm_mon < 0 || date.tm_mon > 11 || date.tm_mday < 1 || date.tm_mday > 31) return -1;
    const time_t seconds = timegm(&date);
    if (seconds < 0) return -1;
    const int day = int(seconds / 86400);
    return nameOf(day) == name ? day : -1;  // 20270231 is no date
}

bool canMake() {
#ifdef QB_NO_LEVEL_MAKER
    return false;
#else
    return true;
#endif
}

bool ensureFiles(const std::string& folder, int day) {
    if (data_dir_level::hasFiles(folder, nameOf(day))) return true;
#ifdef QB_NO_LEVEL_MAKER
    eng::warn("daily level: this build has no level maker; %s cannot be made", nameOf(day).c_str());
    return false;
#else
    const std::string base = folder + nameOf(day);
    const Recipe recipe = recipeOf(day);
    lvl::LevelFiles files;
    if (!lvl::makeLevelFiles(recipe.theme, recipe.setting, recipe.seed, files)) {
        eng::warn("daily level: no level could be made for %s", nameOf(day).c_str());
        return false;
    }
    // Point files last: the level counts as there only with all five, and each is whole.
    bool ok = true;
    for (int p = 0; p < 3 && ok; ++p) ok = save_file::replaceWith(base + lvl::kPictureSuffixes[p], files.pictures[p]);
    for (int c = 0; c < 2 && ok; ++c) {
        const std::string& text = files.points[c];
        ok = save_file::replaceWith(base + lvl::kPointSuffixes[c], std::vector<uint8_t>(text.begin(), text.end()));
    }
    if (!ok) eng::warn("daily level: the files of %s could not be written", nameOf(day).c_str());
    return ok;
#endif
}

void pruneFiles(const std::string& folder, int day) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> old;
    while (const dirent* entry = readdir(dir)) {
        int fileDay = -1;
        const std::string file = entry->d_name;
        if (isDayFile(file, fileDay) && (fileDay > day || fileDay <= day - kKeptDays)) old.push_back(file);
    }
    closedir(dir);
    // unlink removes a link itself, never what it points to.
    for (const std::string& file : old)
        if (unlink((folder + file).c_str()) != 0) eng::log("daily level: cannot remove %s", file.c_str());
}

SunModel* prepare(XmlCache& cache, int day) {
    const std::string folder = data_dir_level::folderOf(kFolderName);
    if (!makeFolder(folder)) return nullptr;
    pruneFiles(folder, day);
    if (!ensureFiles(folder, day)) return nullptr;
    return data_dir_level::levelSet(cache, kSetId, kChapterId, folder, nameOf(day));
}

}  // namespace daily_level
