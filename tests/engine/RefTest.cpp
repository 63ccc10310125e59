// SPDX-License-Identifier: MIT
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

using eng::AutoreleasePool;
using eng::Ref;
using eng::RefPtr;

namespace {

// Counts its own destruction in an int owned by the test, which can still be read once the object
// is gone.
class Probe : public Ref {
public:
    explicit Probe(int* deaths) : m_deaths(deaths) {}
    ~Probe() override { ++*m_deaths; }

private:
    int* m_deaths;
};

TEST(RefTest, ReleaseDeletesAtZero) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    // A new object starts with one reference, so this makes two and takes two releases to undo.
    p->retain();
    EXPECT_EQ(p->getReferenceCount(), 2u);
    p->release();
    EXPECT_EQ(deaths, 0);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST(RefTest, ThePoolReleasesOncePerAutoreleaseWhenCleared) {
    int deaths = 0;
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    // The pool is shared by the whole process, so leftovers are cleared first; otherwise the size
    // of 2 checked below could be off.
    pool->clear();
    auto* kept = new Probe(&deaths);
    kept->autorelease();
    kept->retain();
    auto* dropped = new Probe(&deaths);
    dropped->autorelease();
    EXPECT_TRUE(pool->contains(kept));
    EXPECT_EQ(pool->size(), 2u);
    // Each object loses one reference: kept goes from 2 to 1 and survives, dropped goes from 1 to
    // 0 and is deleted.
    pool->clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(pool->size(), 0u);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

// An object autoreleased by a destructor during a clear waits for the next clear.
class Chain : public Ref {
public:
    Chain(int* deaths, bool spawn) : m_deaths(deaths), m_spawn(spawn) {}
    ~Chain() override {
        ++*m_deaths;
        // The successor is made with spawn off, so the chain ends after one further object.
        if (m_spawn) (new Chain(m_deaths, false))->autorelease();
    }

private:
    int* m_deaths;
    bool m_spawn;
};

TEST(RefTest, ObjectsAutoreleasedDuringAClearWaitForTheNextOne) {
    int deaths = 0;
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    pool->clear();
    (new Chain(&deaths, true))->autorelease();
    // The pool grows while it is being cleared. The new object must neither disturb this pass nor
    // be released by it, hence one death and one entry left.
    pool->clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(pool->size(), 1u);
    pool->clear();
    EXPECT_EQ(deaths, 2);
}

TEST(RefTest, RefPtrKeepsOneReference) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    {
        RefPtr<Probe> a(p);
        p->release();  // the RefPtr is now the only owner
        RefPtr<Probe> b = a;
        EXPECT_EQ(p->getReferenceCount(), 2u);
        // Moving hands the reference over: b becomes empty and the count stays 2, now held by a
        // and c. After the reset below c is the last owner, so the object dies at the end of the
        // block.
        RefPtr<Probe> c(std::move(b));
        EXPECT_FALSE(b);
        EXPECT_EQ(p->getReferenceCount(), 2u);
        a.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

}  // namespace
