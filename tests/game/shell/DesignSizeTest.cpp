// SPDX-License-Identifier: MIT
#include "shell/DesignSize.h"

#include <gtest/gtest.h>

namespace {

TEST(DesignSizeTest, StretchesTheBaseSizeToTheFrameAspectKeepingOneSideExact) {
    struct Case {
        float w, h, designW, designH;
    };
    const Case cases[] = {
        {1334, 750, 1334, 750},     {1920, 1080, 1334, 750.375f},  // sx 1.43928 < sy 1.44: the height grows
        {1024, 768, 1334, 1000.5f}, {2160, 1080, 1500, 750},       // sx > sy: the width grows
        {2668, 1500, 1334, 750},                                   // equal scales: the width stays
    };
    for (const auto& c : cases) {
        eng::Size s = designSizeForFrame(eng::Size(c.w, c.h));
        EXPECT_FLOAT_EQ(s.width, c.designW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.height, c.designH) << c.w << "x" << c.h;
    }
}

}  // namespace
