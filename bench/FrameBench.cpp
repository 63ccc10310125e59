// How long one frame of a battle-sized scene takes on the headless software renderer, and
// how long reading a level's point file takes. Run: build/bench/quibbet_bench
#include <benchmark/benchmark.h>

#include <string>

#include "battle/DifPointFile.h"
#include "engine/Engine.h"

namespace {

void ensureHeadlessView() {
    eng::Director* director = eng::Director::getInstance();
    if (director->getOpenGLView()) return;
    eng::GLViewOptions options;
    options.headless = true;
    eng::GLView::setDefaultOptions(options);
    eng::GLView* view = eng::GLView::create("bench");
    view->setDesignResolutionSize(1334, 750, eng::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(QB_SOURCE_DIR) + "/");
    eng::FileUtils::getInstance()->addSearchPath("res");
}

// Two level pictures in their frames, the timer bar and a few dozen small sprites: about
// what a battle draws each frame.
eng::Scene* battleLikeScene() {
    eng::Scene* scene = eng::Scene::create();
    const char* level = "res/chapterimg/food_01_01_00.jpg";
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* frame = eng::Sprite::create("res/battle/battle_img_background.png");
        eng::Sprite* picture = eng::Sprite::create(level);
        if (!frame || !picture) continue;
        frame->setPosition(side == 0 ? 325 : 1009, 330);
        picture->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(picture);
        scene->addChild(frame);
    }
    for (int i = 0; i < 40; ++i) {
        eng::Sprite* star = eng::Sprite::create("res/battle/battle_succ.png");
        if (!star) break;
        star->setPosition(40.0f + 30 * i, 700);
        star->setRotation(9.0f * i);
        star->setOpacity(static_cast<uint8_t>(100 + i * 3));
        scene->addChild(star);
    }
    return scene;
}

void BM_BattleSizedFrame(benchmark::State& state) {
    ensureHeadlessView();
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->runWithScene(battleLikeScene());
    for (auto _ : state) director->stepFrame(1.0f / 32);
    director->reset();
}
BENCHMARK(BM_BattleSizedFrame)->Unit(benchmark::kMillisecond);

void BM_PointFileParse(benchmark::State& state) {
    const std::string text = "120,80,60,60\r\n300,200,80,64\r\n450,400,56,90\r\n\r\n90,470,70,70\r\n520,60,64,64\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(DifPointFile::parse(text, 540));
}
BENCHMARK(BM_PointFileParse);

}  // namespace
