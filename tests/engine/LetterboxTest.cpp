// SPDX-License-Identifier: MIT
#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

struct FitCase {
    const char* name;
    Size design;
    float outW, outH;
    float scale, offsetX, offsetY;
};

// The design sizes of the start-up rule for common frames cover them exactly (no bar,
// not even a one-pixel row); other aspects get bars on the long sides.
const FitCase kFits[] = {
    {"1920x1080 exactly", Size(1334, 750.375f), 1920, 1080, 1920.0f / 1334, 0, 0},
    {"1024x768 exactly", Size(1334, 1000.5f), 1024, 768, 1024.0f / 1334, 0, 0},
    {"800x1280 exactly", Size(1334, 2134.4f), 800, 1280, 800.0f / 1334, 0, 0},
    {"2160x1080 exactly", Size(1500, 750), 2160, 1080, 1.44f, 0, 0},
    {"wide window: bars left and right", Size(400, 400), 800, 400, 1, 200, 0},
    {"tall window: bars above and below", Size(1334, 750), 1334, 1000, 1, 0, 125},
    {"empty output", Size(1334, 750), 0, 0, 1, 0, 0},
};

TEST(LetterboxTest, FitsTheDesignAreaUniformlyAndCentred) {
    for (const FitCase& c : kFits) {
        const Letterbox box = fitDesign(c.design, c.outW, c.outH);
        EXPECT_NEAR(box.scale, c.scale, 1e-4) << c.name;
        EXPECT_NEAR(box.offsetX, c.offsetX, 1e-2) << c.name;
        EXPECT_NEAR(box.offsetY, c.offsetY, 1e-2) << c.name;
        if (c.outW > 0) {
            // The far corner of the design area lands on the output's edge or a bar's edge.
            EXPECT_NEAR(box.offsetX * 2 + c.design.width * box.scale, c.outW, 1e-2) << c.name;
            EXPECT_NEAR(box.offsetY * 2 + c.design.height * box.scale, c.outH, 1e-2) << c.name;
        }
    }
}

TEST(LetterboxTest, OutputPixelsBecomeDesignPointsWithYUp) {
    const Size design(400, 400);
    const Letterbox box = fitDesign(design, 800, 400);
    EXPECT_EQ(outputToDesign(box, design, 200, 0), Vec2(0, 400));
    EXPECT_EQ(outputToDesign(box, design, 400, 300), Vec2(200, 100));
    EXPECT_LT(outputToDesign(box, design, 100, 200).x, 0) << "a bar lies outside the design area";

    const Size phone(1500, 750);
    const Letterbox big = fitDesign(phone, 2160, 1080);
    const Vec2 p = outputToDesign(big, phone, 2160 * 1270 / 1500.0f, 1080 * 51 / 750.0f);
    EXPECT_NEAR(p.x, 1270, 1e-3);
    EXPECT_NEAR(p.y, 699, 1e-3);
}

}  // namespace
