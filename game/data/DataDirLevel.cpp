// SPDX-License-Identifier: MIT
#include "data/DataDirLevel.h"

#include <sys/stat.h>  // Required for: lstat()

#include <memory>

#include "data/XmlCache.h"
#include "engine/core/FileUtils.h"

namespace data_dir_level {

std::string folderOf(const std::string& name) { return eng::FileUtils::getInstance()->getWritablePath() + name + "/"; }

bool hasFiles(const std::string& folder, const std::string& icon) {
    for (const char* suffix : kSuffixes) {
        struct stat info {};
        // lstat: a link planted in the folder is not a level file.
        if (lstat((folder + icon + suffix).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    }
    return true;
}

SunModel* levelSet(XmlCache& cache, int setId, int chapterId, const std::string& folder, const std::string& icon) {
    if (setId >= 0 || chapterId >= 0) return nullptr;
    std::unique_ptr<Chapter>& chapter = cache.oneLevelChapters[chapterId];
    if (!chapter) chapter = std::make_unique<Chapter>();
    cache.chapterMap[chapterId] = chapter.get();
    chapter->id = chapterId;
    chapter->icon = icon;
    chapter->folder = folder;
    std::unique_ptr<SunModel>& set = cache.oneLevelSets[setId];
    if (!set) set = std::make_unique<SunModel>();
    set->id = setId;
    set->chapterIds = {chapterId};
    set->icon.clear();
    set->version = 1;
    return set.get();
}

}  // namespace data_dir_level
