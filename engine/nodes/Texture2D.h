// SPDX-License-Identifier: MIT
// A decoded picture. Pixels live in memory in the decoder's own format (decoded by content
// with SDL_image), so textures load and measure without a window; the renderer uploads them
// on first draw. A picture loaded from a file may let go of its pixels once uploaded: a
// later reader gets them decoded again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

struct SDL_Surface;

namespace eng {

class Texture2D : public Ref {
public:
    // Null for a missing, empty or undecodable file (with a log line).
    static Texture2D* createWithFile(const std::string& fullPath);
    // rgba: width*height*4 bytes, rows top to bottom.
    static Texture2D* createWithPixels(int width, int height, const uint8_t* rgba);
    ~Texture2D() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getContentSize() const { return Size(float(m_width), float(m_height)); }
    const std::string& getPath() const { return m_path; }
    // False when every pixel is opaque for sure (no alpha channel, no colour key, or no
    // alpha below 255): such a picture may be drawn without blending.
    bool hasAlpha() const { return m_hasAlpha; }
    // Different for every texture made in this process (unlike addresses, never reused).
    uint64_t getId() const { return m_id; }

    // The same picture in gray (luminance), made once and kept with this texture.
    const Texture2D* getGrayVersion() const;

    // For the back end: the pixels in the decoder's format (decoded again from the file when
    // they were let go; null if that fails, and from then on), and one slot it may use to keep its uploaded copy.
    SDL_Surface* getSurface() const;
    // The back end holds its own copy: the pixels go if the file can give them back.
    void releasePixels() const;
    bool holdsPixels() const { return m_surface != nullptr; }
    struct BackendSlot {
        virtual ~BackendSlot() = default;
    };
    BackendSlot* getBackendSlot() const { return m_backend.get(); }
    void setBackendSlot(std::unique_ptr<BackendSlot> slot) const { m_backend = std::move(slot); }

private:
    Texture2D();
    static SDL_Surface* decode(const std::string& fullPath);
    mutable SDL_Surface* m_surface = nullptr;  // owned; null while released
    mutable bool m_reloadFailed = false;       // the file no longer gives the pixels back
    int m_width = 0, m_height = 0;
    bool m_hasAlpha = true;
    uint64_t m_id;
    std::string m_path;
    mutable RefPtr<Texture2D> m_gray;
    mutable std::unique_ptr<BackendSlot> m_backend;
};

}  // namespace eng
