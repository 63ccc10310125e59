// SPDX-License-Identifier: MIT
#include "kit/CreateFunc.h"

#include <gtest/gtest.h>

#include "engine/nodes/Node.h"

namespace {

// Checks that a passing set-up returns an autoreleased node and a failing one deletes the node and
// returns null. SetUpProbe moves g_alive up and down with its own lifetime, so the table test can
// tell a deleted node from a leaked one after each case. The autorelease pool is shared state,
// emptied before the table and again after each case.
int g_alive = 0;

// A node whose set-ups pass or fail on their argument, counting the live instances.
class SetUpProbe : public eng::Node {
public:
    SetUpProbe() { ++g_alive; }
    ~SetUpProbe() override { --g_alive; }
    using eng::Node::init;
    // Without the using line above, this overload would hide the base class's init.
    bool init(bool pass, int value) {
        m_value = value;
        return pass && eng::Node::init();
    }
    // The sign decides the outcome: 3 passes, -1 fails.
    bool initWithValue(int value) { return init(value >= 0, value); }
    int m_value = 0;
};

TEST(CreateFuncTest, APassingSetUpAutoreleasesAndAFailingOneDeletes) {
    eng::AutoreleasePool* pool = eng::AutoreleasePool::getInstance();
    pool->clear();
    const struct {
        const char* name;
        SetUpProbe* (*make)();
        bool made;
        int value;
    } cases[] = {
        {"init with arguments, passing", [] { return setUpGameNode(new SetUpProbe(), true, 7); }, true, 7},
        {"init with arguments, failing", [] { return setUpGameNode(new SetUpProbe(), false, 7); }, false, 0},
        {"named set-up, passing", [] { return setUpGameNodeBy(new SetUpProbe(), &SetUpProbe::initWithValue, 3); }, true,
         3},
        {"named set-up, failing", [] { return setUpGameNodeBy(new SetUpProbe(), &SetUpProbe::initWithValue, -1); },
         false, 0},
        {"no allocation", [] { return setUpGameNodeBy<SetUpProbe>(nullptr, &SetUpProbe::initWithValue, 3); }, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpProbe* node = c.make();
        ASSERT_EQ(node != nullptr, c.made);
        EXPECT_EQ(g_alive, c.made ? 1 : 0);  // a failed set-up leaves nothing behind
        if (node) {
            EXPECT_EQ(node->m_value, c.value);
            EXPECT_TRUE(pool->contains(node));
            // The one reference is the pool's, which is why clearing the pool frees the node.
            EXPECT_EQ(node->getReferenceCount(), 1u);
        }
        pool->clear();  // the autoreleased node dies here: nothing kept it
        EXPECT_EQ(g_alive, 0);
    }
}

}  // namespace
