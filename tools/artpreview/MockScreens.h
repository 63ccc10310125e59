// SPDX-License-Identifier: MIT
// The mock-ups artpreview draws: each builds a scene laid out as the game lays out that
// screen (positions of the 1334 x 750 design area), with sample numbers and captions.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace preview {

struct MockScreen {
    std::string name;
    std::function<eng::Scene*()> build;
    int frames;  // frames stepped before the picture, so particles and timelines run
};

std::vector<MockScreen> allScreens();

}  // namespace preview
