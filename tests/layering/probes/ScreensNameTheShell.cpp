// SPDX-License-Identifier: MIT
// Must not compile: the screens are below the shell.
#include "shell/AppDelegate.h"
