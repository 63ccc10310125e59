/*
 * Checks that the logger formats its arguments into one string for each call and hands it to the
 * installed sink, whatever the length and from several threads at once.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(LogTest, FormatsLinesForTheSink) {
    std::vector<std::string> lines;
    eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
    eng::log("loaded %d of %s", 3, "five");
    eng::log("%s", std::string(5000, 'x').c_str());  // longer than any fixed buffer
    eng::setLogSink({});
    eng::log("not captured");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "loaded 3 of five");
    EXPECT_EQ(lines[1].size(), 5000u);
}

TEST(LogThreadTest, LinesFromSeveralThreadsStayWhole) {
    std::vector<std::string> lines;
    // The sink appends to an unlocked vector, so the count of 4 * 50 = 200 holds only if the
    // logger calls it from one thread at a time.
    eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) eng::log("thread %d line %d", t, i);
        });
    for (auto& th : threads) th.join();
    eng::setLogSink({});
    ASSERT_EQ(lines.size(), 200u);
    for (const std::string& l : lines) EXPECT_EQ(l.rfind("thread ", 0), 0u) << l;
}

}  // namespace
