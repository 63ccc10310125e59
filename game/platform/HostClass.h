// SPDX-License-Identifier: MIT
// The Java host's bridge class, in JNI form (slashes).
#pragma once

inline constexpr const char* kJniCallClass = "org/quibbet/JniCall";
