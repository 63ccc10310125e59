// SPDX-License-Identifier: MIT
#include "kit/AutoLock.h"
#include "kit/ThreadMutex.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Shows that AutoLock holds a ThreadMutex for exactly its scope, by racing four threads on one
// counter and then locking again from another thread.
TEST(ThreadMutexThreadTest, AutoLockGivesMutualExclusionAcrossThreads) {
    ThreadMutex mutex;
    long counter = 0;  // deliberately plain: only the lock protects it
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            AutoLock lock(&mutex);
            ++counter;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    EXPECT_EQ(counter, 4 * 20000);
}

TEST(ThreadMutexThreadTest, AutoLockReleasesAtScopeEnd) {
    ThreadMutex mutex;
    { AutoLock lock(&mutex); }
    bool acquired = false;
    std::thread other([&] {
        AutoLock lock(&mutex);
        acquired = true;
    });
    // If the first lock were still held, this join would hang instead of failing an expectation.
    other.join();
    EXPECT_TRUE(acquired);
}

}  // namespace
