// SPDX-License-Identifier: MIT
// The real game for benchmarks: started once per process, headless at 1334 x 750 on SDL's
// software renderer, the clock pinned and the saves in a scratch folder, driven frame by
// frame with dt = 1/32 s. Also the baseline every ratio is measured against: a bare SDL2
// program on the same kind of target.
#pragma once

#include <SDL.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Engine.h"

class BattleLayer;

namespace gamebench {

constexpr int kWidth = 1334, kHeight = 750;
// What the game's headless view draws into, as a window on a 24-bit X display does.
constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_RGB888;

// Starts the game (splash, content load) once; later calls do nothing.
void startGame();
void step(int frames);
// The first level of chapter set 1 with its countdown running, opened once. Null if it
// never runs.
BattleLayer* runningBattle();
// The same battle after a tap on its pause button, once the dialog stands.
BattleLayer* pausedBattle();
// The main menu, its opening over; false if it does not come.
bool mainMenu();
// Draws one frame in full (as if the window had lost its pixels) and advances 1/32 s.
void stepDrawnFrame();

// The bare program: SDL_image pictures drawn with SDL_RenderCopy into a surface of the
// game's size, then presented. NAIVE is how such a program is first written: each picture
// uploaded with SDL_CreateTextureFromSurface (so converted at every copy), SDL's default
// blending for each, a clear first. TUNED is what a careful one does: opaque pictures
// converted to the target's pixel format and copied unblended, those with alpha given the
// target's order of colours, no clear under them.
class BareSdl {
public:
    enum class Tuning { NAIVE, TUNED };
    explicit BareSdl(Tuning tuning = Tuning::NAIVE);
    ~BareSdl();
    // Loads a picture of res/ and draws it every frame at (x, y) from the top-left, its own size.
    void add(const std::string& resPath, int x, int y);
    void frame();
    // Draws only within `areas` (each clipped to, the pictures that reach into it), as a
    // program that knows what changed would.
    void frameIn(const std::vector<eng::PixelBox>& areas);

private:
    void draw(const SDL_Rect* area);

    Tuning m_tuning;
    SDL_Surface* m_target = nullptr;
    SDL_Renderer* m_sdl = nullptr;
    struct Picture {
        SDL_Texture* texture;
        SDL_Rect place;
    };
    std::vector<Picture> m_pictures;
};

// The battle's background, both frames and both level pictures, where the battle draws them.
void addBattlePictures(BareSdl& bare, const std::string& levelIcon);

// Wall time of f in milliseconds.
template <class F>
double millis(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string sourcePath(const std::string& relative);

}  // namespace gamebench
