// SPDX-License-Identifier: MIT
// The best result of every level won: stars and time, by chapter id, in "stars.dat".
// Records of 12 bytes, each three 32-bit little-endian ints: the chapter id, the best stars
// (0 to 5; 0 for a level won in relaxed mode only) and the best time in tenths of a second
// (-1: no time, a relaxed win). Written whole and safely as the other saves are; a damaged
// file is logged and read as empty. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/SaveFile.h"

struct LevelBest {
    int32_t chapterId = 0;
    int32_t stars = 0;
    int32_t tenths = -1;  // -1: won without a clock
};

class BestStars {
public:
    static constexpr const char* kFileName = "stars.dat";
    static constexpr size_t kRecordBytes = 12;
    static constexpr size_t kMostRecords = 65536;  // far more levels than any content holds
    static constexpr int32_t kNoTime = -1;

    static BestStars* getInstance();
    BestStars();  // reads the file; tests build their own
    virtual ~BestStars() = default;

    void load();
    std::optional<LevelBest> find(int chapterId) const;
    bool isWon(int chapterId) const { return find(chapterId).has_value(); }
    // Keeps the higher stars and the shorter time of this win and the best before, and
    // saves when either changed. seconds < 0: a relaxed win, no stars and no time.
    void recordWin(int chapterId, int stars, float seconds);
    // As at a first start: no level won (an empty file).
    bool clear();
    const std::vector<LevelBest>& all() const { return m_best; }

    // The file's bytes, and back; decode notes what is wrong and then gives nothing.
    static std::vector<uint8_t> encode(const std::vector<LevelBest>& list);
    static std::vector<LevelBest> decode(const std::vector<uint8_t>& bytes, save_file::Damage& damage);

private:
    bool save() const;

    std::vector<LevelBest> m_best;  // in the order first won
};
