// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

// Keyed repeating timers per target. A timer with interval I fires in the first frame in
// which at least I seconds have gathered since it last fired (or was scheduled), with that
// gathered time as dt; the remainder carries over. Interval 0 fires every frame.
// Scheduling, unscheduling and rescheduling from inside a callback are safe.
class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffe;
    void schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;
    void update(float dt);

private:
    struct Timer {
        void* target;
        std::string key;
        std::function<void(float)> callback;
        float interval, delay, elapsed;
        unsigned repeat, timesFired;
        bool paused, removed, useDelay;
    };
    static bool readyToFire(Timer& t, float& fireDt);
    void compact();

    std::vector<Timer> m_timers;
    std::vector<void*> m_pausedTargets;
    bool m_updating = false;
};

}  // namespace eng
