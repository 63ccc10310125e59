// SPDX-License-Identifier: MIT
// printf-style diagnostic lines to the standard error stream (and any installed sink).
#pragma once

#include <functional>
#include <string>

namespace eng {

// How much reaches the standard error stream. A player sees warnings only; a developer asks
// for the debug lines too (the desktop program's --verbose).
enum class LogLevel { DEBUG, WARNING };

// A debug line: what the program is doing.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A fault the player should hear of: a missing or broken content file, a save that cannot
// be written, a device that does not start.
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The lowest level written to the standard error stream; DEBUG (every line) until a host
// sets it. The sink sees every line whatever the threshold.
void setLogThreshold(LogLevel level);
LogLevel logThreshold();

// Tests capture log lines with a sink; pass an empty function to restore the default.
void setLogSink(std::function<void(const std::string& line)> sink);

}  // namespace eng
