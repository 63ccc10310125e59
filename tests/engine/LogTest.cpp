// SPDX-License-Identifier: MIT
#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(LogTest, FormatsLinesForTheSink) {
    std::vector<std::string> lines;
    eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
    eng::log("loaded %d of %s", 3, "five");
    eng::log("%s", std::string(5000, 'x').c_str());  // longer than any fixed buffer
    // Detaches the sink before `lines` goes out of scope, as the lambda holds a reference to it.
    // The next call then shows that nothing more arrives.
    eng::setLogSink({});
    eng::log("not captured");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "loaded 3 of five");
    EXPECT_EQ(lines[1].size(), 5000u);
}

// What one call writes to the standard error stream (fd 2 pointed at a file meanwhile).
template <typename Fn>
std::string stderrOf(Fn&& fn) {
    // Text already buffered must reach the real stream before fd 2 is switched, or it would be
    // counted as output of fn.
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    const int saved = dup(2);
    dup2(fileno(capture), 2);
    fn();
    // Pushes out what fn wrote while fd 2 still leads to the capture file.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text;
    // The duplicated descriptor shares its file offset with `capture`, so after the writes the
    // position is at the end of the text.
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) text += char(c);
    std::fclose(capture);
    return text;
}

// The threshold filters the standard error stream only: the sink sees every line.
TEST(LogTest, TheThresholdKeepsDebugLinesOffStderrButNotFromTheSink) {
    struct Case {
        eng::LogLevel threshold;
        const char* expectedStderr;
    } cases[] = {
        {eng::LogLevel::WARNING, "picture x.png not found\n"},
        {eng::LogLevel::DEBUG, "scale 2\npicture x.png not found\n"},
    };
    // The threshold outlives this test, so the old value is put back after the loop.
    const eng::LogLevel before = eng::logThreshold();
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
        eng::setLogThreshold(c.threshold);
        const std::string printed = stderrOf([] {
            eng::log("scale %d", 2);
            eng::warn("picture %s not found", "x.png");
        });
        eng::setLogSink({});
        EXPECT_EQ(printed, c.expectedStderr);
        // The sink gets lines without the newline that stderr shows, and the same two lines under
        // both thresholds.
        EXPECT_EQ(lines, (std::vector<std::string>{"scale 2", "picture x.png not found"}));
    }
    eng::setLogThreshold(before);
}

TEST(LogThreadTest, LinesFromSeveralThreadsStayWhole) {
    std::vector<std::string> lines;
    // The vector has no lock of its own, so the test relies on eng::log running the sink for one
    // thread at a time.
    eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) eng::log("thread %d line %d", t, i);
        });
    // All writers must be done before the sink is cleared and `lines` is read.
    for (auto& th : threads) th.join();
    eng::setLogSink({});
    // 4 threads with 50 lines each. Their order is left open; each line only has to begin with
    // "thread ".
    ASSERT_EQ(lines.size(), 200u);
    for (const std::string& l : lines) EXPECT_EQ(l.rfind("thread ", 0), 0u) << l;
}

}  // namespace
