// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>  // Required for: stbi_load()

#include "support/TestEnv.h"

namespace {

// Cairo keeps premultiplied pixels; JPEG has no alpha, so the saved colour must be the
// picture laid over white, not the raw premultiplied bytes (which would come out dark).
TEST(CanvasTest, JpegShowsTranslucentPixelsOverWhite) {
    art::Canvas c(16, 8);
    cairo_rectangle(c.cr(), 0, 0, 8, 8);
    cairo_set_source_rgba(c.cr(), 1, 0, 0, 0.5);
    cairo_fill(c.cr());  // left half: red at half alpha; right half stays transparent
    const std::string file = qbtest::scratchDir() + "canvas.jpg";
    ASSERT_TRUE(c.saveJpg(file, 95));
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    ASSERT_EQ(w, 16);
    auto at = [&](int x, int y, int ch) { return int(px[(y * w + x) * 3 + ch]); };
    EXPECT_NEAR(at(2, 4, 0), 255, 12);
    EXPECT_NEAR(at(2, 4, 1), 128, 12);
    EXPECT_NEAR(at(2, 4, 2), 128, 12);
    for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(at(13, 4, ch), 255, 12);
    std::free(px);
}

TEST(CanvasTest, SavingIntoAMissingFolderFails) {
    art::Canvas c(4, 4);
    EXPECT_FALSE(c.savePng("/nonexistent-folder/x.png"));
    EXPECT_FALSE(c.saveJpg("/nonexistent-folder/x.jpg"));
}

}  // namespace
