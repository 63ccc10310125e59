// SPDX-License-Identifier: MIT
// The gesture alone, on a recording screen: which lifts are taps, when the zoom moves and by
// how much, double taps, the wheel. The screen's frame sits off the design origin, so a
// location used in the wrong space lands elsewhere.
#include "battle/PictureGesture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Spans x 20 to 620 and y 20 to 560, so its middle is (320, 290), the point Rig zooms around.
const eng::Rect kWindow(20, 20, 600, 540);  // frame space, as the battle's frames have it
const eng::Vec2 kFrameOrigin(100, 50);      // design point of the frame's origin

// Draws nothing and runs no timer: it answers the gesture's questions from plain flags and records
// what the gesture asks for, so a test can set the flags between events and read the results
// afterwards.
class RecordingScreen final : public PictureGesture::Screen {
public:
    bool acceptsTaps() const override { return taps; }
    bool acceptsZoom() const override { return zoom; }
    eng::Vec2 toFrameSpace(const eng::Vec2& location) const override { return location - kFrameOrigin; }
    void judgeTap(const eng::Vec2& location) override {
        judged.push_back(location);
        // The tap is recorded before taps are switched off, so the tap that ends the battle still
        // shows up in judged.
        if (judgingStopsTaps) taps = false;
    }
    void applyZoom() override { ++shown; }
    // Only notes the request. The wait ends when a test calls Rig::waitOut or when the gesture
    // itself stops it.
    void waitForSecondTap(float seconds) override { waiting = seconds; }
    void stopWaitingForSecondTap() override { waiting = 0; }

    bool taps = true;
    bool zoom = true;
    bool judgingStopsTaps = false;  // as a tap that ends the battle
    std::vector<eng::Vec2> judged;
    int shown = 0;
    float waiting = 0;  // seconds of the wait asked for; 0 when none runs
};

// One touch event in design space, kept as data so that a table row can spell out a whole finger
// sequence.
struct Step {
    enum Kind { DOWN, MOVE, UP, CANCEL } kind;
    int id;
    eng::Vec2 at;
};
Step down(int id, float x, float y) { return {Step::DOWN, id, eng::Vec2(x, y)}; }
Step move(int id, float x, float y) { return {Step::MOVE, id, eng::Vec2(x, y)}; }
Step up(int id, float x, float y) { return {Step::UP, id, eng::Vec2(x, y)}; }
// The location stays at its default because cancelled() takes only the id.
Step cancel(int id) { return {Step::CANCEL, id, eng::Vec2()}; }

// A gesture on a recording screen, its zoom at `scale` around the window's middle.
struct Rig {
    // The window must be set before zooming, since the zoom is placed within it. A scale of 1
    // leaves the picture unzoomed.
    explicit Rig(float scale = 1) {
        zoom.setWindow(kWindow);
        zoom.zoomAround(eng::Vec2(320, 290), scale);
    }
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            switch (s.kind) {
                case Step::DOWN: gesture.began(s.id, s.at); break;
                case Step::MOVE: gesture.moved(s.id, s.at); break;
                case Step::UP: gesture.ended(s.id, s.at); break;
                case Step::CANCEL: gesture.cancelled(s.id); break;
            }
        }
    }
    // Finger 1 goes down and up on one spot with no move between. Zoomed, this only starts the
    // wait; the tap is judged after waitOut or after a second tap out of reach.
    void tap(const eng::Vec2& at) { run({down(1, at.x, at.y), up(1, at.x, at.y)}); }
    // The battle's timer for a waiting tap runs out.
    void waitOut() {
        // Does nothing when no wait runs, so it can follow any step. The wait is cleared before
        // the gesture is told, as a timer that has fired is no longer running, and a new wait
        // asked for during the call would not be wiped.
        if (screen.waiting <= 0) return;
        screen.waiting = 0;
        gesture.secondTapMissed();
    }
    // Goes from design space through frame space to the picture point shown there. Comparing it
    // before and after a gesture tells whether the picture stayed under the finger.
    eng::Vec2 pictureUnder(const eng::Vec2& location) const { return zoom.pictureAt(screen.toFrameSpace(location)); }

    PictureZoom zoom;
    RecordingScreen screen;
    // Works on the two members above by reference, so it must stay declared after them: it is then
    // built last and destroyed first.
    PictureGesture gesture{zoom, screen};
};

void expectNear(const eng::Vec2& a, const eng::Vec2& b) {
    EXPECT_NEAR(a.x, b.x, 0.01);
    EXPECT_NEAR(a.y, b.y, 0.01);
}

