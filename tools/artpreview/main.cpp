// SPDX-License-Identifier: MIT
// artpreview: mock-ups of the game's screens built from res/ alone (pictures, sheets,
// layouts, particles), so the art can be judged without playing. Headless.
//
//   artpreview <asset root> <output folder>
// Writes menu.png, chooser.png, opening.png, battle.png, win.png, fail.png, pause.png,
// challenge_result.png, two_player.png, two_player_result.png, reward.png and web_view.png.
#include <cstdio>
#include <string>

#include "MockScreens.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artpreview <asset root> <output folder>\n");
        return 2;
    }
    eng::GLViewOptions options = eng::GLView::getDefaultOptions();
    options.headless = true;
    eng::GLView::setDefaultOptions(options);
    eng::GLView* view = eng::GLView::createWithRect("artpreview", eng::Rect(0, 0, 1334, 750));
    if (!view) {
        std::fprintf(stderr, "artpreview: no headless view\n");
        return 1;
    }
    view->setDesignResolutionSize(1334, 750, eng::ResolutionPolicy::SHOW_ALL);
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(view);
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(argv[1]) + "/");
    eng::FileUtils::getInstance()->setSearchPaths({"", "res"});
    int failures = 0;
    for (const preview::MockScreen& screen : preview::allScreens()) {
        eng::Scene* scene = screen.build();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        for (int i = 0; i < screen.frames; ++i) director->stepFrame(1.0f / 32);
        director->drawScene();
        const std::string file = std::string(argv[2]) + "/" + screen.name + ".png";
        if (!view->saveScreenshot(file)) {
            std::fprintf(stderr, "artpreview: cannot write %s\n", file.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
