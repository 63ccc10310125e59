// SPDX-License-Identifier: MIT
#include "engine/nodes/ChangedAreas.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/DrawRecorder.h"

using namespace eng;
using qbtest::picture;
using qbtest::Recorder;
using qbtest::texture;

namespace {

const PixelBox kScreen{0, 0, 100, 100};

bool inSome(const std::vector<PixelBox>& areas, const PixelBox& box) {
    for (const PixelBox& a : areas)
        if (a.contains(box)) return true;
    return false;
}

long total(const std::vector<PixelBox>& areas) {
    long sum = 0;
    for (const PixelBox& a : areas) sum += a.area();
    return sum;
}

// Pixel boxes are y down: a picture placed at design (x, y) with height h spans rows
// 100 - y - h to 100 - y.
PixelBox rows(int x, int y, int w, int h) { return PixelBox{x, 100 - y - h, x + w, 100 - y}; }

class ChangedAreasTest : public ::testing::Test {
protected:
    // A background, then the pictures `scene` draws.
    DrawList frame(const std::function<void(Recorder&)>& scene) {
        Recorder r;
        picture(r, m_back, Rect(0, 0, 100, 100));
        scene(r);
        return r.list;
    }
    RefPtr<Texture2D> m_back = texture(100, 100, 255), m_star = texture(10, 10, 128), m_cloud = texture(20, 10, 128);
};

TEST_F(ChangedAreasTest, AMovedPictureChangesWhereItWasAndWhereItIsOnly) {
    const auto at = [&](float x) {
        return frame([&, x](Recorder& r) {
            picture(r, m_cloud, Rect(60, 70, 20, 10));
            picture(r, m_star, Rect(x, 10, 10, 10));
        });
    };
    EXPECT_TRUE(changedAreas(at(10), at(10), kScreen).empty());
    const std::vector<PixelBox> areas = changedAreas(at(10), at(30), kScreen);
    EXPECT_TRUE(inSome(areas, rows(10, 10, 10, 10)));
    EXPECT_TRUE(inSome(areas, rows(30, 10, 10, 10)));
    EXPECT_FALSE(inSome(areas, rows(60, 70, 20, 10)));
    EXPECT_LT(total(areas), 1000);
}

// A sparkle born or gone between other draws while the first and last draws move: the
// draws between them still match theirs.
TEST_F(ChangedAreasTest, ADrawAddedOrRemovedAmongOthersChangesItsOwnPixels) {
    const auto sky = [&](bool sparkle, float x) {
        return frame([&, sparkle, x](Recorder& r) {
            picture(r, m_cloud, Rect(x, 80, 20, 10));
            if (sparkle) picture(r, m_star, Rect(45, 45, 10, 10));
            picture(r, m_cloud, Rect(70, 5, 20, 10));
            picture(r, m_star, Rect(x, 20, 10, 10));
        });
    };
    for (bool born : {true, false}) {
        const std::vector<PixelBox> areas = changedAreas(sky(!born, 5), sky(born, 6), kScreen);
        EXPECT_TRUE(inSome(areas, rows(45, 45, 10, 10))) << born;
        EXPECT_TRUE(inSome(areas, rows(5, 80, 21, 10))) << born;
        EXPECT_TRUE(inSome(areas, rows(5, 20, 11, 10))) << born;
        EXPECT_FALSE(inSome(areas, rows(70, 5, 20, 10))) << born;
        EXPECT_LT(total(areas), 600) << born;
    }
}

// A stretched picture cannot be drawn in part with its whole self's pixels: an area that
// reaches into it takes it in whole; a picture drawn texel for texel is only cut.
TEST_F(ChangedAreasTest, AnAreaTakesInWholeWhatCannotBeDrawnInPart) {
    struct Case {
        const char* what;
        Rect place;
        bool takenWhole;
    };
    const Case cases[] = {
        {"stretched", Rect(30, 10, 30, 15), true},
        {"texel for texel", Rect(30, 10, 20, 10), false},
    };
    for (const Case& c : cases) {
        const auto scene = [&](float starX) {
            return frame([&, starX](Recorder& r) {
                picture(r, m_cloud, c.place);
                picture(r, m_star, Rect(starX, 12, 10, 10));
            });
        };
        const std::vector<PixelBox> areas = changedAreas(scene(25), scene(26), kScreen);
        const PixelBox cloud{int(c.place.getMinX()), int(100 - c.place.getMaxY()), int(c.place.getMaxX()),
                             int(100 - c.place.getMinY())};
        EXPECT_EQ(inSome(areas, cloud), c.takenWhole) << c.what;
        EXPECT_TRUE(inSome(areas, rows(25, 12, 11, 10))) << c.what;
    }
}

TEST_F(ChangedAreasTest, MostOfTheScreenChangedIsTheWholeScreen) {
    const RefPtr<Texture2D> other = texture(100, 100, 255);
    Recorder r;
    picture(r, other, Rect(0, 0, 100, 100));
    const std::vector<PixelBox> areas = changedAreas(frame([](Recorder&) {}), r.list, kScreen);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_TRUE(areas[0].contains(kScreen));
}

}  // namespace
