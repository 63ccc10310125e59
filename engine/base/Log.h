// printf-style diagnostic lines to the standard error stream (and any installed sink).
#pragma once

#include <functional>
#include <string>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Tests capture log lines with a sink; pass an empty function to restore the default.
void setLogSink(std::function<void(const std::string& line)> sink);

}  // namespace eng
