// SPDX-License-Identifier: MIT
#include "rewards/OnLineManager.h"

#include <sys/select.h>  // Required for: select(), the one-second wait

#include "engine/base/Log.h"

OnLineManager* OnLineManager::m_instance = nullptr;
std::atomic<int> OnLineManager::s_liveThreads{0};
std::atomic<long> OnLineManager::s_tickMicros{1000000};

OnLineManager* OnLineManager::getInstance() {
    // Created on the main thread (the splash) before any countdown thread exists.
    if (!m_instance) m_instance = new OnLineManager();
    return m_instance;
}

void OnLineManager::startThread(int seconds) {
    if (seconds < 1) return;
    pthread_mutex_lock(&mutex);
    const bool running = num > 0;
    num = seconds;
    if (running) {
        // The running thread goes on counting from the new value.
        pthread_mutex_unlock(&mutex);
        return;
    }
    // Counted while the mutex is held, so a restart never sees "no thread" in between.
    s_liveThreads.fetch_add(1);
    pthread_t started;
    const bool ok = pthread_create(&started, nullptr, &OnLineManager::countDownThread, nullptr) == 0;
    if (ok) {
        thread = started;
        pthread_detach(started);  // never joined
    } else {
        s_liveThreads.fetch_sub(1);
        num = 0;  // nothing counts; a later start tries again
    }
    pthread_mutex_unlock(&mutex);
    if (!ok) eng::warn("online countdown thread did not start");
}

void* OnLineManager::countDownThread(void*) {
    getInstance()->startCountDown();
    s_liveThreads.fetch_sub(1);
    return nullptr;
}

void OnLineManager::startCountDown() {
    int left;
    do {
        const long micros = s_tickMicros.load();
        timeval wait{micros / 1000000, static_cast<suseconds_t>(micros % 1000000)};
        select(0, nullptr, nullptr, nullptr, &wait);
        pthread_mutex_lock(&mutex);
        left = --num;
        pthread_mutex_unlock(&mutex);
    } while (left > 0);
}

int OnLineManager::getNum() {
    pthread_mutex_lock(&mutex);
    const int value = num;
    pthread_mutex_unlock(&mutex);
    return value;
}

int OnLineManager::getCurNum() {
    const int value = getNum();
    return value == -100 ? 0 : value;
}

void OnLineManager::setNum(int n) {
    pthread_mutex_lock(&mutex);
    num = n;
    pthread_mutex_unlock(&mutex);
}
