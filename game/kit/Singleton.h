// SPDX-License-Identifier: MIT
// Create-on-first-use instance of T, never destroyed. instance() takes no lock: the first
// call for a given T must not race with another call for the same T.
#pragma once

template <class T>
class Singleton {
public:
    static T* instance() {
        if (!mInstance) mInstance = new T();
        return mInstance;
    }

protected:
    Singleton() {}
    ~Singleton() {}

private:
    static T* mInstance;
};

template <class T>
T* Singleton<T>::mInstance = nullptr;
