// A decoded picture. Pixels live in memory (RGBA8, decoded by content with SDL_image), so
// textures load and measure without a window; the renderer uploads them on first draw.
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

    // The same picture in gray (luminance), made once and kept with this texture.
    const Texture2D* getGrayVersion() const;

    // For the back end: the pixels, and one slot it may use to keep its uploaded copy.
    SDL_Surface* getSurface() const { return m_surface; }
    struct BackendSlot {
        virtual ~BackendSlot() = default;
    };
    BackendSlot* getBackendSlot() const { return m_backend.get(); }
    void setBackendSlot(std::unique_ptr<BackendSlot> slot) const { m_backend = std::move(slot); }

private:
    Texture2D() = default;
    SDL_Surface* m_surface = nullptr;  // owned, RGBA32
    int m_width = 0, m_height = 0;
    std::string m_path;
    mutable RefPtr<Texture2D> m_gray;
    mutable std::unique_ptr<BackendSlot> m_backend;
};

}  // namespace eng
