// SPDX-License-Identifier: MIT
#include "engine/nodes/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/FileData.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
// Counting starts at 1, so 0 is not handed out at first; the atomic increment keeps ids distinct
// between threads.
std::atomic<uint64_t> s_nextId{1};

bool surfaceHasAlpha(SDL_Surface* s) {
    // Checked first because a colour key makes pixels transparent even in a format without alpha.
    if (SDL_HasColorKey(s)) return true;
    if (SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return true;
    // Indexed formats carry alpha in their palette, not in the format. One translucent entry is
    // enough, even if no pixel uses it.
    if (const SDL_Palette* palette = s->format->palette) {
        for (int i = 0; i < palette->ncolors; ++i)
            if (palette->colors[i].a != 255) return true;
        return false;
    }
    // Anything else SDL reports without an alpha mask is opaque.
    return s->format->Amask != 0;
}
}  // namespace

Texture2D::Texture2D() : m_id(s_nextId++) {}

SDL_Surface* Texture2D::decode(const std::string& fullPath) {
    std::vector<uint8_t> bytes;
    const ReadResult read = readFile(fullPath, file_limit::kPicture, bytes);
    if (read != ReadResult::OK || bytes.empty()) {
        const std::string why = read == ReadResult::OK ? "it is empty" : describe(read, file_limit::kPicture);
        warn("Texture2D: cannot read '%s': %s", fullPath.c_str(), why.c_str());
        return nullptr;
    }
    // The type is sniffed from the content: sheets keep names like "*.pvr.ccz".
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) warn("Texture2D: cannot decode '%s': %s", fullPath.c_str(), IMG_GetError());
    return decoded;
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath) {
    if (fullPath.empty()) {
        log("Texture2D: no file name given");
        return nullptr;
    }
    // Kept as decoded: a JPEG stays without alpha, and no converted copy is made.
    SDL_Surface* decoded = decode(fullPath);
    if (!decoded) return nullptr;
    auto* t = new (std::nothrow) Texture2D();
    if (!t) {
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    t->m_surface = decoded;
    t->m_width = decoded->w;
    t->m_height = decoded->h;
    t->m_hasAlpha = surfaceHasAlpha(decoded);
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
        warn("Texture2D: cannot make a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    bool alpha = false;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + size_t(y) * width * 4;
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, row, size_t(width) * 4);
        for (int x = 0; x < width && !alpha; ++x) alpha = row[x * 4 + 3] != 255;
    }
    auto* t = new (std::nothrow) Texture2D();
    if (!t) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    t->m_surface = s;
    t->m_width = width;
    t->m_height = height;
    t->m_hasAlpha = alpha;
    t->autorelease();
    return t;
}

Texture2D::~Texture2D() {
    m_backend.reset();  // the uploaded copy goes before the pixels it came from
    if (m_surface) SDL_FreeSurface(m_surface);
}

SDL_Surface* Texture2D::getSurface() const {
    if (!m_surface && !m_path.empty() && !m_reloadFailed) {
        m_surface = decode(m_path);
        // A file changed under us would no longer match the sizes every node measured.
        if (m_surface && (m_surface->w != m_width || m_surface->h != m_height)) {
            log("Texture2D: '%s' changed size since it was loaded", m_path.c_str());
            SDL_FreeSurface(m_surface);
            m_surface = nullptr;
        }
        // Asked for every frame: a file gone bad is read once, not at every draw.
        m_reloadFailed = m_surface == nullptr;
    }
    return m_surface;
}

void Texture2D::releasePixels() const {
    // Pixels given in memory have nowhere to come back from.
    if (m_path.empty() || !m_surface) return;
    SDL_FreeSurface(m_surface);
    m_surface = nullptr;
}

const Texture2D* Texture2D::getGrayVersion() const {
    // The gray copy has no path, so releasePixels never drops its pixels.
    if (m_gray) return m_gray.get();
    SDL_Surface* source = getSurface();
    SDL_Surface* rgba = source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Falls back to the coloured picture, so callers never get null; nothing is stored, and a
    // later call retries.
    if (!rgba) return this;
    std::vector<uint8_t> gray(size_t(m_width) * m_height * 4);
    for (int y = 0; y < m_height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < m_width; ++x) {
            // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (299 * 255
            // + 500) / 1000 = 76, and white gives 255, so the result fits a byte.
            const uint8_t* p = row + x * 4;
            // Rec. 601 luminance, alpha kept.
            uint8_t l = uint8_t((299u * p[0] + 587u * p[1] + 114u * p[2] + 500u) / 1000u);
            uint8_t* q = &gray[(size_t(y) * m_width + x) * 4];
            q[0] = q[1] = q[2] = l;
            q[3] = p[3];
        }
    }
    SDL_FreeSurface(rgba);
    // createWithPixels copies the buffer, so the local vector can go; m_gray holds the
    // autoreleased result.
    m_gray = createWithPixels(m_width, m_height, gray.data());
    return m_gray ? m_gray.get() : this;
}

}  // namespace eng
