// SPDX-License-Identifier: MIT
#include "LaunchOptions.h"

// One shared options object, built with its defaults on first use.
LaunchOptions& launchOptions() {
    static LaunchOptions options;
    return options;
}
