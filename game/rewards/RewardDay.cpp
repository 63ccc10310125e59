// SPDX-License-Identifier: MIT
#include "rewards/RewardDay.h"

#include "engine/base/Clock.h"

namespace reward_day {

int dayNumber(time_t seconds) { return static_cast<int>(seconds / 86400); }

int today() { return dayNumber(eng::sys::now()); }

int claimsLeft(const ShareControlData& data, int limit, int today) {
    if (data.day == 0 || data.day < today) return limit;
    if (data.day > today) return 0;
    // A count below 0 is a damaged file; no more than the limit is ever left.
    if (data.count < 0) return limit;
    return data.count < limit ? limit - data.count : 0;
}

bool isOpen(const ShareControlData& data, int limit, int today) { return claimsLeft(data, limit, today) > 0; }

}  // namespace reward_day
