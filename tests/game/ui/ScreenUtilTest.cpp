// SPDX-License-Identifier: MIT
#include "ui/ScreenUtil.h"

#include <gtest/gtest.h>

#include "game/shell/LaunchFixture.h"

namespace {

using ScreenUtilTest = LaunchTest;

TEST_F(ScreenUtilTest, ScalesFollowTheDesignAreaChosenAtLaunch) {
    struct Case {
        float frameW, frameH;
        float width, height, scaleX, scaleY, standard;
    };
    // The design is 1334 x 750 and only the side with room to spare grows. A 2160 x 1080 frame
    // gives 1500 x 750, so scaleX is 1500 / 1334 = 1.124438; 1024 x 768 gives 1334 x 1000.5, so
    // scaleY is 1000.5 / 750 = 1.334. The standard scale equals the smaller of the two in each
    // row.
    const Case cases[] = {
        {1334, 750, 1334, 750, 1, 1, 1},
        {2160, 1080, 1500, 750, 1.124438f, 1, 1},
        {1024, 768, 1334, 1000.5f, 1, 1.334f, 1},
    };
    for (const Case& c : cases) {
        launchOn(c.frameW, c.frameH);
        EXPECT_FLOAT_EQ(ScreenUtil::width, c.width);
        EXPECT_FLOAT_EQ(ScreenUtil::height, c.height);
        EXPECT_FLOAT_EQ(ScreenUtil::halfWidth, c.width / 2);
        EXPECT_FLOAT_EQ(ScreenUtil::halfHeight, c.height / 2);
        EXPECT_NEAR(ScreenUtil::scaleX, c.scaleX, 1e-6);
        EXPECT_NEAR(ScreenUtil::scaleY, c.scaleY, 1e-6);
        EXPECT_FLOAT_EQ(ScreenUtil::standardScale, c.standard);
    }
}

TEST_F(ScreenUtilTest, InitLogsTheThreeScales) {
    launchOn(2160, 1080);
    // Capturing starts after the launch, so the line found must come from the init call below.
    qbtest::LogCapture log;
    ScreenUtil::init();
    EXPECT_TRUE(log.contains("ScreenUtil::  scaleX = 1.124438, scaleY = 1.000000, standScale = 1.000000"));
}

}  // namespace
