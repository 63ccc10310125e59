// SPDX-License-Identifier: MIT
// Levels made at run time and kept in the data directory, such as a level from the player's
// own photo. Each folder set below is a folder of the data directory holding one folder per
// level, NAME/, with the packaged level's files (NAME_00.jpg, NAME_01.jpg, NAME_02.jpg,
// NAME_1.txt, NAME_2.txt) and NAME_set.png, the picture for the set's chooser card. A
// folder whose name starts with a dot is one still being written and is passed over.
//
// Such a set joins the tables as any chapter set does, its levels in name order (so the
// newest, with the highest number, is last), listed after the sets of the first theme.
#pragma once

#include <string>

class Chapter;
class SunModel;
class XmlCache;

namespace folder_levels {

struct FolderSet {
    const char* folder;  // under the data directory
    int setId;           // no packaged set uses it
    int firstChapterId;  // its levels count up from here
};

constexpr FolderSet kMine = {"mine", 9001, 900001};  // levels from the player's photos
constexpr int kMostLevels = 500;                     // a set shows its newest this many

// Adds every folder set that holds a whole level to the tables, and to a set already there
// the levels it lacks (after one was made). `dataDir` ends in '/' or not.
void addTo(XmlCache& tables, const std::string& dataDir);
// The index of the set's newest level, or -1 when the tables do not hold the set.
int newestLevel(const XmlCache& tables, const FolderSet& kind);

// The picture of a set's chooser card.
std::string setPicture(const SunModel& set);

}  // namespace folder_levels
