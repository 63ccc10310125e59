// SPDX-License-Identifier: MIT
#include "engine/base/Ref.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

// Counts the owners of an object and deletes it when the last one lets go. autorelease() passes
// one release to the pool, which performs it in clear(). The counts and the pool have no locking.
void Ref::retain() { ++m_refCount; }

void Ref::release() {
    if (m_refCount == 0) {
        log("Ref::release: object %p released more often than retained", static_cast<void*>(this));
        return;
    }
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

Ref::~Ref() = default;

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool* pool = new AutoreleasePool();  // lives for the whole process
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::clear() {
    // Objects autoreleased by destructors running here wait for the next clear.
    std::vector<Ref*> objects;
    // Moving the batch to a local vector keeps the loop valid when a destructor adds to m_objects.
    objects.swap(m_objects);
    m_clearing = true;
    for (Ref* o : objects) o->release();
    m_clearing = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace eng
