// SPDX-License-Identifier: MIT
#include "GameBench.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

#include "BattleLaunch.h"
#include "battle/BattleLayer.h"
#include "engine/Engine.h"
#include "kit/MainControl.h"
#include "progress/PlayerOptions.h"
#include "shell/AppDelegate.h"

namespace gamebench {

namespace {
// Drives the real game without a window for the benchmarks, and supplies a plain SDL program to
// time it against. startGame prepares paths, view, sound and clock, launches the app and steps
// frames until the menu scene is current. The game's state is shared by the whole process, so
// runningBattle, pausedBattle and mainMenu look at the current scene first and change it only when
// it does not fit. Nothing advances unless frames are stepped, which is why scene changes and taps
// are followed by steps. BareSdl has its own surface and renderer; pictures are added once, then
// drawn each frame in that order.
constexpr float kDt = 1.0f / 32;
// Frames for a screen's opening to be over (the menu's decorations set off within it).
constexpr int kOpening = 64;

AppDelegate& app() {
    static AppDelegate instance;  // lives for the whole process, as the game's does
    return instance;
}
}  // namespace

std::string sourcePath(const std::string& relative) { return std::string(QB_SOURCE_DIR) + "/" + relative; }

void startGame() {
    static bool started = false;
    if (started) return;
    // Set before the work is done, so a launch that fails is reported once and not tried again by
    // later calls.
    started = true;
    const std::string data = (std::filesystem::temp_directory_path() / "quibbet-bench").string();
    // Saves left by an earlier run are removed, so each process starts from the same state.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(QB_SOURCE_DIR) + "/");
    eng::FileUtils::getInstance()->setWritablePath(data);
    eng::GLViewOptions options;
    options.headless = true;
    options.frameWidth = kWidth;
    options.frameHeight = kHeight;
    // Has to come before the view is created below, since that call passes only a name.
    eng::GLView::setDefaultOptions(options);
    eng::AudioEngine::setBackend(eng::AudioEngine::Backend::SILENT);
    eng::sys::pinClock(1700000000);
    eng::Director::getInstance()->setOpenGLView(eng::GLView::create("bench"));
    if (!app().applicationDidFinishLaunching()) std::fprintf(stderr, "bench: the game did not start\n");
    // A returning player's battle: the first-play hint (once, 8 s in) would come up mid-run.
    PlayerOptions::getInstance()->setHintShown(true);
    // The splash hands over to the main menu after its wait.
    for (int i = 0; i < 200 && MainControl::getInstance()->getCurSceneId() != SCENE_WELCOM; ++i) step(1);
}

// Time advances by a fixed amount whatever the real duration: 32 frames are one second of game
// time.
void step(int frames) {
    for (int i = 0; i < frames; ++i) eng::Director::getInstance()->stepFrame(kDt);
}

namespace {
BattleLayer* currentBattle() {
    GameScene* scene = MainControl::getInstance()->getCurScene();
    return scene ? dynamic_cast<BattleLayer*>(scene->getLayer()) : nullptr;
}

BattleLayer* openRunningBattle() {
    startGame();
    if (!BattleLaunch::openBattle(1, 0)) return nullptr;
    // Allows 400 / 32 = 12.5 seconds of game time. The battle is looked up again after each step
    // because the current scene may change during it.
    for (int i = 0; i < 400; ++i) {
        step(1);
        BattleLayer* battle = currentBattle();
        if (battle && battle->isBattleRunning()) return battle;
    }
    std::fprintf(stderr, "bench: the battle never started its countdown\n");
    return nullptr;
}
}  // namespace

// Whatever ran before (another benchmark may have left for the menu or paused the battle),
// the battle is opened afresh unless it runs.
BattleLayer* runningBattle() {
    BattleLayer* battle = currentBattle();
    // The dialog is checked as well as the running state, so a battle left paused by another
    // benchmark is not handed back as a running one.
    if (battle && battle->isBattleRunning() && !battle->getChildByTag(BattleLayer::kTagPauseDialog)) return battle;
    return openRunningBattle();
}

BattleLayer* pausedBattle() {
    BattleLayer* battle = currentBattle();
    if (battle && battle->getChildByTag(BattleLayer::kTagPauseDialog)) return battle;
    battle = runningBattle();
    if (!battle) return nullptr;
    eng::EventDispatcher* touches = eng::Director::getInstance()->getEventDispatcher();
    // Both events carry the same touch id and place, which makes them a tap. With y pointing up,
    // the point lies 64 from the right edge and 750 - 699 = 51 from the top.
    touches->dispatchTouchBegan(7, eng::Vec2(1270, 699));
    touches->dispatchTouchEnded(7, eng::Vec2(1270, 699));
    // Gives the dialog 1.25 seconds of game time to appear; the battle is then fetched afresh and
    // the dialog checked, not assumed.
    step(40);
    battle = currentBattle();
    return battle && battle->getChildByTag(BattleLayer::kTagPauseDialog) ? battle : nullptr;
}

bool mainMenu() {
    startGame();
    MainControl* control = MainControl::getInstance();
    if (control->getCurSceneId() != SCENE_WELCOM) control->changeScene(SCENE_WELCOM);
    // These two seconds are stepped even if the menu was already current, so the caller gets it
    // past its opening either way.
    step(kOpening);
    return control->getCurSceneId() == SCENE_WELCOM;
}

void stepDrawnFrame() {
    // The request applies to the next frame, so it must be made before the step.
    eng::Director::getInstance()->getOpenGLView()->redrawNextFrame();
    step(1);
}

namespace {
// The 32-bit format with alpha whose colours lie where the target's do: SDL blends such a
// pair on its fast path.
Uint32 alphaFormatLike(Uint32 target) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!SDL_PixelFormatEnumToMasks(target, &bpp, &r, &g, &b, &a) || bpp != 32) return 0;
    // Alpha takes the bits the colours leave free: colour masks covering 0x00FFFFFF give an alpha
    // mask of 0xFF000000. The 0 returned above for other depths makes add skip the conversion.
    return SDL_MasksToPixelFormatEnum(32, r, g, b, ~(r | g | b));
}
}  // namespace

