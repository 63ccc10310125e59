// SPDX-License-Identifier: MIT
// Day numbers and daily limits of the rewards: values only, no files, no screens.
#pragma once

#include <ctime>

#include "rewards/ShareControlData.h"

namespace reward_day {

// Seconds since 1970 UTC divided by 86400: days change at midnight UTC.
int dayNumber(time_t seconds);
int today();  // of eng::sys::now()

// Claims left today for a record and its limit; 0 while the stored day lies in the future
// (a clock set back).
int claimsLeft(const ShareControlData& data, int limit, int today);

// A claim today is allowed; the same test marks a completed share or video claimable.
bool isOpen(const ShareControlData& data, int limit, int today);

}  // namespace reward_day
