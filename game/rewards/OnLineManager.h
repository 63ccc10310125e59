// SPDX-License-Identifier: MIT
// The online-time countdown: a background thread lowers `num` once a second under one
// mutex, independent of the frame loop and of the screen shown. The main menu writes -100
// into it once it has handled a countdown's end.
#pragma once

#include <pthread.h>

#include <atomic>

class OnLineManager {
public:
    static OnLineManager* getInstance();
    virtual ~OnLineManager() = default;

    // Starts a countdown of seconds, or sets a running one to seconds (no second thread);
    // seconds < 1 does nothing.
    void startThread(int seconds);
    static void* countDownThread(void*);
    void startCountDown();

    int getNum();     // -100 included
    int getCurNum();  // -100 reads as 0: the seconds still to run
    void setNum(int n);

    // Countdown threads alive now; at most one.
    static int getLiveThreads() { return s_liveThreads.load(); }
    // Length of one countdown step in microseconds (1 000 000); tests shorten it.
    static void setTickMicros(long micros) { s_tickMicros.store(micros); }

private:
    OnLineManager() = default;

    pthread_t thread{};  // the most recently started thread; detached, it ends by itself
    int num = 0;         // guarded by mutex
    pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;

    static OnLineManager* m_instance;
    static std::atomic<int> s_liveThreads;
    static std::atomic<long> s_tickMicros;
};
