// SPDX-License-Identifier: MIT
// The countdown bar of the battles: a vertical bar that holds the time itself and shortens
// its picture with the time left, a spark on its top end, and a red "damage" bar that
// shrinks after the main bar over half a second when time is lost.
#pragma once

#include "engine/Engine.h"

// The look, as a file-name prefix of three pictures: 01 frame, 02 red bar, 03 main bar.
enum TimeBarType : int {
    TIME_BAR_SINGLE = 1,     // single-player and challenge battles
    TIME_BAR_TWO_LEFT = 2,   // two-player battle, left player
    TIME_BAR_TWO_RIGHT = 3,  // two-player battle, right player
};

class TimerBar : public eng::Node {
public:
    static TimerBar* create(float allTime, TimeBarType type);
    ~TimerBar() override = default;
    bool init() override;

    // The picture prefix of the look; null for an unknown type.
    const char* getTimeBarRes() const;
    // Cut to 0..total; below the float epsilon it is 0 and the spark hides.
    void setTime(float time, bool showRed);
    void subTime(float seconds, bool showRed);  // nothing on an empty bar
    void subOneSec();
    float getAllTime() const { return m_allTime; }
    float getCurTime() const { return m_curTime; }
    void hideParam(bool visible);  // true shows the spark
    void updateRed(float dt, float speed);

    // For tests and the battle's layout: the bars and their full rectangle.
    eng::Sprite* getBar() const { return m_bar; }
    eng::Sprite* getRedBar() const { return m_redBar; }
    const eng::Rect& getFullRect() const { return m_fullRect; }
    bool isRedMoving() const { return m_isRedMoving; }
    eng::ParticleSystem* getParticle() const { return m_particle; }

private:
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);
    TimerBar(float allTime, TimeBarType type);
    eng::Rect barRect(float height) const;

    float m_allTime;
    float m_curTime;
    eng::Sprite* m_redBar = nullptr;  // observed; these three are owned by the frame sprite
    eng::Sprite* m_bar = nullptr;
    eng::Rect m_fullRect;
    eng::Vec2 m_barOrigin;
    bool m_isRedMoving = false;
    float m_redTarget = 0;
    TimeBarType m_type;
    eng::ParticleSystem* m_particle = nullptr;
};
