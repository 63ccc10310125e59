// SPDX-License-Identifier: MIT
// One libFuzzer program per target; QB_FUZZ_ENTRY names the target's function.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QB_FUZZ_ENTRY(data, size);
    return 0;
}
