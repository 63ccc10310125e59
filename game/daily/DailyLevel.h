// SPDX-License-Identifier: MIT
// The day's level: made on the device from the calendar date by the content tools' level
// maker (the same scenes, edits and acceptance rules as the packaged levels), so every
// machine plays the same level all day and another one the next day. The day is the UTC
// calendar day (reward_day::dayNumber), as the daily rewards count days; the clock's time
// of day never enters the seed.
//
// Its files go to the data directory's folder "daily/" under the packaged levels' names,
// "daily_YYYYMMDD" + _00.jpg, _01.jpg, _02.jpg, _1.txt, _2.txt, each written whole
// (temporary file, then rename), so a level cut by a crash is made again, never played.
// The files of the last seven days stay; older ones go.
#pragma once

#include <string>

class SunModel;
class XmlCache;

namespace daily_level {

constexpr const char* kFolderName = "daily";
constexpr int kKeptDays = 7;
// Ids of the day's chapter set and chapter: below zero, apart from the tables' (DataDirLevel.h).
constexpr int kSetId = -1001;
constexpr int kChapterId = -1001;

// What the level maker is given for a day.
struct Recipe {
    int theme = 0;    // 1001 food, 1002 landscape, 1003 pets
    int setting = 0;  // the setting inside the theme, as a chapter set's
    unsigned seed = 0;
};
Recipe recipeOf(int day);

// "daily_YYYYMMDD" of the day number (days since 1970-01-01).
std::string nameOf(int day);
// The day number of such a name; -1 for any other text.
int dayOfName(const std::string& name);

// False in a build without the level maker (the page): no day's level is offered there.
bool canMake();
// Makes the day's five files in folder (which must exist) unless all are there already.
// False when the level could not be made or a file could not be written.
bool ensureFiles(const std::string& folder, int day);
// Removes the day-level files in folder that belong to no day of the kKeptDays days up to
// `day`; every other file stays.
void pruneFiles(const std::string& folder, int day);

// The set the battle plays for the day, its files made when missing: the data directory's
// "daily/" folder is made, the level written, old days removed. Null (with a log line) when
// the level cannot be made or written.
SunModel* prepare(XmlCache& cache, int day);

}  // namespace daily_level
