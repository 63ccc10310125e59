// SPDX-License-Identifier: MIT
#include "PhotoDrop.h"

#include "BattleLaunch.h"
#include "PhotoMaker.h"
#include "data/FolderLevels.h"
#include "data/XmlCache.h"
#include "engine/base/Log.h"
#include "engine/platform/GLView.h"

namespace photo_drop {

// Turns a dropped file into a level being played. The handler keeps its own copy of dataDir and
// passes each drop to makeAndOpen, which runs the maker, adds the folder levels to the shared
// tables and opens the newest.
void install(const std::string& dataDir) {
    eng::GLView::setFileDropHandler([dataDir](const std::string& path) { makeAndOpen(path, dataDir); });
}

bool makeAndOpen(const std::string& photo, const std::string& dataDir) {
    const photo_maker::Made made = photo_maker::make(photo, dataDir);
    if (!made.ok) {
        eng::warn("quibbet: no level from the dropped photo: %s", made.error.c_str());
        return false;
    }
    eng::log("quibbet: made level %s in %s", made.name.c_str(), made.folder.c_str());
    XmlCache* tables = XmlCache::instance();
    tables->joinThread();  // the load thread may still be filling the tables
    folder_levels::addTo(*tables, dataDir);
    const int newest = folder_levels::newestLevel(*tables, folder_levels::kMine);
    // A negative index means there is no level to open; openBattle is then skipped and the result
    // is false.
    return newest >= 0 && BattleLaunch::openBattle(folder_levels::kMine.setId, newest);
}

}  // namespace photo_drop
