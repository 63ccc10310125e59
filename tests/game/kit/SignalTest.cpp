// SPDX-License-Identifier: MIT
#include "kit/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Pins down the contract between a Signal and the Connection that connect returns. Slots run in
// connection order, and a slot stays connected only while its Connection is held, not
// disconnected, and the signal still exists. Moving a Connection transfers that hold. The slots
// write to local counters and vectors, which the tests compare after each emit.
TEST(SignalTest, SlotsRunInTheOrderTheyConnectedWithTheEmittedValues) {
    Signal<int, std::string> signal;
    std::vector<std::string> heard;
    // Both results are kept in variables, since a discarded Connection would end at once and its
    // slot would stay silent.
    Connection first =
        signal.connect([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    Connection second =
        signal.connect([&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    signal.emit(7, "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(SignalTest, AConnectionEndsWithItsHolder) {
    Signal<> signal;
    int calls = 0;
    {
        Connection held = signal.connect([&] { ++calls; });
        EXPECT_TRUE(signal.hasListeners());
        signal.emit();
    }
    EXPECT_FALSE(signal.hasListeners());
    signal.emit();
    EXPECT_EQ(calls, 1);

    // Moving hands the connection on; the moved-from end no longer owns it.
    Connection outer;
    {
        Connection inner = signal.connect([&] { ++calls; });
        outer = std::move(inner);
    }
    signal.emit();
    EXPECT_EQ(calls, 2);
    outer.disconnect();
    EXPECT_FALSE(outer.connected());
    signal.emit();
    EXPECT_EQ(calls, 2);
}

TEST(SignalTest, ASlotMayDropConnectionsWhileTheSignalRuns) {
    Signal<> signal;
    std::vector<char> heard;
    // Declared ahead of the slot that changes them, so its lambda can capture both by reference.
    Connection later;
    Connection added;
    Connection first = signal.connect([&] {
        heard.push_back('a');
        later.disconnect();                                     // not called this time
        added = signal.connect([&] { heard.push_back('c'); });  // from the next emit on
    });
    later = signal.connect([&] { heard.push_back('b'); });
    signal.emit();
    EXPECT_EQ(heard, (std::vector<char>{'a'}));
    // With first gone and later already dropped, only the added slot remains, so the second emit
    // appends just 'c'.
    first.disconnect();
    signal.emit();
    EXPECT_EQ(heard, (std::vector<char>{'a', 'c'}));
}

TEST(SignalTest, AConnectionMayOutliveItsSignal) {
    Connection left;
    {
        Signal<bool> signal;
        left = signal.connect([](bool) {});
    }
    EXPECT_FALSE(left.connected());
    left.disconnect();  // nothing to reach, and no crash
}

}  // namespace
