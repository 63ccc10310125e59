// SPDX-License-Identifier: MIT
#include "shell/AppLayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nodes/Sprite.h"
#include "game/shell/LaunchFixture.h"
#include "ui/ScreenUtil.h"

namespace {

using AppLayerTest = LaunchTest;

// The design size here is 1334 x 1000.5, so scaleY is 1000.5 / 750 = 1.334. The picture is scaled
// evenly by that larger factor, while its position follows each axis on its own: x stays 320, y
// becomes 640.32.
TEST_F(AppLayerTest, CarriesTheSharedBackgroundScaledByTheLargerScale) {
    launchOn(1024, 768);  // scaleX 1, scaleY 1.334
    AppLayer* layer = AppLayer::create();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 1u);
    auto* bg = dynamic_cast<eng::Sprite*>(layer->getChildren().front());
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->getScale(), std::max(ScreenUtil::scaleX, ScreenUtil::scaleY));
    EXPECT_NEAR(bg->getPositionX(), 320, 1e-3);
    EXPECT_NEAR(bg->getPositionY(), 480 * 1.334, 1e-2);
}

}  // namespace
