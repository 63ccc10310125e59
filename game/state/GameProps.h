// SPDX-License-Identifier: MIT
// The two prop counts, stored as such in "props.dat" (8 bytes).
#pragma once

#include <cstdint>

struct GameProps {
    int32_t timeProps = 0;  // clock props held
    int32_t maProps = 0;    // magnifiers held
};
