#include "engine/nodes/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/FileData.h"
#include "engine/base/Log.h"

namespace eng {

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    if (fullPath.empty()) {
        log("Texture2D: no file name given");
        return nullptr;
    }
    std::vector<uint8_t> bytes = readWholeFile(fullPath);
    if (bytes.empty()) {
        log("Texture2D: cannot read '%s' (missing or empty)", fullPath.c_str());
        return nullptr;
    }
    // The type is sniffed from the content: sheets keep names like "*.pvr.ccz".
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        log("Texture2D: cannot decode '%s': %s", fullPath.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        log("Texture2D: cannot convert '%s': %s", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    auto* t = new (std::nothrow) Texture2D();
    if (!t) {
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    t->m_surface = rgba;
    t->m_width = rgba->w;
    t->m_height = rgba->h;
    t->m_path = fullPath;
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createWithPixels(int width, int height, const uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) {
        log("Texture2D: bad pixel buffer %dx%d", width, height);
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log("Texture2D: cannot make a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, rgba + size_t(y) * width * 4,
                    size_t(width) * 4);
    auto* t = new (std::nothrow) Texture2D();
    if (!t) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    t->m_surface = s;
    t->m_width = width;
    t->m_height = height;
    t->autorelease();
    return t;
}

Texture2D::~Texture2D() {
    m_backend.reset();  // the uploaded copy goes before the pixels it came from
    if (m_surface) SDL_FreeSurface(m_surface);
}

const Texture2D* Texture2D::getGrayVersion() const {
    if (m_gray) return m_gray.get();
    std::vector<uint8_t> gray(size_t(m_width) * m_height * 4);
    for (int y = 0; y < m_height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
        for (int x = 0; x < m_width; ++x) {
            const uint8_t* p = row + x * 4;
            // Rec. 601 luminance, alpha kept.
            uint8_t l = uint8_t((299u * p[0] + 587u * p[1] + 114u * p[2] + 500u) / 1000u);
            uint8_t* q = &gray[(size_t(y) * m_width + x) * 4];
            q[0] = q[1] = q[2] = l;
            q[3] = p[3];
        }
    }
    m_gray = createWithPixels(m_width, m_height, gray.data());
    if (m_gray) m_gray->m_path = m_path + "#gray";
    return m_gray ? m_gray.get() : this;
}

}  // namespace eng
