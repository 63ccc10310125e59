// SPDX-License-Identifier: MIT
// Holds a ThreadMutex locked for the lifetime of the object.
#pragma once

#include "kit/ThreadMutex.h"

class AutoLock {
public:
    explicit AutoLock(ThreadMutex* mutex) : m_mutex(mutex) { m_mutex->lock(); }
    virtual ~AutoLock() { m_mutex->unlock(); }
    AutoLock(const AutoLock&) = delete;
    AutoLock& operator=(const AutoLock&) = delete;

private:
    ThreadMutex* m_mutex;  // not owned; must outlive the lock
};
