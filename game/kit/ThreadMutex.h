// SPDX-License-Identifier: MIT
// A heap-allocated POSIX mutex with default attributes.
#pragma once

#include <pthread.h>

class ThreadMutex {
public:
    ThreadMutex();
    ~ThreadMutex();
    ThreadMutex(const ThreadMutex&) = delete;
    ThreadMutex& operator=(const ThreadMutex&) = delete;

    // Both do nothing when the mutex is gone.
    void lock();
    void unlock();

private:
    pthread_mutex_t* m_mutex;  // owned
};
