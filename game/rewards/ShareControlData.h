// SPDX-License-Identifier: MIT
// One daily reward's bookkeeping, stored as such in "testGetMoney.dat" (8 bytes).
#pragma once

#include <cstdint>

struct ShareControlData {
    int32_t day = 0;    // UTC day number of the last claim; 0 = never claimed
    int32_t count = 0;  // claims made on that day
};
