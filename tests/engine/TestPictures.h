// SPDX-License-Identifier: MIT
// Small PNG pictures written into the test scratch folder, for controls that load files.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/base/Types.h"
#include "engine/core/Director.h"
#include "engine/platform/GLView.h"
#include "support/TestEnv.h"

namespace qbtest {

// A w x h picture of one colour, saved once per name; returns its path.
inline std::string solidPicture(const std::string& name, int w, int h, eng::Color4B c) {
    std::string path = scratchDir() + name;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Keeps the last frame as build-dir/test-screenshots/<name>, for a person to look at (the
// scratch folder goes with the process).
inline void keepScreenshot(const std::string& name) {
    std::string dir = std::string(QB_BINARY_DIR) + "/test-screenshots/";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    eng::Director::getInstance()->getOpenGLView()->saveScreenshot(dir + name);
}

}  // namespace qbtest
