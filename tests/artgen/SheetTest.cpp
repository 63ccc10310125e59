// SPDX-License-Identifier: MIT
#include "Sheet.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/FileUtils.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "support/TestEnv.h"

namespace {

// Checks the sheet packer by geometry, then through the engine's frame cache. The first test packs
// twelve sizes and compares each pair with overlaps; the second writes a sheet, loads it and
// compares the cached rectangles with those from pack. overlaps counts two frames as too close
// when less than gap pixels part them on both axes: with a gap of 2, a frame at x 2 and 20 wide
// allows a neighbour in its row at 24 but not at 23.
bool overlaps(const art::PackedFrame& a, const art::PackedFrame& b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

TEST(SheetTest, PackedFramesStayInsideTheTextureAndApart) {
    art::Sheet sheet;
    // The sizes mix tall, flat and tiny frames. The 1000 wide one leaves 18 pixels of the usable
    // 1020 after its gap, too few for any other frame, so nothing fits beside it.
    const int sizes[][2] = {{340, 380}, {340, 100}, {100, 100}, {38, 38},  {240, 114}, {500, 20},
                            {26, 26},   {180, 40},  {340, 370}, {136, 76}, {210, 84},  {1000, 30}};
    for (size_t i = 0; i < sizeof sizes / sizeof sizes[0]; ++i)
        sheet.add("f" + std::to_string(i), sizes[i][0], sizes[i][1]);
    int height = 0;
    const std::vector<art::PackedFrame> frames = sheet.pack(1024, &height);
    ASSERT_EQ(frames.size(), sizeof sizes / sizeof sizes[0]);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_GE(frames[i].x, 2);
        EXPECT_GE(frames[i].y, 2);
        EXPECT_LE(frames[i].x + frames[i].w, 1024 - 2) << frames[i].name;
        EXPECT_LE(frames[i].y + frames[i].h, height - 2) << frames[i].name;
        // The overlap test is symmetric, so starting at i + 1 covers each pair once and never
        // compares a frame with itself.
        for (size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(overlaps(frames[i], frames[j], 2)) << frames[i].name << " / " << frames[j].name;
    }
}

class SheetEngineTest : public qbtest::SceneTest {};

// The sheet artgen writes is one the engine's frame cache reads back, frame for frame.
TEST_F(SheetEngineTest, WrittenSheetLoadsIntoTheFrameCacheWithItsRectangles) {
    const std::string root = qbtest::scratchDir() + "sheet/";
    art::Output out(root);
    art::Sheet sheet;
    sheet.add("wide_test.png", 300, 40);
    sheet.add("tall_test.png", 50, 200);
    sheet.add("dot_test.png", 20, 20);
    sheet.write(out, "res/t/test.plist", "res/t/test.pvr.ccz");
    ASSERT_EQ(out.failures(), 0);

    // Both names below are relative, so the root must point at the scratch folder before the cache
    // loads them.
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(root);
    auto* cache = eng::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("res/t/test.plist", "res/t/test.pvr.ccz"));
    int height = 0;
    // Packs the same frames again to learn where they should be. This holds only while write uses
    // the same width and packing gives the same places each time.
    for (const art::PackedFrame& f : sheet.pack(1024, &height)) {
        eng::SpriteFrame* frame = cache->getSpriteFrameByName(f.name);
        ASSERT_NE(frame, nullptr) << f.name;
        EXPECT_EQ(frame->getRect().equals(eng::Rect(float(f.x), float(f.y), float(f.w), float(f.h))), true) << f.name;
    }
    // The cache is a shared instance, so the frames are taken out again before other tests use it.
    cache->removeSpriteFramesFromFile("res/t/test.plist");
}

}  // namespace
