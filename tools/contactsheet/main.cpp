// SPDX-License-Identifier: MIT
// contactsheet: screenshots side by side, each scaled to one width and captioned, drawn
// headless by the engine and written as one PNG. tools/make_screens.sh uses it for the
// sheet of the game's screens in docs/.
//
//   contactsheet <out.png> <columns> <thumb width> <caption>=<picture.png>...
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

constexpr float kMargin = 16;
constexpr float kCaptionHeight = 34;

struct Entry {
    std::string caption;
    std::string picture;
};

int usage() {
    std::fprintf(stderr, "usage: contactsheet <out.png> <columns> <thumb width> <caption>=<picture.png>...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Five counts the program name, so at least one picture is required and `entries` can't be
    // empty later.
    if (argc < 5) return usage();
    const std::string out = argv[1];
    const int columns = std::atoi(argv[2]);
    const float thumbWidth = static_cast<float>(std::atof(argv[3]));
    // atoi and atof give 0 for text that is no number, so such arguments are refused here too. The
    // column test also protects the divisions below.
    if (columns < 1 || thumbWidth < 16) return usage();
    std::vector<Entry> entries;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        // Splits at the first '=', so a picture path may contain one but a caption can't.
        const size_t eq = arg.find('=');
        if (eq == std::string::npos) return usage();
        entries.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
    }

    eng::FileUtils::getInstance()->setSearchPaths({""});
    // Each row is as tall as its tallest picture at the thumbnail width.
    std::vector<eng::Sprite*> sprites;
    // Rounds up to whole rows: 7 pictures in 3 columns give (7 + 2) / 3 = 3.
    std::vector<float> rowHeights((entries.size() + columns - 1) / columns, 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        eng::Sprite* sprite = eng::Sprite::create(entries[i].picture);
        if (!sprite) {
            std::fprintf(stderr, "contactsheet: cannot read %s\n", entries[i].picture.c_str());
            return 1;
        }
        // Holds the sprite until the scene takes it; the release() after addChild in the second
        // loop is its counterpart.
        sprite->retain();
        // One factor for both sides keeps the proportions: 800x600 at a thumbnail width of 200
        // scales by 0.25 and is 150 high.
        sprite->setScale(thumbWidth / sprite->getContentSize().width);
        const float h = sprite->getContentSize().height * sprite->getScale();
        float& row = rowHeights[i / columns];
        if (h > row) row = h;
        sprites.push_back(sprite);
    }
    // One margin on top, then picture, caption and margin for each row: two rows of 150 make 16 +
    // 2 * 200 = 416. The width below follows the same pattern, so four columns of 200 make 16 + 4
    // * 216 = 880.
    float height = kMargin;
    for (float h : rowHeights) height += h + kCaptionHeight + kMargin;
    const float width = kMargin + columns * (thumbWidth + kMargin);

    eng::GLViewOptions options = eng::GLView::getDefaultOptions();
    options.headless = true;
    options.frameWidth = static_cast<int>(width);
    options.frameHeight = static_cast<int>(height);
    eng::GLView::setDefaultOptions(options);
    eng::GLView* view = eng::GLView::createWithRect("contactsheet", eng::Rect(0, 0, width, height));
    if (!view) {
        std::fprintf(stderr, "contactsheet: no headless view\n");
        return 1;
    }
    view->setDesignResolutionSize(width, height, eng::ResolutionPolicy::SHOW_ALL);
    eng::Director* director = eng::Director::getInstance();
    director->setOpenGLView(view);

    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(245, 242, 235, 255), width, height));
    // y grows upwards, so rows are laid out by lowering `top`, the upper edge of the current row's
    // caption strip.
    float top = height - kMargin;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const size_t row = i / columns, column = i % columns;
        // Steps down by the height of the row just finished, not of the one starting, as rows
        // differ in height.
        if (column == 0 && row > 0) top -= rowHeights[row - 1] + kCaptionHeight + kMargin;
        const float left = kMargin + column * (thumbWidth + kMargin);
        eng::Sprite* sprite = sprites[i];
        // Anchored at its top left corner, so shorter pictures in a row line up under their
        // captions and leave their gap at the bottom.
        sprite->setAnchorPoint(eng::Vec2(0, 1));
        sprite->setPosition(left, top - kCaptionHeight);
        scene->addChild(sprite);
        sprite->release();
        eng::Label* caption = eng::Label::createWithSystemFont(entries[i].caption, "", 22);
        caption->setTextColor(eng::Color4B(50, 50, 60, 255));
        caption->setAnchorPoint(eng::Vec2(0, 0.5f));
        caption->setPosition(left, top - kCaptionHeight / 2);
        scene->addChild(caption);
    }
    director->runWithScene(scene);
    // Runs a single frame with the scene in place before the screenshot is taken; there is no main
    // loop to do it.
    director->stepFrame(0);
    if (!view->saveScreenshot(out)) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
