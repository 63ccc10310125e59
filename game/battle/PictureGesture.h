// SPDX-License-Identifier: MIT
// What the fingers and the mouse wheel do over the battle's pictures, decided in one place:
// a tap, a drag that pans, a two-finger pinch or a wheel turn that zooms, a double tap back
// to 1x. It moves the PictureZoom itself and tells its screen what came of each event.
//
// A finger that moves under kDragSlop is still a tap; a drag pans only while zoomed. The
// first two fingers down make the pinch once their distance changes by kPinchSlop. Once a
// pan or a pinch has begun, no finger of it is a tap until every finger is up. While
// zoomed a tap waits kDoubleTapTime for a second one within kDoubleTapReach: together they
// go back to 1x, apart the first counts and the second waits in its turn.
#pragma once

#include <vector>

#include "battle/PictureZoom.h"
#include "engine/base/Types.h"

class PictureGesture {
public:
    static constexpr float kWheelStep = 1.25f;      // scale factor per wheel notch
    static constexpr float kDragSlop = 10;          // design points a finger moves before a drag starts
    static constexpr float kPinchSlop = 8;          // change of the fingers' distance before a pinch starts
    static constexpr float kDoubleTapTime = 0.25f;  // seconds a zoomed tap waits for a second one
    static constexpr float kDoubleTapReach = 40;    // design points between the two taps of a double tap

    // The screen the gesture serves. Locations are in design space.
    class Screen {
    public:
        virtual bool acceptsTaps() const = 0;  // asked at each lift and when a wait ends
        virtual bool acceptsZoom() const = 0;  // asked at each move and wheel turn
        // The location in the space of the picture frame under it, where the zoom works.
        virtual eng::Vec2 toFrameSpace(const eng::Vec2& location) const = 0;
        virtual void judgeTap(const eng::Vec2& location) = 0;
        virtual void applyZoom() = 0;  // the zoom moved: show it
        // Has the gesture's secondTapMissed() called after `seconds`, unless stopped first.
        virtual void waitForSecondTap(float seconds) = 0;
        virtual void stopWaitingForSecondTap() = 0;

    protected:
        ~Screen() = default;
    };

    PictureGesture(PictureZoom& zoom, Screen& screen) : m_zoom(zoom), m_screen(screen) {}

    // A new touch under an id already down replaces it: the old one never ends.
    void began(int id, const eng::Vec2& location);
    void moved(int id, const eng::Vec2& location);
    void ended(int id, const eng::Vec2& location);
    void cancelled(int id);  // gone without a tap
    void wheel(const eng::Vec2& location, float notches);

    void secondTapMissed();
    // The pictures go: so does a tap waiting for its double.
    void forgetWaitingTap();

private:
    struct Finger {
        int id;
        eng::Vec2 start, last;
    };
    enum class Mode { NONE, PAN, PINCH };

    std::vector<Finger>::iterator find(int id);
    void pinch(const Finger& moving, const eng::Vec2& before);
    void pan(const Finger& moving, const eng::Vec2& before);
    // Takes the finger away; true when it was part of a pan or a pinch.
    bool lift(int id);
    void zoomedTap(const eng::Vec2& location);

    PictureZoom& m_zoom;
    Screen& m_screen;
    std::vector<Finger> m_fingers;  // down, in the order they came
    Mode m_mode = Mode::NONE;       // ends when the last finger is up
    bool m_tapWaiting = false;
    eng::Vec2 m_waitingTap;
};
