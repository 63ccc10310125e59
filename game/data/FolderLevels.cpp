// SPDX-License-Identifier: MIT
#include "data/FolderLevels.h"

#include <sys/stat.h>  // Required for: lstat(), so a planted link is never followed

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "data/DataDirLevel.h"
#include "data/XmlCache.h"
#include "engine/base/Log.h"

namespace folder_levels {

namespace {

bool isPlainFolder(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The names of the folder's whole levels, in name order, the newest kMostLevels.
std::vector<std::string> wholeLevels(const std::filesystem::path& set) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(set, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || !isPlainFolder(it->path())) continue;
        if (data_dir_level::hasFiles(it->path().string() + "/", name))
            names.push_back(name);
        else
            eng::log("folder levels: '%s' is not a whole level; passed over", it->path().c_str());
    }
    std::sort(names.begin(), names.end());
    if (names.size() > static_cast<size_t>(kMostLevels)) names.erase(names.begin(), names.end() - kMostLevels);
    return names;
}

// Called again after a level was made: the levels the set does not hold yet join it.
void addSet(XmlCache& tables, const FolderSet& kind, const std::filesystem::path& folder) {
    const std::vector<std::string> names = wholeLevels(folder);
    if (names.empty()) return;
    SunModel* set = tables.getDataById(kind.setId, tables.sunModelMap);
    if (!set) {
        if (tables.chapterMap.count(kind.firstChapterId)) return;  // a packaged table took the ids
        set = new SunModel();                                      // the table owns its records
        set->id = kind.setId;
        set->version = 1;
        tables.sunModelMap.emplace(set->id, set);
        if (!tables.modelMap.empty()) tables.modelMap.begin()->second->sunModelIds.push_back(set->id);
    }
    for (const std::string& name : names) {
        const std::string place = (folder / name).string() + "/";
        const bool known = std::any_of(set->chapterIds.begin(), set->chapterIds.end(), [&](int id) {
            const Chapter* c = tables.getDataById(id, tables.chapterMap);
            return c && c->folder == place;
        });
        if (known) continue;
        auto chapter = std::make_unique<Chapter>();
        chapter->id = kind.firstChapterId + static_cast<int>(tables.madeChapters.size());
        chapter->icon = name;
        chapter->folder = place;
        if (!tables.chapterMap.emplace(chapter->id, chapter.get()).second) continue;
        set->chapterIds.push_back(chapter->id);
        tables.madeChapters.push_back(std::move(chapter));
    }
    // The card shows the newest level.
    set->icon = names.back() + "_set.png";
    set->folder = (folder / names.back()).string() + "/";
}

}  // namespace

void addTo(XmlCache& tables, const std::string& dataDir) {
    if (dataDir.empty()) return;
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::absolute(dataDir, ec);
    if (ec) return;
    for (const FolderSet& kind : {kMine}) {
        const std::filesystem::path folder = root / kind.folder;
        if (isPlainFolder(folder)) addSet(tables, kind, folder);
    }
}

int newestLevel(const XmlCache& tables, const FolderSet& kind) {
    const SunModel* set = tables.getDataById(kind.setId, tables.sunModelMap);
    return set && !set->chapterIds.empty() ? static_cast<int>(set->chapterIds.size()) - 1 : -1;
}

std::string setPicture(const SunModel& set) {
    return (set.folder.empty() ? std::string("res/choosemodel/") : set.folder) + set.icon;
}

}  // namespace folder_levels