BareSdl::BareSdl(Tuning tuning) : m_tuning(tuning) {
    m_target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, kTargetFormat);
    m_sdl = m_target ? SDL_CreateSoftwareRenderer(m_target) : nullptr;
}

BareSdl::~BareSdl() {
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    for (Picture& p : m_pictures) SDL_DestroyTexture(p.texture);
    if (m_sdl) SDL_DestroyRenderer(m_sdl);
    if (m_target) SDL_FreeSurface(m_target);
}

void BareSdl::add(const std::string& resPath, int x, int y) {
    SDL_Surface* s = IMG_Load(sourcePath(resPath).c_str());
    if (!s || !m_sdl) {
        std::fprintf(stderr, "bench: cannot load %s\n", resPath.c_str());
        return;
    }
    // A colour key makes pixels transparent even without an alpha channel, so such a picture does
    // not count as opaque.
    const bool opaque = s->format->Amask == 0 && SDL_HasColorKey(s) == SDL_FALSE;
    const Uint32 format = opaque ? m_target->format->format : alphaFormatLike(m_target->format->format);
    if (m_tuning == Tuning::TUNED && format && s->format->format != format) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
        SDL_FreeSurface(s);
        s = converted;
    }
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(m_sdl, s) : nullptr;
    if (!t) {
        std::fprintf(stderr, "bench: cannot upload %s\n", resPath.c_str());
        SDL_FreeSurface(s);
        return;
    }
    if (m_tuning == Tuning::TUNED && opaque) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    // The drawn size is read from the surface, which is why it is freed only after this.
    m_pictures.push_back(Picture{t, SDL_Rect{x, y, s->w, s->h}});
    SDL_FreeSurface(s);
}

void BareSdl::draw(const SDL_Rect* area) {
    // A null area turns clipping off, which is how frame draws everything.
    SDL_RenderSetClipRect(m_sdl, area);
    if (m_tuning == Tuning::NAIVE) {
        SDL_SetRenderDrawColor(m_sdl, 0, 0, 0, 255);
        SDL_RenderClear(m_sdl);
    }
    for (const Picture& p : m_pictures)
        if (!area || SDL_HasIntersection(area, &p.place)) SDL_RenderCopy(m_sdl, p.texture, nullptr, &p.place);
}

void BareSdl::frame() {
    draw(nullptr);
    SDL_RenderPresent(m_sdl);
}

void BareSdl::frameIn(const std::vector<eng::PixelBox>& areas) {
    for (const eng::PixelBox& a : areas) {
        // x1 and y1 lie just past the box: x0 = 10 and x1 = 30 give a width of 20.
        const SDL_Rect area{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0};
        draw(&area);
    }
    SDL_RenderSetClipRect(m_sdl, nullptr);
    SDL_RenderPresent(m_sdl);
}

// Design y up -> SDL y down; the frames stand centred at (325, 330) and (1009, 330), each
// picture centred in its frame.
void addBattlePictures(BareSdl& bare, const std::string& levelIcon) {
    bare.add("res/welcom/welcom_back.jpg", 0, 0);
    for (int centreX : {325, 1009}) {
        // Half the frame's size is taken from its centre: the left one lands at x = 325 - 320 = 5,
        // y = 750 - 330 - 290 = 130. The level picture starts 20 further in both ways, at (25,
        // 150).
        bare.add("res/battle/battle_img_background.png", centreX - 320, kHeight - 330 - 290);
        bare.add("res/chapterimg/" + levelIcon + "_00.jpg", centreX - 300, kHeight - 330 - 270);
    }
}

}  // namespace gamebench
