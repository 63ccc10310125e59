// SPDX-License-Identifier: MIT
#include "rewards/OnLineManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Polls until cond holds; false after a generous timeout (the machine may be busy).
template <class Cond>
bool waitFor(Cond cond) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class OnLineManagerThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A countdown left by an earlier test (the splash starts one) ends at its next step.
        online->setNum(0);
        ASSERT_TRUE(waitFor([] { return OnLineManager::getLiveThreads() == 0; }));
        OnLineManager::setTickMicros(10000);  // a "second" of 10 ms
        online->setNum(0);
    }
    void TearDown() override {
        online->setNum(0);  // ends a running countdown at its next step
        EXPECT_TRUE(waitFor([] { return OnLineManager::getLiveThreads() == 0; }));
        OnLineManager::setTickMicros(1000000);
    }

    OnLineManager* online = OnLineManager::getInstance();
};

TEST_F(OnLineManagerThreadTest, ACountdownBelowOneSecondStartsNothing) {
    online->startThread(0);
    online->startThread(-5);
    EXPECT_EQ(online->getNum(), 0);
    EXPECT_EQ(OnLineManager::getLiveThreads(), 0);
}

TEST_F(OnLineManagerThreadTest, ACountdownRunsDownToZeroAndEnds) {
    online->startThread(5);
    EXPECT_EQ(OnLineManager::getLiveThreads(), 1);
    EXPECT_GE(online->getNum(), 1);
    ASSERT_TRUE(waitFor([] { return OnLineManager::getLiveThreads() == 0; }));
    EXPECT_EQ(online->getNum(), 0);
    EXPECT_EQ(online->getCurNum(), 0);
}

TEST_F(OnLineManagerThreadTest, ARestartWhileCountingGoesOnInTheSameThread) {
    OnLineManager::setTickMicros(2000);
    online->startThread(100000);
    ASSERT_TRUE(waitFor([this] { return online->getNum() < 99990; }));
    for (int i = 0; i < 20; ++i) {
        online->startThread(50);
        EXPECT_LE(online->getNum(), 50);
        EXPECT_EQ(OnLineManager::getLiveThreads(), 1);
    }
    // One thread lowers the count by one a step: from 50 it takes several steps, and a
    // second counting thread would show as a second live thread meanwhile.
    ASSERT_TRUE(waitFor([this] {
        EXPECT_LE(OnLineManager::getLiveThreads(), 1);
        return online->getNum() <= 0;
    }));
    EXPECT_EQ(online->getNum(), 0);
}

TEST_F(OnLineManagerThreadTest, MinusHundredMeansHandledAndAStartFromThereBeginsANewCountdown) {
    online->startThread(2);
    ASSERT_TRUE(waitFor([] { return OnLineManager::getLiveThreads() == 0; }));
    online->setNum(-100);
    EXPECT_EQ(online->getNum(), -100);
    EXPECT_EQ(online->getCurNum(), 0);

    OnLineManager::setTickMicros(1000000);
    online->startThread(180);
    EXPECT_EQ(online->getNum(), 180);
    EXPECT_EQ(online->getCurNum(), 180);
    EXPECT_EQ(OnLineManager::getLiveThreads(), 1);
}

}  // namespace
