// SPDX-License-Identifier: MIT
#include "kit/ThreadMutex.h"

// Wraps a POSIX mutex that is allocated and initialised here and destroyed before its memory is
// freed. As it has default attributes, a thread holding it must not lock it again.
ThreadMutex::ThreadMutex() : m_mutex(new pthread_mutex_t) { pthread_mutex_init(m_mutex, nullptr); }

ThreadMutex::~ThreadMutex() {
    pthread_mutex_destroy(m_mutex);
    delete m_mutex;
    m_mutex = nullptr;
}

void ThreadMutex::lock() {
    if (m_mutex) pthread_mutex_lock(m_mutex);
}

void ThreadMutex::unlock() {
    if (m_mutex) pthread_mutex_unlock(m_mutex);
}
