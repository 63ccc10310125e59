// SPDX-License-Identifier: MIT
// The progress in one chapter set, stored as such in "history.dat" (12 bytes a record).
#pragma once

#include <cstdint>

struct SaveSunData {
    int32_t id = 0;       // the chapter set's id; 0 means no record
    int32_t version = 0;  // the set's version when the record was made
    int32_t index = 0;    // level index the set starts at next time
};
