// SPDX-License-Identifier: MIT
#include "daily/DailyStreak.h"

#include <algorithm>
#include <vector>

#include "rewards/RewardDay.h"
#include "state/SaveFile.h"

namespace daily_streak {

int current(const Streak& s, int today) {
    if (s.lastWonDay < 0 || s.lastWonDay > today || s.lastWonDay < today - 1) return 0;
    return s.days;
}

Streak afterWin(Streak s, int day) {
    if (s.lastWonDay == day) return s;
    s.days = s.lastWonDay >= 0 && s.lastWonDay == day - 1 ? s.days + 1 : 1;
    s.lastWonDay = day;
    s.best = std::max(s.best, s.days);
    return s;
}

Streak load(const std::string& path) {
    Streak s;
    std::vector<uint8_t> bytes;
    save_file::Damage damage;
    if (save_file::readFixed(path, kFileBytes, bytes, damage) == save_file::ReadResult::Read) {
        int32_t values[3] = {s.lastWonDay, s.days, s.best};
        save_file::overlayInt32s(values, 3, bytes);
        s.lastWonDay = std::max<int32_t>(values[0], -1);
        if (values[1] < 0 || values[2] < 0) damage.note("a streak below 0");
        s.days = std::max<int32_t>(values[1], 0);
        s.best = std::max(std::max<int32_t>(values[2], 0), s.days);
    }
    damage.log(path);
    return s;
}

bool save(const std::string& path, const Streak& s) {
    std::vector<uint8_t> bytes;
    for (int32_t v : {s.lastWonDay, s.days, s.best}) save_file::putInt32(bytes, v);
    return save_file::replaceWith(path, bytes);
}

Streak loadSaved() { return load(save_file::pathOf(kFileName)); }

bool recordWin(int day) {
    const std::string path = save_file::pathOf(kFileName);
    return save(path, afterWin(load(path), day));
}

}  // namespace daily_streak
