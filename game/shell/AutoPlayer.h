// SPDX-License-Identifier: MIT
// The autoplay bot: plays like a person, for the attract mode and for end-to-end runs. On the
// main menu it presses single player and on the chooser the first set shown. Once a battle's
// countdown runs it taps the centre of the first difference still to find, about once a
// second of game time, on the left and right picture in turn; it answers the win dialog with
// "next level", the fail dialog with "replay" and the challenge result with "play again", and
// stops at the two-player result. In the endless modes every third tap misses on purpose, so
// that their clocks run out. In the two-player match each side is its own finger, and a side
// whose clock is empty leaves the turn to the other. Every tap is a real touch through the
// engine's dispatcher, so it presses the dialogs' real buttons.
#pragma once

#include "engine/base/Types.h"

class BattleLayer;
class GameScene;

class AutoPlayer {
public:
    static constexpr float kTapInterval = 1.0f;  // seconds of game time between taps
    static constexpr int kTouchId = 77;          // apart from the mouse's touch id; the right hand is 78
    static constexpr int kMissEvery = 3;         // in the endless modes

    // Looks at the running scene and taps when it is time. Call once per frame.
    void update(float dt);
    // The design point the bot would tap next in this battle; false when it would wait.
    bool nextTap(BattleLayer* battle, eng::Vec2& where);
    // The single-player button on the main menu, the first set on the chooser.
    bool menuTap(GameScene* scene, eng::Vec2& where);
    // The finger of the tap nextTap planned.
    int getTouchId() const { return m_touchId; }
    int getTapCount() const { return m_taps; }

private:
    bool dialogTap(BattleLayer* battle, eng::Vec2& where);
    bool pictureTap(BattleLayer* battle, eng::Vec2& where);
    void tap(const eng::Vec2& where);

    float m_sinceTap = kTapInterval;  // the first chance is taken at once
    bool m_rightSide = false;
    int m_taps = 0;
    int m_pictureTaps = 0;
    int m_touchId = kTouchId;
};
