// SPDX-License-Identifier: MIT
#include "game/battle/BattleFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/Chapter.h"
#include "data/SunModel.h"
#include "data/XmlCache.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/platform/GLView.h"
#include "shell/DesignSize.h"
#include "shell/ScreenTurn.h"
#include "support/TestEnv.h"
#include "ui/ScreenUtil.h"

namespace fs = std::filesystem;

namespace battle_fixture {

// Builds a small content tree on disk, registers a chapter set that refers to it, and gives tests
// the view, frames and touches to play it. The tree is written on the first install() only, while
// the search paths are set on each call. setPoints() overwrites files in that one shared tree, so
// its text stays for later tests until something writes them again. DrawnChapters does the
// opposite for the chapter table: it puts back what it found.
const char* const kFivePoints = "100,100,40,30\n200,200,40,30\n300,300,40,30\n400,400,40,30\n500,450,40,30\n";

// The surface carries alpha and the colour is mapped through its own format, so half-transparent
// entries such as the red tint (alpha 120) keep their transparency in the PNG. Missing parent
// folders are created first.
void writePicture(const std::string& root, const std::string& rel, int w, int h, eng::Color4B c) {
    const fs::path path = fs::path(root) / rel;
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

void writeText(const std::string& root, const std::string& rel, const std::string& text) {
    const fs::path path = fs::path(root) / rel;
    fs::create_directories(path.parent_path());
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when the function returns. Opening it also drops the old content, so a shorter text
    // leaves no tail behind.
    std::ofstream(path, std::ios::binary) << text;
}

namespace {

// Tests find nodes here by name, for example Button_3 for the next level, so a renamed node breaks
// them. The five stars start with the star_01 picture; a test counts a star as earned when its
// texture path contains star_02.
const char* const kWinLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<layout version="1" fps="32">
  <node kind="node" name="root" width="800" height="520">
    <node kind="sprite" name="battle_win_back_1" x="400" y="300" image="res/battlewin/battle_win_back.png">
      <node kind="sprite" name="batttle_win_star_01_1" x="100" y="250" image="res/battlewin/batttle_win_star_01.png"/>
      <node kind="sprite" name="batttle_win_star_01_2" x="200" y="250" image="res/battlewin/batttle_win_star_01.png"/>
      <node kind="sprite" name="batttle_win_star_01_3" x="300" y="250" image="res/battlewin/batttle_win_star_01.png"/>
      <node kind="sprite" name="batttle_win_star_01_4" x="400" y="250" image="res/battlewin/batttle_win_star_01.png"/>
      <node kind="sprite" name="batttle_win_star_01_5" x="500" y="250" image="res/battlewin/batttle_win_star_01.png"/>
      <node kind="text" name="Text_use_time" x="300" y="150" text="0.00" fontSize="32"/>
      <node kind="text" name="Text_get_time_prop_num" x="300" y="80" text="+0" fontSize="32"/>
    </node>
    <node kind="button" name="Button_1" x="150" y="40" image="res/battlewin/battle_win_share.png"/>
    <node kind="button" name="Button_2" x="400" y="40" image="res/battlewin/battle_win_main.png"/>
    <node kind="button" name="Button_3" x="650" y="40" image="res/battlewin/battle_win_next.png"/>
  </node>
</layout>
)";

// Borrows the win dialog's background and button pictures, so only battle_faied_show.png has to be
// drawn for it in addition.
const char* const kFailLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<layout version="1" fps="32">
  <node kind="node" name="root" width="800" height="520">
    <node kind="sprite" name="battle_faied_back" x="400" y="300" image="res/battlewin/battle_win_back.png"/>
    <node kind="button" name="Button_1" x="150" y="40" image="res/battlewin/battle_win_main.png"/>
    <node kind="button" name="Button_2" x="400" y="40" image="res/battlewin/battle_win_next.png"/>
    <node kind="button" name="Button_3" x="600" y="250" image="res/battlewin/battle_faied_show.png"/>
  </node>
</layout>
)";

struct Picture {
    const char* rel;
    int w, h;
    eng::Color4B color;
};

// Some values are relied on by tests: the pause background's colour (30, 120, 60) is how the
// opening test recognises a closed curtain, and its 600 x 540 equals kPicW x kPicH, so a closed
// curtain covers a picture completely.
const Picture kPictures[] = {
    {"res/welcom/welcom_back.jpg", 1334, 750, {40, 40, 90, 255}},
    {"res/general/battle_back.png", 80, 80, {200, 200, 200, 255}},
    {"res/general/black.png", 32, 32, {0, 0, 0, 255}},
    {"res/general/blue_button.png", 220, 90, {40, 90, 220, 255}},
    {"res/general/general_clock.png", 60, 60, {250, 200, 0, 255}},
    {"res/battle/battle_img_background.png", 640, 580, {120, 80, 40, 255}},
    {"res/battle/battle_error_img_back.png", 600, 540, {255, 0, 0, 120}},
    {"res/battle/battle_error_img.png", 40, 40, {255, 0, 0, 255}},
    {"res/battle/battle_find_pause_back.jpg", 600, 540, {30, 120, 60, 255}},
    {"res/battle/battle_find_pause.png", 70, 70, {220, 220, 220, 255}},
    {"res/battle/battle_find_num.png", 160, 70, {60, 60, 60, 255}},
    {"res/battle/battle_succ.png", 60, 60, {0, 255, 0, 255}},
    {"res/battle/battle_prop_back.png", 100, 100, {90, 60, 160, 255}},
    {"res/battle/battle_prop_time.png", 50, 50, {250, 250, 0, 255}},
    {"res/battle/battle_prop_ma.png", 50, 50, {0, 250, 250, 255}},
    {"res/battle/open_backgoround.png", 1334, 750, {0, 0, 0, 160}},
    {"res/battle/open_ready.png", 300, 120, {255, 255, 255, 255}},
    {"res/battle/open_go.png", 200, 120, {255, 200, 0, 255}},
    {"res/battle/open_ready_zh.png", 260, 120, {250, 250, 250, 255}},
    {"res/battle/open_go_zh.png", 240, 120, {250, 200, 0, 255}},
    {"res/battle/battle_time_01.png", 40, 520, {80, 80, 80, 255}},
    {"res/battle/battle_time_02.png", 30, 500, {255, 0, 0, 255}},
    {"res/battle/battle_time_03.png", 30, 500, {0, 200, 255, 255}},
    {"res/battlewin/battle_settting.png", 400, 560, {70, 70, 120, 255}},
    {"res/battlewin/battle_win_main.png", 120, 80, {200, 120, 0, 255}},
    {"res/battlewin/battle_win_share.png", 120, 80, {0, 120, 200, 255}},
    {"res/battlewin/battle_win_next.png", 120, 80, {0, 200, 120, 255}},
    {"res/battlewin/battle_win_back.png", 700, 400, {100, 60, 30, 255}},
    {"res/battlewin/batttle_win_star_01.png", 60, 60, {90, 90, 90, 255}},
    {"res/battlewin/batttle_win_star_02.png", 60, 60, {255, 220, 0, 255}},
    {"res/battlewin/google_testa.jpg", 200, 300, {255, 255, 255, 255}},
    {"res/battlewin/battle_faied_use_time.png", 260, 90, {0, 160, 80, 255}},
    {"res/battlewin/battle_faied_show.png", 240, 96, {140, 100, 230, 255}},
    {"res/battle/battle_missed.png", 96, 96, {255, 210, 60, 255}},
    {"res/music_1.png", 80, 80, {120, 120, 120, 255}},
    {"res/music_2.png", 80, 80, {0, 200, 0, 255}},
    {"res/welcom_red_back.png", 36, 36, {230, 0, 0, 255}},
};

Content makeContent() {
    // The test binary's own scratch folder: private to the process and gone with it.
    Content c{qbtest::scratchDir() + "battle", ""};
    c.dataDir = c.root + "/data";
    fs::create_directories(c.dataDir);
    for (const Picture& p : kPictures) writePicture(c.root, p.rel, p.w, p.h, p.color);
    // Pictures are numbered with two digits and point files with one, so level 0 gets lvl0_00.jpg,
    // lvl0_01.jpg and lvl0_02.jpg beside lvl0_1.txt and lvl0_2.txt. The three colours differ, so a
    // pixel read from the screen tells which picture is there.
    for (int level = 0; level < kLevels; ++level) {
        const std::string icon = "res/chapterimg/lvl" + std::to_string(level);
        writePicture(c.root, icon + "_00.jpg", kPicW, kPicH, {200, 200, 200, 255});
        writePicture(c.root, icon + "_01.jpg", kPicW, kPicH, {180, 200, 220, 255});
        writePicture(c.root, icon + "_02.jpg", kPicW, kPicH, {220, 200, 180, 255});
        writeText(c.root, icon + "_1.txt", kFivePoints);
        writeText(c.root, icon + "_2.txt", kFivePoints);
    }
    writeText(c.root, "res/battle_win.csb", kWinLayout);
    writeText(c.root, "res/battle_faied.csb", kFailLayout);
    return c;
}

void registerSet() {
    XmlCache* cache = XmlCache::instance();
    // A second call must leave the set alone: new objects would replace the pointers that layers
    // and tests may already hold.
    if (cache->sunModelMap.count(kSetId)) return;
    auto* set = new SunModel();
    set->id = kSetId;
    // The win tests read this number back from bytes 4 to 7 of history.dat.
    set->version = 3;
    for (int level = 0; level < kLevels; ++level) {
        auto* chapter = new Chapter();
        // Gives 410100, 410101 and 410102, the keys by which tests fetch a level's chapter from
        // chapterMap.
        chapter->id = kSetId * 100 + level;
        chapter->icon = "lvl" + std::to_string(level);
        cache->chapterMap[chapter->id] = chapter;
        set->chapterIds.push_back(chapter->id);
    }
    // The set goes in last, after its chapters, because its presence is what the check at the top
    // takes as proof that the work is done.
    cache->sunModelMap[kSetId] = set;
}

}  // namespace

