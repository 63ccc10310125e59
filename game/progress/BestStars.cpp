// SPDX-License-Identifier: MIT
#include "progress/BestStars.h"

#include <algorithm>
#include <cmath>  // Required for: lround()
#include <set>

#include "engine/base/Log.h"

// Keeps the best result of each won level in memory and mirrors the list to one save file. The
// constructor loads the file through decode, which accepts it whole or not at all; recordWin
// merges a new result and saves the full list again through encode. Lookups walk the list in
// order, so a level must appear in it once.
BestStars* BestStars::getInstance() {
    static BestStars* const created = new BestStars();
    return created;
}

BestStars::BestStars() { load(); }

void BestStars::load() {
    // Emptied first, so a file that is absent or cannot be read leaves no level won.
    m_best.clear();
    const std::string path = save_file::pathOf(kFileName);
    std::vector<uint8_t> bytes;
    // One record more than the most, so a file that holds more shows as damaged.
    if (save_file::readPrefix(path, (kMostRecords + 1) * kRecordBytes, bytes) != save_file::ReadResult::Read) return;
    save_file::Damage damage;
    m_best = decode(bytes, damage);
    damage.log(path);
}

std::vector<LevelBest> BestStars::decode(const std::vector<uint8_t>& bytes, save_file::Damage& damage) {
    // A file of 30 bytes holds two records and 6 bytes over, so it is refused as a whole.
    if (bytes.size() % kRecordBytes != 0) damage.note("cut inside a record, read as no level won");
    if (bytes.size() > kMostRecords * kRecordBytes) damage.note("over 65536 records, read as no level won");
    if (!damage.notes.empty()) return {};
    std::vector<LevelBest> list;
    std::set<int32_t> seen;
    for (size_t at = 0; at < bytes.size(); at += kRecordBytes) {
        LevelBest best;
        best.chapterId = save_file::getInt32(&bytes[at]);
        best.stars = save_file::getInt32(&bytes[at + 4]);
        best.tenths = save_file::getInt32(&bytes[at + 8]);
        // A time of -1 is valid and means no clock; -2 is damage.
        if (best.chapterId <= 0 || best.stars < 0 || best.stars > 5 || best.tenths < kNoTime) {
            damage.note("a record out of range, read as no level won");
            return {};
        }
        // insert reports false for an id already seen. Two records would leave it unclear which
        // one counts.
        if (!seen.insert(best.chapterId).second) {
            damage.note("repeated records of a level, read as no level won");
            return {};
        }
        list.push_back(best);
    }
    return list;
}

std::vector<uint8_t> BestStars::encode(const std::vector<LevelBest>& list) {
    std::vector<uint8_t> bytes;
    for (const LevelBest& best : list) {
        save_file::putInt32(bytes, best.chapterId);
        save_file::putInt32(bytes, best.stars);
        save_file::putInt32(bytes, best.tenths);
    }
    return bytes;
}

std::optional<LevelBest> BestStars::find(int chapterId) const {
    for (const LevelBest& best : m_best)
        if (best.chapterId == chapterId) return best;
    return std::nullopt;
}

void BestStars::recordWin(int chapterId, int stars, float seconds) {
    if (chapterId <= 0) return;
    // The cap keeps the product at 1,000,000,000, which fits an int32_t. 83.26 seconds become 833
    // tenths.
    const int32_t tenths = seconds < 0 ? kNoTime : static_cast<int32_t>(std::lround(std::min(seconds, 1e8f) * 10));
    // Clamped to the range decode accepts; a value outside it would make the whole file unreadable
    // at the next start.
    stars = std::max(0, std::min(stars, 5));
    auto it = std::find_if(m_best.begin(), m_best.end(), [&](const LevelBest& b) { return b.chapterId == chapterId; });
    if (it == m_best.end()) {
        m_best.push_back({chapterId, stars, tenths});
    } else {
        LevelBest better = *it;
        better.stars = std::max(better.stars, stars);
        // Stars and time improve separately and may come from different wins: 3 stars in 900
        // tenths followed by 5 stars in 1000 gives 5 stars and 900.
        if (tenths != kNoTime && (better.tenths == kNoTime || tenths < better.tenths)) better.tenths = tenths;
        // Nothing got better, so the file is not written.
        if (better.stars == it->stars && better.tenths == it->tenths) return;
        *it = better;
    }
    if (!save()) eng::log("best stars: level %d not saved", chapterId);
}

bool BestStars::clear() {
    m_best.clear();
    return save();
}

bool BestStars::save() const { return save_file::replaceWith(save_file::pathOf(kFileName), encode(m_best)); }
