// The autoplay bot: plays the single-player battle like a person, for the attract mode and
// for end-to-end runs. Once the countdown runs it taps the centre of the first difference
// still to find, about once a second of game time, on the left and right picture in turn;
// on the main menu it presses single player and on the chooser the first set shown;
// it answers the win dialog with "next level" and the fail dialog with "replay". Every tap
// is a real touch through the engine's dispatcher, so it presses the dialogs' real buttons.
#pragma once

#include "engine/base/Types.h"

class BattleLayer;
class GameScene;

class AutoPlayer {
public:
    static constexpr float kTapInterval = 1.0f;  // seconds of game time between taps
    static constexpr int kTouchId = 77;          // apart from the mouse's touch id

    // Looks at the running scene and taps when it is time. Call once per frame.
    void update(float dt);
    // The design point the bot would tap next in this battle; false when it would wait.
    bool nextTap(BattleLayer* battle, eng::Vec2& where);
    // The single-player button on the main menu, the first set on the chooser.
    bool menuTap(GameScene* scene, eng::Vec2& where);
    int getTapCount() const { return m_taps; }

private:
    void tap(const eng::Vec2& where);

    float m_sinceTap = kTapInterval;  // the first chance is taken at once
    bool m_rightSide = false;
    int m_taps = 0;
};
