// SPDX-License-Identifier: MIT
#include "kit/Singleton.h"

#include <gtest/gtest.h>

namespace {

// Counts constructor calls to show that the instance is built on first use and then reused.
struct Counted {
    Counted() { ++constructed; }
    static int constructed;
};
int Counted::constructed = 0;

TEST(SingletonTest, CreatesOnFirstUseAndReturnsTheSameInstance) {
    // The count is never reset, so this must be the process's first use.
    EXPECT_EQ(Counted::constructed, 0);
    Counted* first = Singleton<Counted>::instance();
    EXPECT_EQ(Counted::constructed, 1);
    EXPECT_EQ(Singleton<Counted>::instance(), first);
    EXPECT_EQ(Counted::constructed, 1);
}

}  // namespace
