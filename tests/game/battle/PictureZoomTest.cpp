// SPDX-License-Identifier: MIT
// Zoom arithmetic: the point under the cursor stays put, the scale stays in 1x..3x, and the
// zoomed picture always covers its window.
#include "battle/PictureZoom.h"

#include <gtest/gtest.h>

namespace {

const eng::Rect kWindow(20, 20, 600, 540);  // a picture centred in a 640 x 580 frame

// Where a picture point shows in frame space.
eng::Vec2 shownAt(const PictureZoom& z, const eng::Vec2& picturePoint) {
    return eng::Vec2(z.centre().x + (picturePoint.x - kWindow.size.width / 2) * z.scale(),
                     z.centre().y + (picturePoint.y - kWindow.size.height / 2) * z.scale());
}

void expectNear(const eng::Vec2& a, const eng::Vec2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST(PictureZoomTest, ZoomingInKeepsThePictureUnderTheCursorWhereverItIsInTheWindow) {
    struct Case {
        const char* name;
        eng::Vec2 at;
        float first, second;
    };
    const Case cases[] = {
        {"middle", {320, 290}, 2, 3},
        {"near the lower left corner", {30, 25}, 1.5f, 3},
        {"near the upper right corner", {615, 555}, 2.5f, 2.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureZoom z;
        z.setWindow(kWindow);
        const eng::Vec2 point = z.pictureAt(c.at);
        z.zoomAround(c.at, c.first);
        expectNear(shownAt(z, point), c.at);
        z.zoomAround(c.at, c.second);
        EXPECT_FLOAT_EQ(z.scale(), c.second);
        expectNear(shownAt(z, point), c.at);
        expectNear(z.pictureAt(c.at), point);
    }
}

TEST(PictureZoomTest, ScaleStaysBetweenOneAndThreeAndOneIsThePlainPicture) {
    PictureZoom z;
    z.setWindow(kWindow);
    z.zoomAround({100, 100}, 10);
    EXPECT_FLOAT_EQ(z.scale(), PictureZoom::kMaxScale);
    z.zoomAround({500, 400}, 0.2f);
    EXPECT_FLOAT_EQ(z.scale(), PictureZoom::kMinScale);
    EXPECT_FALSE(z.isZoomed());
    expectNear(z.centre(), {320, 290});  // back where the unzoomed picture lies
}

TEST(PictureZoomTest, PanningStopsWhereTheWindowWouldShowPastThePictureEdge) {
    PictureZoom z;
    z.setWindow(kWindow);
    z.panBy({50, 50});
    expectNear(z.centre(), {320, 290});  // at 1x there is nothing to pan
    z.zoomAround({320, 290}, 2);
    z.panBy({100, -30});
    expectNear(z.centre(), {420, 260});
    z.panBy({1000, -1000});
    // Half the zoomed picture's overhang on each side: 600 * (2 - 1) / 2 and 540 * (2 - 1) / 2.
    expectNear(z.centre(), {320 + 300, 290 - 270});
    expectNear(z.pictureAt({20, 20 + 540}), {0, 540});  // the window's corner is the picture's
}

TEST(PictureZoomTest, ANewWindowStartsAtOneX) {
    PictureZoom z;
    z.setWindow(kWindow);
    z.zoomAround({200, 200}, 3);
    z.setWindow(eng::Rect(0, 0, 100, 80));
    EXPECT_FLOAT_EQ(z.scale(), 1);
    expectNear(z.centre(), {50, 40});
}

}  // namespace