TEST(PictureGestureTest, WhichLiftsAreTapsAndWhenTheZoomMoves) {
    struct Case {
        const char* name;
        float scale;  // at the start
        bool zoomAccepted;
        std::vector<Step> steps;
        std::vector<eng::Vec2> taps;  // in the order judged
        int shows;                    // moves of the zoom, each shown
    };
    // The rows pin both thresholds. A zoomed finger 9 points from its start is still a tap, while
    // at 10 it pans. Two fingers 100 apart are still taps at 107 but pinch at 108. The creeping
    // row moves 4 points at a time, so the change must be measured from the start of the touch,
    // not from the previous move.
    const Case cases[] = {
        {"a tap", 1, true, {down(1, 300, 300), up(1, 300, 300)}, {{300, 300}}, 0},
        {"at 1x a long drag is a tap where it lifts",
         1,
         true,
         {down(1, 300, 300), move(1, 360, 300), up(1, 360, 300)},
         {{360, 300}},
         0},
        {"zoomed, a move inside the slop is a tap",
         2,
         true,
         {down(1, 300, 300), move(1, 309, 300), up(1, 309, 300)},
         {{309, 300}},
         0},
        {"zoomed, a drag to the slop pans and is no tap",
         2,
         true,
         {down(1, 300, 300), move(1, 310, 300), move(1, 320, 300), up(1, 320, 300)},
         {},
         2},
        {"two fingers pinching are no taps",
         1,
         true,
         {down(1, 200, 300), down(2, 300, 300), move(1, 150, 300), move(2, 350, 300), up(1, 150, 300), up(2, 350, 300)},
         {},
         2},
        {"two fingers whose distance stays inside the slop are two taps",
         1,
         true,
         {down(1, 200, 300), down(2, 300, 300), move(1, 193, 300), up(1, 193, 300), up(2, 300, 300)},
         {{193, 300}, {300, 300}},
         0},
        {"fingers creeping apart pinch once their distance changed by the slop",
         1,
         true,
         {down(1, 200, 300), down(2, 300, 300), move(1, 196, 300), move(1, 192, 300), up(1, 192, 300), up(2, 300, 300)},
         {},
         1},
        {"the finger left after a pinch neither pans nor taps",
         2,
         true,
         {down(1, 200, 300), down(2, 300, 300), move(2, 350, 300), up(2, 350, 300), move(1, 100, 250), up(1, 100, 250),
          down(3, 400, 300), up(3, 400, 300)},
         {{400, 300}},
         1},
        {"a third finger takes no part in the pinch",
         1,
         true,
         {down(1, 200, 300), down(2, 300, 300), down(3, 400, 300), move(3, 600, 300), up(3, 600, 300), up(2, 300, 300),
          up(1, 200, 300)},
         {{600, 300}, {300, 300}, {200, 300}},
         0},
        {"a cancelled touch is no tap", 1, true, {down(1, 300, 300), cancel(1)}, {}, 0},
        {"a cancelled pinch finger leaves the pinch to the last finger up",
         1,
         true,
         {down(1, 200, 300), down(2, 300, 300), move(2, 350, 300), cancel(2), up(1, 200, 300)},
         {},
         1},
        {"a touch under an id already down replaces it",
         2,
         true,
         {down(1, 200, 300), down(1, 300, 300), move(1, 305, 300), up(1, 305, 300)},
         {{305, 300}},
         0},
        {"with zoom off fingers sliding apart are taps of their own",
         1,
         false,
         {down(1, 200, 300), down(2, 300, 300), move(1, 140, 300), move(2, 360, 300), up(1, 140, 300), up(2, 360, 300)},
         {{140, 300}, {360, 300}},
         0},
        {"with zoom off a zoomed picture does not pan",
         2,
         false,
         {down(1, 300, 300), move(1, 340, 300), up(1, 340, 300)},
         {{340, 300}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each row, so no finger, waiting tap or count carries over from the row
        // before.
        Rig rig(c.scale);
        rig.screen.zoom = c.zoomAccepted;
        // Taken after Rig has applied the starting scale, so the comparison at the end sees only
        // what the steps changed.
        const float scale = rig.zoom.scale();
        const eng::Vec2 centre = rig.zoom.centre();
        // Steps run one at a time so that each wait can end in between. Run in one go, a zoomed
        // tap would still be waiting at the end and judged would lack it.
        for (const Step& s : c.steps) {
            rig.run({s});
            rig.waitOut();  // a zoomed tap's wait runs out before the next event
        }
        EXPECT_EQ(rig.screen.judged, c.taps);
        EXPECT_EQ(rig.screen.shown, c.shows);
        // Ties the count to the real zoom: a change that was not shown fails, and so does a show
        // without any change. This needs rows whose moves do not cancel each other out.
        EXPECT_EQ(rig.zoom.scale() != scale || !(rig.zoom.centre() == centre), c.shows > 0);
    }
}

TEST(PictureGestureTest, APinchZoomsByTheFingersDistanceAroundTheirMiddle) {
    Rig rig;
    const eng::Vec2 mid(250, 300);
    const eng::Vec2 point = rig.pictureUnder(mid);
    // The scale follows the ratio of the distances, 150 / 100 = 1.5, and then 200 / 100 = 2 after
    // the next move. The middle shifts to 225 here and returns to 250 with the second finger,
    // which is why the picture point is compared only at the end.
    rig.run({down(1, 200, 300), down(2, 300, 300), move(1, 150, 300)});  // 100 apart, then 150
    EXPECT_NEAR(rig.zoom.scale(), 1.5f, 1e-4);
    rig.run({move(2, 350, 300)});  // 200
    EXPECT_NEAR(rig.zoom.scale(), 2, 1e-4);
    expectNear(rig.pictureUnder(mid), point);
}

TEST(PictureGestureTest, APanKeepsThePicturePointUnderTheFinger) {
    Rig rig(2);
    const eng::Vec2 point = rig.pictureUnder(eng::Vec2(300, 300));
    // A single move of (-60, 30), well past the slop. The picture must follow by the whole
    // distance, so the slop is not subtracted from the pan.
    rig.run({down(1, 300, 300), move(1, 240, 330)});
    expectNear(rig.pictureUnder(eng::Vec2(240, 330)), point);
}

TEST(PictureGestureTest, ZoomedASecondTapWithinReachGoesBackToOneXAndIsNoTap) {
    // Both sides of the reach, which is inclusive: 0 and 40 points apart make a double tap, 41
    // makes two single taps.
    for (const float apart : {0.0f, 40.0f, 41.0f}) {
        SCOPED_TRACE(apart);
        Rig rig(2.5f);
        const eng::Vec2 first(300, 300), second(300 + apart, 300);
        rig.tap(first);
        EXPECT_FLOAT_EQ(rig.screen.waiting, PictureGesture::kDoubleTapTime);
        EXPECT_TRUE(rig.screen.judged.empty());
        rig.tap(second);
        if (apart <= PictureGesture::kDoubleTapReach) {
            EXPECT_FLOAT_EQ(rig.zoom.scale(), 1);
            EXPECT_EQ(rig.screen.shown, 1);
            // The wait must be stopped as well, or its end would still judge the first tap after
            // the zoom has gone back.
            EXPECT_EQ(rig.screen.waiting, 0);
            EXPECT_TRUE(rig.screen.judged.empty());
            continue;
        }
        // Apart, the first counts at once and the second waits in its turn.
        EXPECT_EQ(rig.screen.judged, std::vector<eng::Vec2>{first});
        EXPECT_FLOAT_EQ(rig.screen.waiting, PictureGesture::kDoubleTapTime);
        rig.waitOut();
        EXPECT_EQ(rig.screen.judged, (std::vector<eng::Vec2>{first, second}));
    }
}

TEST(PictureGestureTest, AWaitingTapIsDroppedWhenTapsStopOrThePicturesGo) {
    const eng::Vec2 spot(300, 300), far(400, 300);
    {
        SCOPED_TRACE("the battle stops while the tap waits");
        Rig rig(2);
        rig.tap(spot);
        // Taps were still accepted when the wait began, so the gesture has to ask the screen again
        // when the wait ends.
        rig.screen.taps = false;
        rig.waitOut();
        EXPECT_TRUE(rig.screen.judged.empty());
    }
    {
        SCOPED_TRACE("judging the first of two taps apart stops the battle");
        Rig rig(2);
        rig.screen.judgingStopsTaps = true;
        rig.tap(spot);
        // At 100 points apart this is no double tap, so the first tap is judged at once, and that
        // turns taps off. The second tap must then be neither judged nor left waiting.
        rig.tap(far);
        EXPECT_EQ(rig.screen.judged, std::vector<eng::Vec2>{spot});
        EXPECT_EQ(rig.screen.waiting, 0);
    }
    {
        SCOPED_TRACE("the pictures go");
        Rig rig(2);
        rig.tap(spot);
        rig.gesture.forgetWaitingTap();
        EXPECT_EQ(rig.screen.waiting, 0);
        // Nothing is left to pair with: the next tap waits afresh instead of a double tap.
        rig.tap(spot);
        // Still 2x shows that the tap was not paired with the forgotten one, although both hit the
        // same spot.
        EXPECT_FLOAT_EQ(rig.zoom.scale(), 2);
        rig.waitOut();
        EXPECT_EQ(rig.screen.judged, std::vector<eng::Vec2>{spot});
    }
}

// Subtracting the frame origin (100, 50) puts (650, 300) at (550, 250), inside the window, though
// 650 would lie outside it untranslated. (60, 300) lands at x -40, outside, though 60 would lie
// inside. Using the location untranslated therefore fails both rows.
TEST(PictureGestureTest, TheWheelZoomsAroundTheCursorOnlyOverTheWindowAndOnlyWhenZoomIsAccepted) {
    const struct {
        const char* name;
        eng::Vec2 at;  // design space
        bool accepted;
        float scale;
    } cases[] = {
        {"two notches in", {650, 300}, true, 1.5625f},
        {"inside the window in design space only", {60, 300}, true, 1},
        {"zoom off", {650, 300}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.screen.zoom = c.accepted;
        const eng::Vec2 point = rig.pictureUnder(c.at);
        // Two notches of 1.25 each give 1.25 x 1.25 = 1.5625, applied in one call and so shown
        // once.
        rig.gesture.wheel(c.at, 2);
        EXPECT_NEAR(rig.zoom.scale(), c.scale, 1e-4);
        EXPECT_EQ(rig.screen.shown, c.scale > 1 ? 1 : 0);
        // Holds in every row: the zoom is centred on the cursor when it is accepted, and nothing
        // moves when it is not.
        expectNear(rig.pictureUnder(c.at), point);
    }
}

}  // namespace
