// SPDX-License-Identifier: MIT
// Intrusive reference counting with a per-frame autorelease pool.
//
// create() functions allocate, run the set-up and autorelease(): a new object dies at the
// end of the frame unless something retained it (a parent, a RefPtr, a cache).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    void retain();
    void release();      // deletes the object when the count reaches 0
    Ref* autorelease();  // one release() at the next AutoreleasePool::clear()
    unsigned getReferenceCount() const { return m_refCount; }
    virtual ~Ref();

protected:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    unsigned m_refCount = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    void clear();  // called by the director at the end of each frame
    bool contains(const Ref* object) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
    bool m_clearing = false;
};

// Keeps one reference to a Ref-derived object for as long as it lives.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_ptr(p) {
        if (m_ptr) m_ptr->retain();
    }  // NOLINT: implicit on purpose
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(o.m_ptr) { o.m_ptr = nullptr; }
    ~RefPtr() {
        if (m_ptr) m_ptr->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(m_ptr, o.m_ptr);
        return *this;
    }
    T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(m_ptr, o.m_ptr); }

private:
    T* m_ptr = nullptr;
};

}  // namespace eng
