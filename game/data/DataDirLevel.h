// SPDX-License-Identifier: MIT
// Levels made on the device (the day's level, a level from a photo) keep their five files in
// a folder of the data directory, under the packaged levels' names (<icon>_00.jpg, _01.jpg,
// _02.jpg, _1.txt, _2.txt), so the battle loads them as it loads res/. This builds the
// records that point the battle there. Their ids are below zero, apart from every table's,
// and they are in no theme, so no chooser, draw or progress record ever sees them.
#pragma once

#include <string>

class SunModel;
class XmlCache;

namespace data_dir_level {

// The five endings of a level's files.
constexpr const char* kSuffixes[5] = {"_00.jpg", "_01.jpg", "_02.jpg", "_1.txt", "_2.txt"};

// The writable directory's sub-folder of that name, ending in '/'. `name` is one of the
// game's own folder names, never outside input.
std::string folderOf(const std::string& name);

// True when all five files of the level are regular files in the folder.
bool hasFiles(const std::string& folder, const std::string& icon);

// A one-level chapter set whose chapter (chapterId, < 0) plays folder + icon; the chapter is
// registered in the cache's chapter map, where the battle looks it up. Called again with
// the same ids it updates the records in place, so a battle holding them stays valid. The
// cache owns the records. Null for an id not below zero.
SunModel* levelSet(XmlCache& cache, int setId, int chapterId, const std::string& folder, const std::string& icon);

}  // namespace data_dir_level
