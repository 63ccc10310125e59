// SPDX-License-Identifier: MIT
// Days in a row with the day's level won, kept in "daily.dat" of the data directory: three
// 32-bit little-endian integers, the day number of the last win, the streak that day
// reached and the best streak. Read with bounded reads and written whole (save_file), like
// every save; the chapter sets' progress is never touched.
#pragma once

#include <cstdint>
#include <string>

namespace daily_streak {

constexpr const char* kFileName = "daily.dat";
constexpr size_t kFileBytes = 12;

struct Streak {
    int32_t lastWonDay = -1;  // -1: never won
    int32_t days = 0;         // the streak on lastWonDay
    int32_t best = 0;
};

// The streak as it stands on `today`: it lasts through the day after the last win.
int current(const Streak& s, int today);
// A win on `day`: the second win of a day counts once; a day missed starts again at 1.
Streak afterWin(Streak s, int day);

// The file's record; the defaults when it is absent or unreadable (logged by save_file).
Streak load(const std::string& path);
bool save(const std::string& path, const Streak& s);

// load and save on the data directory's file, for the game.
Streak loadSaved();
bool recordWin(int day);  // false when the win could not be saved

}  // namespace daily_streak