const Content& install() {
    // A static local is initialised once, so pictures are not drawn again for each test. The calls
    // below do run each time and put the paths back if another test has changed them.
    static const Content content = makeContent();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setDefaultResourceRootPath(content.root);
    files->setSearchPaths({"", "res"});
    files->setWritablePath(content.dataDir);
    registerSet();
    return content;
}

void setUpView(int frameW, int frameH) {
    // The design size comes from the frame's shape: a 2160 x 1080 frame gives 1500 x 750. The view
    // has to exist before arrange() takes it from the Director, and ScreenUtil is computed last,
    // from the finished arrangement.
    const eng::Size design = designSizeForFrame(eng::Size(float(frameW), float(frameH)));
    qbtest::ensureView(design.width, design.height);
    qbtest::resetDirector();
    // Makes one frame 1/32 s, so tests can write seconds as 32 * n frames and a quarter second as
    // 8.
    eng::Director::getInstance()->setAnimationInterval(1.0 / 32);
    screen_turn::arrange(eng::Director::getInstance()->getOpenGLView(), eng::Size(float(frameW), float(frameH)));
    ScreenUtil::init();
}

void step(int frames) { qbtest::stepFrames(frames); }
void press(const eng::Vec2& where, int id) { qbtest::touchDown(where, id); }
void release(const eng::Vec2& where, int id) { qbtest::touchUp(where, id); }
void tap(const eng::Vec2& where, int id) { qbtest::tap(where, id); }

std::string screenshot(const std::string& name) {
    const fs::path dir = fs::path(QB_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    eng::Director* director = eng::Director::getInstance();
    // Draws once more before saving, so the picture shows what the last touches changed.
    director->drawScene();
    director->getOpenGLView()->saveScreenshot(path);
    return path;
}

// Both copies get the same text because the battle picks copy 1 or 2 by chance, and a test must
// meet the same points either way.
void setPoints(int level, const std::string& text) {
    const std::string icon = "res/chapterimg/lvl" + std::to_string(level);
    writeText(install().root, icon + "_1.txt", text);
    writeText(install().root, icon + "_2.txt", text);
}

DrawnChapters::DrawnChapters() {
    XmlCache::instance()->joinThread();  // the load thread fills the table: it ends first
    // Copies the list of pointers, not the chapters, so restoring it brings back the same objects.
    m_kept = XmlCache::instance()->allChapters;
}

// Being in the destructor, this also runs when a failed ASSERT leaves the test early.
DrawnChapters::~DrawnChapters() { XmlCache::instance()->allChapters = m_kept; }

void DrawnChapters::set(const std::vector<Chapter*>& chapters) { XmlCache::instance()->allChapters = chapters; }

}  // namespace battle_fixture
