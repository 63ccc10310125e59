// SPDX-License-Identifier: MIT
#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace eng {

namespace {
// Formats printf-style messages into one line and passes it to stderr, if its level reaches the
// threshold, and to the sink regardless of level. log() and warn() differ only in the level they
// give emit(). The shared state sits in function-local statics, so logging works even from another
// file's static initialisers.
std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}
std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}
// Atomic: the content load thread logs while the main thread may still set it.
std::atomic<LogLevel>& threshold() {
    static std::atomic<LogLevel> t{LogLevel::DEBUG};
    return t;
}

void emit(LogLevel level, const char* format, va_list args) {
    // A va_list can be walked only once, so the measuring pass uses a copy and the formatting pass
    // the original.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        // One extra byte for the terminating zero: "abc" measures 3 and needs 4.
        std::vector<char> buf(size_t(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), size_t(n));
    }

    // Background threads log too (content load); one lock keeps lines whole.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (level >= threshold().load()) std::fprintf(stderr, "%s\n", line.c_str());
    // Runs with sinkMutex() held, so a sink must not log or call setLogSink() itself.
    if (sink()) sink()(line);
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::DEBUG, format, args);
    va_end(args);
}

void warn(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::WARNING, format, args);
    va_end(args);
}

void setLogThreshold(LogLevel level) { threshold().store(level); }

LogLevel logThreshold() { return threshold().load(); }

void setLogSink(std::function<void(const std::string& line)> s) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

}  // namespace eng
