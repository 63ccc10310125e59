// SPDX-License-Identifier: MIT
#include "engine/nodes/DrawList.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/DrawRecorder.h"
#include "engine/nodes/Texture2D.h"

using namespace eng;

namespace {

using qbtest::at;
using qbtest::kHeight;
using qbtest::picture;
using qbtest::Recorder;
using qbtest::texture;

// Boxes are y down and end before x1 and y1, while pictures are placed y up: design rows 0 to 10
// are box rows 90 to 100.
const PixelBox kScreen{0, 0, 100, 100};

// How many draws of the first ones recorded are still in the copy, by texture.
int kept(const DrawList& out, const Texture2D* t) {
    // A draw cut into bands counts once per band, so the result can exceed the number of draws
    // recorded.
    int n = 0;
    for (const DrawCommand& c : out.commands()) n += c.textureId == t->getId();
    return n;
}

TEST(DrawListTest, ADrawIsLeftOutOnlyWhereALaterDrawSurelyHidesIt) {
    const RefPtr<Texture2D> below = texture(10, 10, 255), jpeg = texture(40, 40, 255), png = texture(40, 40, 128);
    struct Case {
        const char* what;
        RefPtr<Texture2D> over;
        Rect overPlace;
        uint8_t overOpacity;
        BlendMode blend;
        bool belowKept;
    };
    // Each row after the first changes one thing that hiding depends on: opaque texels, full
    // opacity, normal blending or the place. A row that fails therefore names the condition that
    // was lost.
    const Case cases[] = {
        {"under an opaque picture", jpeg, Rect(0, 0, 40, 40), 255, BlendMode::NORMAL, false},
        {"under a picture with alpha", png, Rect(0, 0, 40, 40), 255, BlendMode::NORMAL, true},
        {"under an opaque picture faded", jpeg, Rect(0, 0, 40, 40), 254, BlendMode::NORMAL, true},
        {"under an opaque picture added", jpeg, Rect(0, 0, 40, 40), 255, BlendMode::ADDITIVE, true},
        {"reaching past its edge", jpeg, Rect(15, 15, 40, 40), 255, BlendMode::NORMAL, true},
        // A fractional edge may round either way: the pixel next to it is not sure.
        {"next to its fractional edge", jpeg, Rect(9.5f, 9.5f, 40, 40), 255, BlendMode::NORMAL, true},
        {"a pixel off its fractional edge", jpeg, Rect(8.5f, 8.5f, 40, 40), 255, BlendMode::NORMAL, false},
    };
    for (const Case& c : cases) {
        Recorder r;
        // This picture spans 10 to 20 both ways. A cover starting at 8.5 leaves 1.5 pixels to
        // spare and hides it; one starting at 9.5 leaves only half a pixel, which rounding could
        // use up; one starting at 15 leaves 10 to 15 in plain view.
        picture(r, below, Rect(10, 10, 10, 10));
        picture(r, c.over, c.overPlace, c.overOpacity, c.blend);
        DrawList out;
        r.list.copyVisibleInto(out, kScreen);
        EXPECT_EQ(kept(out, below.get()), c.belowKept ? 1 : 0) << c.what;
        EXPECT_EQ(kept(out, c.over.get()), 1) << c.what;
    }
}

// Both pictures run from 5.4 to 35.7 in y, so neither has a pixel to spare at its fractional
// edges. Equal edges round alike, however, so the later picture still hides the earlier one. A
// rule that only shrinks the cover by a margin would wrongly keep the red one.
TEST(DrawListTest, TheVeryEdgesOfALaterOpaqueDrawHideAnEarlierOneHoweverTheyRound) {
    const RefPtr<Texture2D> red = texture(24, 10, 255), green = texture(24, 10, 255);
    Recorder r;
    picture(r, red, Rect(10, 5.4f, 24, 30.3f));
    picture(r, green, Rect(10, 5.4f, 24, 30.3f));
    DrawList out;
    r.list.copyVisibleInto(out, kScreen);
    EXPECT_EQ(kept(out, red.get()), 0);
    EXPECT_EQ(kept(out, green.get()), 1);
}

TEST(DrawListTest, AnOpaqueDrawHidesOnlyInsideItsClip) {
    const RefPtr<Texture2D> below = texture(10, 10, 255), over = texture(80, 80, 255);
    Recorder r;
    picture(r, below, Rect(10, 10, 10, 10));
    picture(r, below, Rect(60, 60, 10, 10));
    // The quad reaches 80 and would hide both small pictures, but the clip ends its cover at 50:
    // the one at 10 goes, the one at 60 stays. For the same reason the copy does not report the
    // screen as covered.
    r.pushClip(Rect(0, 0, 50, 50));
    picture(r, over, Rect(0, 0, 80, 80));
    r.popClip();
    DrawList out;
    EXPECT_FALSE(r.list.copyVisibleInto(out, kScreen));
    ASSERT_EQ(kept(out, below.get()), 1);
    // A command's firstVertex indexes the vertices of its own list, so the copy is read through
    // its own array. The x of 60 shows which of the two pictures survived, as they share a
    // texture.
    EXPECT_EQ(out.vertices()[size_t(out.commands()[0].firstVertex)].position.x, 60);
}

TEST(DrawListTest, AnInvisibleDrawIsLeftOutAndAFullScreenOpaqueOneCoversTheScreen) {
    const RefPtr<Texture2D> back = texture(100, 100, 255), star = texture(10, 10, 128);
    Recorder r;
    picture(r, back, Rect(0, 0, 100, 100));
    // At opacity 0 a draw adds nothing under either blend mode, so both stars go although nothing
    // covers them.
    picture(r, star, Rect(10, 10, 10, 10), 0);
    picture(r, star, Rect(30, 30, 10, 10), 0, BlendMode::ADDITIVE);
    DrawList out;
    EXPECT_TRUE(r.list.copyVisibleInto(out, kScreen));
    EXPECT_EQ(out.commands().size(), 1u);

    Recorder dim;
    // A solid quad has no picture to be opaque, so its colour's alpha decides: 255 covers the
    // screen, 100 lets what is below show through.
    drawSolidQuad(&dim, at(0, 0), Size(100, 100), Color4B(0, 0, 0, 255));
    EXPECT_TRUE(dim.list.copyVisibleInto(out, kScreen));
    Recorder faded;
    drawSolidQuad(&faded, at(0, 0), Size(100, 100), Color4B(0, 0, 0, 100));
    EXPECT_FALSE(faded.list.copyVisibleInto(out, kScreen));
}

// The frame around a level picture: only its border is drawn, band by band, each band
// with the texels it had in the whole frame.
TEST(DrawListTest, ABlendedPictureMostlyHiddenBecomesTheBandsThatShow) {
    const RefPtr<Texture2D> frame = texture(64, 58, 128), level = texture(60, 54, 255);
    Recorder r;
    // The frame spans 5 to 69 by 10 to 68 and the level 7 to 67 by 12 to 66, which leaves a border
    // 2 pixels wide on all four sides, one band each. The bands must not overlap: the frame is
    // blended, and a pixel drawn twice would come out different.
    picture(r, frame, Rect(5, 10, 64, 58));
    picture(r, level, Rect(7, 12, 60, 54));
    DrawList out;
    r.list.copyVisibleInto(out, kScreen);
    ASSERT_EQ(kept(out, frame.get()), 4);
    long area = 0;
    for (const DrawCommand& c : out.commands()) {
        if (c.textureId != frame->getId()) continue;
        const Vertex* v = &out.vertices()[size_t(c.firstVertex)];
        // Corner 1 differs from corner 0 in x and corner 3 in y, so these two differences give the
        // band's size.
        const float w = v[1].position.x - v[0].position.x, h = v[3].position.y - v[0].position.y;
        area += long(w * h);
        // Texel for texel: the band's texture span equals its size in pixels, at its place.
        EXPECT_FLOAT_EQ((v[1].texCoord.x - v[0].texCoord.x) * 64, w);
        EXPECT_FLOAT_EQ((v[3].texCoord.y - v[0].texCoord.y) * 58, h);
        EXPECT_NEAR(v[0].texCoord.x * 64, v[0].position.x - 5, 1e-3);
        // The picture's top is at design y 10 + 58 = 68, so in y down positions it starts at
        // kHeight - 68.
        EXPECT_NEAR(v[0].texCoord.y * 58, v[0].position.y - (kHeight - 68), 1e-3);
    }
    EXPECT_EQ(area, 64 * 58 - 60 * 54);
}

// The battle's background under its two level pictures: a large opaque picture is drawn
// only around every later opaque one hiding a quarter of it or more, texel for texel; a small
// one is copied whole, as cutting would cost more draws than it saves.
TEST(DrawListTest, ALargeOpaquePictureIsDrawnOnlyAroundThePicturesThatHideIt) {
    const PixelBox wide{0, 0, 200, 100};
    const RefPtr<Texture2D> back = texture(200, 100, 255), left = texture(70, 90, 255), right = texture(70, 90, 255);
    Recorder r;
    // Each level picture hides 70 * 90 = 6300 of the 20000 pixels, 31.5 percent and so above the
    // quarter. Both must be cut out, which leaves 7400 pixels to draw.
    picture(r, back, Rect(0, 0, 200, 100));
    picture(r, left, Rect(10, 5, 70, 90));
    picture(r, right, Rect(110, 5, 70, 90));
    DrawList out;
    r.list.copyVisibleInto(out, wide);
    EXPECT_EQ(kept(out, left.get()), 1);
    EXPECT_EQ(kept(out, right.get()), 1);
    long area = 0;
    for (const DrawCommand& c : out.commands()) {
        if (c.textureId != back->getId()) continue;
        const Vertex* v = &out.vertices()[size_t(c.firstVertex)];
        const PixelBox piece{int(v[0].position.x), int(v[0].position.y), int(v[1].position.x), int(v[3].position.y)};
        area += piece.area();
        // The level pictures stand 5 to 95 in a height of 100, the same span counted from either
        // side, so these boxes need no flip.
        EXPECT_FALSE(piece.overlaps(PixelBox{10, 5, 80, 95})) << piece.x0 << "," << piece.y0;
        EXPECT_FALSE(piece.overlaps(PixelBox{110, 5, 180, 95})) << piece.x0 << "," << piece.y0;
        EXPECT_NEAR(v[0].texCoord.x * 200, v[0].position.x, 1e-3);
        EXPECT_NEAR(v[0].texCoord.y * 100, v[0].position.y, 1e-3);
    }
    EXPECT_EQ(area, 200 * 100 - 2 * 70 * 90) << "every pixel not hidden, once";

    const RefPtr<Texture2D> small = texture(40, 40, 255), cover = texture(30, 30, 255);
    Recorder s;
    picture(s, small, Rect(0, 0, 40, 40));
    // The cover hides 900 of 1600 pixels, far more than a quarter, so it is the small size and not
    // the hidden share that keeps this picture in one piece.
    picture(s, cover, Rect(5, 5, 30, 30));
    s.list.copyVisibleInto(out, wide);
    EXPECT_EQ(kept(out, small.get()), 1);
}

// Content can put a draw anywhere (a node at x = 3e9, a particle at NaN): far-off edges count
// as off screen, an unknown edge may touch anything and surely covers nothing.
TEST(DrawListTest, FarOffAndUnknownEdgesGiveBoxesOnTheScreen) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const RefPtr<Texture2D> below = texture(10, 10, 255);
    struct Case {
        const char* what;
        Vec2 corner;
        Size size;
        PixelBox touched;  // of the solid quad; x1 <= x0: none
        bool covers;
    };
    // An edge at 3e9 does not fit a 32-bit int, and converting such a float, or a NaN, is
    // undefined in C++, so edges must be brought into range first. With only x unknown, the box
    // takes the full width but keeps its known rows, 90 to 100.
    const Case cases[] = {
        {"far off to the right", Vec2(3e9f, 0), Size(10, 10), PixelBox{}, false},
        {"far past every edge", Vec2(-3e9f, -3e9f), Size(6e9f, 6e9f), kScreen, true},
        {"at an unknown x", Vec2(nan, 0), Size(10, 10), PixelBox{0, 90, 100, 100}, false},
        {"of an unknown size", Vec2(0, 0), Size(nan, nan), kScreen, false},
    };
    for (const Case& c : cases) {
        Recorder r;
        picture(r, below, Rect(10, 10, 10, 10));
        drawSolidQuad(&r, at(c.corner.x, c.corner.y), c.size, Color4B(0, 0, 0, 255));
        // Draw 1 is the solid quad; draw 0 is the picture below it.
        const PixelBox box = r.list.touchedBox(1, kScreen);
        if (c.touched.empty()) {
            EXPECT_TRUE(box.empty()) << c.what;
        } else {
            // Containing each other both ways means the boxes are equal. Empty boxes are tested
            // apart, since their coordinates carry no meaning.
            EXPECT_TRUE(box.contains(c.touched) && c.touched.contains(box))
                << c.what << ": " << box.x0 << "," << box.y0 << " " << box.x1 << "," << box.y1;
        }
        DrawList out;
        EXPECT_EQ(r.list.copyVisibleInto(out, kScreen), c.covers) << c.what;
        EXPECT_EQ(kept(out, below.get()), c.covers ? 0 : 1) << c.what;
    }
}

TEST(DrawListTest, FramesAreTheSameOnlyWithTheSameDrawsTexturesAndClips) {
    const RefPtr<Texture2D> a = texture(10, 10, 255), b = texture(10, 10, 255);
    auto frame = [&](const RefPtr<Texture2D>& t, float x, bool clip) {
        Recorder r;
        if (clip) r.pushClip(Rect(0, 0, 50, 50));
        picture(r, t, Rect(x, 10, 10, 10));
        if (clip) r.popClip();
        return r.list;
    };
    const DrawList first = frame(a, 10, false);
    EXPECT_TRUE(frame(a, 10, false).sameAs(first));
    EXPECT_FALSE(frame(a, 10.5f, false).sameAs(first));
    EXPECT_FALSE(frame(b, 10, false).sameAs(first));  // same size and colour, another picture
    // The clip of 0 to 50 holds the whole picture, which spans 10 to 20, so the pixels would be
    // the same. The frames still differ, because sameAs compares what was recorded and not how it
    // would look.
    EXPECT_FALSE(frame(a, 10, true).sameAs(first));
}

}  // namespace
