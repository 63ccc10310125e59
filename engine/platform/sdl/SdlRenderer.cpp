// SPDX-License-Identifier: MIT
#include "engine/platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/nodes/ChangedAreas.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

namespace {
// The uploaded copy of a texture for one renderer, kept in the texture's back-end slot.
struct UploadedTexture : Texture2D::BackendSlot {
    SDL_Renderer* owner = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Texture* upsideDown = nullptr;  // made at the first upside-down draw
    SDL_Texture* turned = nullptr;      // the turned frames, made at the first turned square
    int turnedFrame = 0;                // their side, 0 until made (-1: cannot be made)
    SDL_Rect turnedContent{};           // within a frame, where any frame has a pixel that shows
    bool oneColour = false;             // a small picture of a single opaque colour: `colour`
    SDL_Color colour{};
    std::weak_ptr<int> rendererAlive;  // SDL frees a renderer's textures with the renderer
    ~UploadedTexture() override {
        if (rendererAlive.expired()) return;
        if (texture) SDL_DestroyTexture(texture);
        if (upsideDown) SDL_DestroyTexture(upsideDown);
        if (turned) SDL_DestroyTexture(turned);
    }
};

// A texture coordinate that gives back whole texel `texel` when SDL multiplies it by the
// texture's size and truncates.
float texCoordOf(float texel, int size) {
    float t = texel / float(size);
    if (t * float(size) < texel) t = std::nextafter(t, 2.0f);
    return t;
}

// An empty clip rectangle would mean "no clip" to SDL; a 1x1 one off the target draws nothing.
const SDL_Rect kNothing{-10, -10, 1, 1};
// No clip applied yet in this pass over the draws.
constexpr int kNoClipApplied = -2;

// A stretched picture of one opaque colour (a dim) is a fill: true, with the colour, for such
// a picture small enough to look at every pixel of.
bool isOneOpaqueColour(SDL_Surface* pixels, SDL_Color& colour) {
    if (pixels->w <= 0 || pixels->h <= 0 || pixels->w * pixels->h > 64 * 64) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    const auto* first = static_cast<const uint8_t*>(rgba->pixels);
    bool same = first[3] == 255;
    for (int y = 0; y < rgba->h && same; ++y) {
        const uint8_t* row = first + size_t(y) * size_t(rgba->pitch);
        for (int x = 0; x < rgba->w && same; ++x) same = std::memcmp(row + size_t(x) * 4, first, 4) == 0;
    }
    colour = SDL_Color{first[0], first[1], first[2], first[3]};
    SDL_FreeSurface(rgba);
    return same;
}

SDL_Rect sdlRect(const PixelBox& b) { return SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }

// Frames of turned squares: a picture larger than this would make too large a sheet.
constexpr int kMostTurnedSide = 64;
constexpr int kTurnedColumns = 16;
constexpr float kTwoPi = 6.28318530718f;

// The picture (RGBA32) stretched over a square of `side` texels and turned clockwise on
// screen by `angle`, centred in a frame of `frame` x `frame` texels; sampled bilinearly with
// premultiplied alpha, so the soft edge neither darkens nor brightens.
void drawTurnedFrame(const SDL_Surface* rgba, int side, float angle, int frame, uint8_t* out, int outPitch) {
    const float c = std::cos(angle), s = std::sin(angle);
    const int w = rgba->w, h = rgba->h;
    auto texel = [&](int x, int y, int channel) -> float {
        if (x < 0 || y < 0 || x >= w || y >= h) return 0.0f;
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch) + size_t(x) * 4;
        return channel == 3 ? float(p[3]) : float(p[channel]) * float(p[3]) / 255.0f;
    };
    for (int y = 0; y < frame; ++y)
        for (int x = 0; x < frame; ++x) {
            // In square sides from the centre, turned back into the upright square.
            const float px = (float(x) + 0.5f - float(frame) / 2) / float(side);
            const float py = (float(y) + 0.5f - float(frame) / 2) / float(side);
            const float u = (c * px + s * py + 0.5f) * float(w) - 0.5f;
            const float v = (-s * px + c * py + 0.5f) * float(h) - 0.5f;
            const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
            const float fx = u - float(x0), fy = v - float(y0);
            float sum[4];
            for (int k = 0; k < 4; ++k)
                sum[k] = (texel(x0, y0, k) * (1 - fx) + texel(x0 + 1, y0, k) * fx) * (1 - fy) +
                         (texel(x0, y0 + 1, k) * (1 - fx) + texel(x0 + 1, y0 + 1, k) * fx) * fy;
            uint8_t* o = out + size_t(y) * size_t(outPitch) + size_t(x) * 4;
            const float alpha = sum[3];
            for (int k = 0; k < 3; ++k)
                o[k] = alpha > 0 ? uint8_t(std::min(255.0f, sum[k] * 255.0f / alpha + 0.5f)) : 0;
            o[3] = uint8_t(std::min(255.0f, alpha + 0.5f));
        }
}
// Within a frame of `frame` texels, the box holding every pixel with some alpha in any frame
// of the sheet (RGBA32).
SDL_Rect shownPart(const SDL_Surface* sheet, int frame) {
    int x0 = frame, y0 = frame, x1 = 0, y1 = 0;
    for (int y = 0; y < sheet->h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(sheet->pixels) + size_t(y) * size_t(sheet->pitch);
        for (int x = 0; x < sheet->w; ++x) {
            if (row[size_t(x) * 4 + 3] == 0) continue;
            x0 = std::min(x0, x % frame), x1 = std::max(x1, x % frame + 1);
            y0 = std::min(y0, y % frame), y1 = std::max(y1, y % frame + 1);
        }
    }
    return x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}
}  // namespace

// SDL's software renderer draws into memory of its own (a surface, the window's framebuffer)
// that nothing touches between frames; other renderers' back buffers are gone once presented.
SdlRenderer::SdlRenderer(SDL_Renderer* sdl) : m_sdl(sdl), m_alive(std::make_shared<int>(0)) {
    SDL_RendererInfo info;
    m_keepsPixels = SDL_GetRendererInfo(m_sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() = default;

Uint32 SdlRenderer::alphaFormatLike(Uint32 target) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!SDL_PixelFormatEnumToMasks(target, &bpp, &r, &g, &b, &a) || bpp != 32 || r == 0) return 0;
    return SDL_MasksToPixelFormatEnum(32, r, g, b, ~(r | g | b));
}

void SdlRenderer::setTargetFormat(Uint32 format) {
    m_targetFormat = m_alphaFormat = 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_sdl, &info) != 0) return;
    const Uint32 alpha = alphaFormatLike(format);
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == format) m_targetFormat = format;
        if (alpha != SDL_PIXELFORMAT_UNKNOWN && info.texture_formats[i] == alpha) m_alphaFormat = alpha;
    }
}

// The texture goes up from the decoder's own pixels; once SDL holds it, the pixels in memory
// are let go (a texture loaded from a file can read them again when asked). An opaque
// picture is converted to the target's format on the way, so drawing it is a plain copy;
// SDL would otherwise convert it on every draw. A picture with alpha gets the target's order
// of colours: SDL blends such a pair on its fast path, others at up to twice the cost.
SDL_Texture* SdlRenderer::uploaded(const Texture2D* texture) {
    auto* slot = dynamic_cast<UploadedTexture*>(texture->getBackendSlot());
    if (slot && slot->owner == m_sdl && !slot->rendererAlive.expired()) return slot->texture;
    SDL_Surface* pixels = texture->getSurface();
    SDL_Texture* t = pixels ? upload(pixels, texture->hasAlpha()) : nullptr;
    if (!t) {
        warn("Renderer: cannot upload '%s': %s", texture->getPath().c_str(), SDL_GetError());
        return nullptr;
    }
    auto fresh = std::make_unique<UploadedTexture>();
    fresh->owner = m_sdl;
    fresh->texture = t;
    fresh->oneColour = isOneOpaqueColour(pixels, fresh->colour);
    fresh->rendererAlive = m_alive;
    texture->setBackendSlot(std::move(fresh));
    texture->releasePixels();
    return t;
}

SDL_Texture* SdlRenderer::upload(SDL_Surface* pixels, bool hasAlpha) {
    SDL_Texture* t = nullptr;
    const Uint32 own = pixels->format->format;
    if (m_targetFormat && !hasAlpha && own != m_targetFormat) t = convertedUpload(pixels, m_targetFormat);
    // A colour key or a palette would be lost on the way; only plain alpha is converted.
    const bool plainAlpha = SDL_ISPIXELFORMAT_ALPHA(own) && !SDL_ISPIXELFORMAT_INDEXED(own) && !SDL_HasColorKey(pixels);
    if (m_alphaFormat && hasAlpha && plainAlpha && own != m_alphaFormat) t = convertedUpload(pixels, m_alphaFormat);
    if (!t) t = SDL_CreateTextureFromSurface(m_sdl, pixels);
    if (t) SDL_SetTextureScaleMode(t, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return t;
}

// The software renderer's streaming texture is its very pixels: converting straight into it
// makes no copy on the way. Other renderers keep a streaming texture's pixels twice, so
// they get a converted surface.
SDL_Texture* SdlRenderer::convertedUpload(SDL_Surface* pixels, Uint32 format) {
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(m_sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (software) {
        SDL_Texture* t = SDL_CreateTexture(m_sdl, format, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
        void* into = nullptr;
        int pitch = 0;
        if (t && SDL_LockTexture(t, nullptr, &into, &pitch) == 0) {
            const bool ok = SDL_ConvertPixels(pixels->w, pixels->h, pixels->format->format, pixels->pixels,
                                              pixels->pitch, format, into, pitch) == 0;
            SDL_UnlockTexture(t);
            if (ok) return t;
        }
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, format, 0);
    if (!converted) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_sdl, converted);
    SDL_FreeSurface(converted);
    return t;
}

// SDL's software renderer draws a picture flipped upside down through temporary surfaces, at
// many times the cost of a copy; a copy of the picture stored upside down draws the same
// rows as a plain rectangle.
SDL_Texture* SdlRenderer::uploadedUpsideDown(const Texture2D* texture) {
    if (!uploaded(texture)) return nullptr;
    auto* slot = static_cast<UploadedTexture*>(texture->getBackendSlot());
    if (slot->upsideDown) return slot->upsideDown;
    SDL_Surface* pixels = texture->getSurface();
    SDL_Surface* flipped = pixels ? SDL_CreateRGBSurfaceWithFormat(0, pixels->w, pixels->h,
                                                                   pixels->format->BitsPerPixel, pixels->format->format)
                                  : nullptr;
    if (flipped) {
        if (pixels->format->palette) SDL_SetSurfacePalette(flipped, pixels->format->palette);
        Uint32 key = 0;
        if (SDL_GetColorKey(pixels, &key) == 0) SDL_SetColorKey(flipped, SDL_TRUE, key);
        const size_t row = size_t(pixels->w) * pixels->format->BytesPerPixel;
        for (int y = 0; y < pixels->h; ++y)
            std::memcpy(static_cast<uint8_t*>(flipped->pixels) + size_t(y) * flipped->pitch,
                        static_cast<const uint8_t*>(pixels->pixels) + size_t(pixels->h - 1 - y) * pixels->pitch, row);
        slot->upsideDown = upload(flipped, texture->hasAlpha());
        SDL_FreeSurface(flipped);
    }
    texture->releasePixels();
    return slot->upsideDown;
}

// The picture turned clockwise by each of kTurnSteps steps, frame after frame in rows of
// kTurnedColumns; each frame is `frameSize` texels square, the turned picture centred in it.
// `content`: the part of every frame where some frame shows a pixel, all that is worth
// copying. Null for a picture too large to be worth it.
SDL_Texture* SdlRenderer::uploadedTurned(const Texture2D* texture, int& frameSize, SDL_Rect& content) {
    if (!uploaded(texture)) return nullptr;
    auto* slot = static_cast<UploadedTexture*>(texture->getBackendSlot());
    frameSize = slot->turnedFrame;
    content = slot->turnedContent;
    if (slot->turnedFrame != 0) return slot->turned;
    slot->turnedFrame = -1;
    const int side = std::max(texture->getPixelsWide(), texture->getPixelsHigh());
    if (side > kMostTurnedSide) return nullptr;
    SDL_Surface* pixels = texture->getSurface();
    SDL_Surface* rgba = pixels ? SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // Wide enough for the square's diagonal, the margin even so the centre stays on a texel.
    const int frame = side + 2 * int(std::ceil(float(side) * 0.2072f));
    const int rows = (kTurnSteps + kTurnedColumns - 1) / kTurnedColumns;
    SDL_Surface* sheet =
        rgba ? SDL_CreateRGBSurfaceWithFormat(0, frame * kTurnedColumns, frame * rows, 32, SDL_PIXELFORMAT_RGBA32)
             : nullptr;
    if (sheet) {
        for (int k = 0; k < kTurnSteps; ++k) {
            uint8_t* at = static_cast<uint8_t*>(sheet->pixels) + size_t(k / kTurnedColumns * frame) * sheet->pitch +
                          size_t(k % kTurnedColumns * frame) * 4;
            drawTurnedFrame(rgba, side, kTwoPi * float(k) / kTurnSteps, frame, at, sheet->pitch);
        }
        slot->turnedContent = shownPart(sheet, frame);
        slot->turned = upload(sheet, true);
        if (slot->turned) slot->turnedFrame = frame;
        SDL_FreeSurface(sheet);
    }
    if (rgba) SDL_FreeSurface(rgba);
    texture->releasePixels();
    frameSize = slot->turnedFrame;
    content = slot->turnedContent;
    return slot->turned;
}

// ---------------------------------------------------------------------------------------
// recording

void SdlRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount, BlendMode blend) {
    record(texture, vertices, vertexCount, indices, indexCount, blend, false);
}

void SdlRenderer::drawSquares(const Texture2D* texture, const Vertex* corners, int squareCount, BlendMode blend) {
    if (squareCount <= 0) return;
    m_squareIndices.clear();
    for (int s = 0; s < squareCount; ++s)
        for (int k : {0, 1, 2, 0, 2, 3}) m_squareIndices.push_back(s * 4 + k);
    record(texture, corners, squareCount * 4, m_squareIndices.data(), int(m_squareIndices.size()), blend, true);
}

// Recorded in output pixels, y down: what is compared and culled is where pixels land.
void SdlRenderer::record(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount, BlendMode blend, bool squares) {
    if (texture && (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0)) return;
    if (vertexCount <= 0) return;
    m_placed.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        m_placed[size_t(i)] = Vertex{Vec2(m_box.offsetX + v.position.x * m_box.scale,
                                          m_box.offsetY + (m_designHeight - v.position.y) * m_box.scale),
                                     v.color, v.texCoord};
    }
    m_frame.add(texture, m_placed.data(), vertexCount, indices, indexCount, blend, squares);
}

void SdlRenderer::pushClip(const Rect& designRect) {
    const float left = m_box.offsetX + designRect.getMinX() * m_box.scale;
    const float top = m_box.offsetY + (m_designHeight - designRect.getMaxY()) * m_box.scale;
    m_frame.pushClip(Rect(left, top, designRect.size.width * m_box.scale, designRect.size.height * m_box.scale));
    m_designClips.push_back(designRect);
}

void SdlRenderer::popClip() { m_frame.popClip(); }

void SdlRenderer::beginFrame() {
    m_frame.clear();
    m_designClips.clear();
}

// SDL's software renderer draws a one-colour quad that is an upright screen rectangle, its
// picture upright, as a copy to the rectangle from its top-left corner, each of x, y, width
// and height truncated to whole pixels. Such a quad moved by less than a pixel draws the same
// pixels; placed on those whole pixels it also compares the same, so a cloud drifting a
// fraction of a pixel a frame costs nothing until it lands on another pixel.
void SdlRenderer::snapCopies(DrawList& list) {
    for (int i = 0; i < int(list.commands().size()); ++i) {
        const DrawCommand& c = list.commands()[size_t(i)];
        if (!c.texture || c.vertexCount != 4 || c.indexCount != 6) continue;
        static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
        if (!std::equal(kQuad, kQuad + 6, &list.indices()[size_t(c.firstIndex)])) continue;
        Vertex* q = list.verticesOf(i);
        const bool rectangle = q[0].position.y == q[1].position.y && q[1].position.x == q[2].position.x &&
                               q[2].position.y == q[3].position.y && q[3].position.x == q[0].position.x &&
                               q[0].position.x < q[2].position.x && q[0].position.y < q[2].position.y;
        const bool upright = q[0].texCoord.y == q[1].texCoord.y && q[1].texCoord.x == q[2].texCoord.x &&
                             q[2].texCoord.y == q[3].texCoord.y && q[3].texCoord.x == q[0].texCoord.x &&
                             q[0].texCoord.x < q[2].texCoord.x && q[0].texCoord.y < q[2].texCoord.y;
        const bool oneColour = std::memcmp(&q[0].color, &q[1].color, sizeof q[0].color) == 0 &&
                               std::memcmp(&q[0].color, &q[2].color, sizeof q[0].color) == 0 &&
                               std::memcmp(&q[0].color, &q[3].color, sizeof q[0].color) == 0;
        if (!rectangle || !upright || !oneColour) continue;
        // Truncating is defined only within int's range; a corner far off screen (or NaN,
        // from content) is left as it is.
        constexpr float kFar = 1 << 24;
        const auto near = [](float v) { return std::fabs(v) < kFar; };
        if (!near(q[0].position.x) || !near(q[0].position.y) || !near(q[2].position.x) || !near(q[2].position.y))
            continue;
        const float x = float(int(q[0].position.x)), y = float(int(q[0].position.y));
        const float w = float(int(q[2].position.x - q[0].position.x)),
                    h = float(int(q[2].position.y - q[0].position.y));
        if (w < 1 || h < 1) continue;
        q[0].position = q[3].position = Vec2(x, y);
        q[1].position = q[2].position = Vec2(x + w, y + h);
        q[3].position.y = y + h;
        q[1].position.y = y;
    }
}

bool SdlRenderer::finishFrame(bool optimised) {
    m_optimised = optimised;
    if (optimised && m_keepsPixels) snapCopies(m_frame);
    m_covered = optimised && m_frame.copyVisibleInto(m_visible, PixelBox{0, 0, m_outputW, m_outputH});
    const DrawList& shown = optimised ? m_visible : m_frame;
    // What shows is compared, not what was asked: motion under an opaque cover changes nothing.
    return !(m_hasLast && m_lastOptimised == optimised && shown.sameAs(m_last));
}

// ---------------------------------------------------------------------------------------
// drawing

// Only what changed is drawn again when the target still shows the last frame: an animation
// in a corner costs its corner, not the screen.
bool SdlRenderer::drawFrame(bool whole) {
    DrawList& shown = m_optimised ? m_visible : m_frame;
    const PixelBox screen{0, 0, m_outputW, m_outputH};
    const bool partial = !whole && m_keepsPixels && m_optimised && m_hasLast && m_lastOptimised;
    m_drawnAreas = partial ? changedAreas(m_last, shown, screen) : std::vector<PixelBox>{screen};
    for (const PixelBox& area : m_drawnAreas) drawArea(shown, area);
    SDL_RenderSetClipRect(m_sdl, nullptr);
    std::swap(m_last, shown);
    m_hasLast = true;
    m_lastOptimised = m_optimised;
    return !m_drawnAreas.empty();
}

void SdlRenderer::drawArea(const DrawList& list, const PixelBox& area) {
    m_partial = !area.contains(PixelBox{0, 0, m_outputW, m_outputH});
    m_area = sdlRect(area);
    m_drawnPixels += uint64_t(area.area());
    SDL_RenderSetClipRect(m_sdl, m_partial ? &m_area : nullptr);
    if (!m_covered) {
        SDL_SetRenderDrawColor(m_sdl, 0, 0, 0, 255);
        if (m_partial) {
            SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(m_sdl, &m_area);
        } else {
            SDL_RenderClear(m_sdl);
        }
    }
    submit(list, m_optimised, area);
}

void SdlRenderer::submit(const DrawList& list, bool optimised, const PixelBox& area) {
    // Each clip as pushed, in whole output pixels, cut by the clip it was pushed inside.
    m_sdlClips.clear();
    for (size_t i = 0; i < list.clips().size(); ++i) {
        const ClipState& state = list.clips()[i];
        const Rect& d = m_designClips[i];
        const float left = m_box.offsetX + d.getMinX() * m_box.scale;
        const float top = m_box.offsetY + (m_designHeight - d.getMaxY()) * m_box.scale;
        const int x = int(std::floor(left)), y = int(std::floor(top));
        SDL_Rect r{x, y, int(std::ceil(left + d.size.width * m_box.scale)) - x,
                   int(std::ceil(top + d.size.height * m_box.scale)) - y};
        if (state.parent >= 0) {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&r, &m_sdlClips[size_t(state.parent)], &both)) both = SDL_Rect{0, 0, 0, 0};
            r = both;
        }
        m_sdlClips.push_back(r);
    }
    m_appliedClip = kNoClipApplied;
    const PixelBox screen{0, 0, m_outputW, m_outputH};
    for (int i = 0; i < int(list.commands().size()); ++i) {
        if (m_partial && !list.touchedBox(i, screen).overlaps(area)) continue;
        applyClip(list.commands()[size_t(i)].clip);
        drawCommand(list, i, optimised);
    }
}

// The draw's own clip, within the changed area being drawn.
void SdlRenderer::applyClip(int clip) {
    if (clip == m_appliedClip) return;
    m_appliedClip = clip;
    if (clip < 0) {
        SDL_RenderSetClipRect(m_sdl, m_partial ? &m_area : nullptr);
        return;
    }
    SDL_Rect r = m_sdlClips[size_t(clip)];
    SDL_Rect inArea{};
    if (m_partial) r = SDL_IntersectRect(&r, &m_area, &inArea) ? inArea : SDL_Rect{0, 0, 0, 0};
    SDL_RenderSetClipRect(m_sdl, r.w > 0 && r.h > 0 ? &r : &kNothing);
}

void SdlRenderer::drawCommand(const DrawList& list, int index, bool optimised) {
    const DrawCommand& c = list.commands()[size_t(index)];
    SDL_BlendMode mode = c.blend == BlendMode::ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Opaque over anything: copying is what blending would give, only faster.
    if (optimised && c.opaque) mode = SDL_BLENDMODE_NONE;
    SDL_Texture* sdlTexture = nullptr;
    if (c.texture) {
        sdlTexture = uploaded(c.texture);
        if (!sdlTexture) return;
        SDL_SetTextureBlendMode(sdlTexture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(m_sdl, mode);
    }
    const Vertex* vertices = &list.vertices()[size_t(c.firstVertex)];
    const int* indices = &list.indices()[size_t(c.firstIndex)];
    m_scratch.resize(size_t(c.vertexCount));
    for (int i = 0; i < c.vertexCount; ++i) {
        const Vertex& v = vertices[i];
        m_scratch[size_t(i)] = SDL_Vertex{
            {v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.texCoord.x, v.texCoord.y}};
    }
    if (sdlTexture && c.squares && c.vertexCount % 4 == 0) {
        drawSquareCopies(c.texture, sdlTexture, mode);
        return;
    }
    if (sdlTexture && c.vertexCount == 4 && c.indexCount == 6 && isScreenRectangle(m_scratch.data()) &&
        isTransposed(m_scratch.data())) {
        // SDL's software renderer copies a quad that is a screen rectangle as a plain
        // rectangle and so loses a texture stored turned by 90 degrees; four triangles about
        // the centre are drawn as triangles. Only such a quad: SDL takes two of the four for
        // a rectangle when the quad is turned by an eighth.
        const SDL_Vertex* q = m_scratch.data();
        SDL_Vertex centre = q[0];
        centre.position = {(q[0].position.x + q[2].position.x) / 2, (q[0].position.y + q[2].position.y) / 2};
        centre.tex_coord = {(q[0].tex_coord.x + q[2].tex_coord.x) / 2, (q[0].tex_coord.y + q[2].tex_coord.y) / 2};
        m_scratch.push_back(centre);
        const int fan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        submitScratch(sdlTexture, 5, fan, 12);
        return;
    }
    if (optimised && sdlTexture && c.vertexCount == 4 && c.indexCount == 6 && drawUpsideDown(c.texture, mode)) return;
    if (optimised && mode == SDL_BLENDMODE_NONE && fillWholeRectangle(list, index)) return;
    submitScratch(sdlTexture, c.vertexCount, indices, c.indexCount);
}

// SDL's software renderer rasterises a quad without a texture as two triangles, at ten times
// the cost of filling the rectangle, and stretches a picture through a scaled copy. An opaque
// one of one colour on whole pixels, or a picture of one opaque colour drawn unmodulated,
// covers the very same pixels filled: the timer's band, the pause's dim.
bool SdlRenderer::fillWholeRectangle(const DrawList& list, int index) {
    PixelBox box;
    if (!list.isWholeRectangle(index, box)) return false;
    const SDL_Vertex& corner = m_scratch[0];
    SDL_Color fill = corner.color;
    if (const Texture2D* texture = list.commands()[size_t(index)].texture) {
        const auto* slot = dynamic_cast<const UploadedTexture*>(texture->getBackendSlot());
        const SDL_Color white{255, 255, 255, 255};
        if (!slot || !slot->oneColour || std::memcmp(&corner.color, &white, sizeof white) != 0) return false;
        fill = slot->colour;
    }
    const SDL_Rect r = sdlRect(box);
    SDL_SetRenderDrawBlendMode(m_sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_sdl, fill.r, fill.g, fill.b, fill.a);
    if (SDL_RenderFillRect(m_sdl, &r) != 0) warn("Renderer: drawing failed: %s", SDL_GetError());
    return true;
}

// A rectangle whose picture runs bottom to top (flipped in v only), drawn from the upside-down
// copy. The source rows are the ones SDL picks for the flipped draw, mirrored: SDL truncates
// u * width and v * height of the first corner and the span to the opposite one.
bool SdlRenderer::drawUpsideDown(const Texture2D* texture, SDL_BlendMode mode) {
    SDL_Vertex* q = m_scratch.data();
    const bool rectangle = q[0].position.y == q[1].position.y && q[1].position.x == q[2].position.x &&
                           q[2].position.y == q[3].position.y && q[3].position.x == q[0].position.x &&
                           q[0].position.x < q[1].position.x && q[0].position.y < q[3].position.y;
    if (!rectangle || !(q[0].tex_coord.y > q[3].tex_coord.y) || !(q[0].tex_coord.x < q[1].tex_coord.x)) return false;
    if (q[0].tex_coord.y != q[1].tex_coord.y || q[2].tex_coord.y != q[3].tex_coord.y) return false;
    const float h = float(texture->getPixelsHigh());
    const int top = int(q[0].tex_coord.y * h);
    const int span = -int(q[2].tex_coord.y * h - float(top));
    if (span <= 0) return false;
    SDL_Texture* flipped = uploadedUpsideDown(texture);
    if (!flipped) return false;
    SDL_SetTextureBlendMode(flipped, mode);
    const float first = texCoordOf(h - float(top), int(h)), last = texCoordOf(h - float(top) + float(span), int(h));
    q[0].tex_coord.y = q[1].tex_coord.y = first;
    q[2].tex_coord.y = q[3].tex_coord.y = last;
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    submitScratch(flipped, 4, quad, 6);
    return true;
}

// SDL's software renderer copies a quad as a rectangle only when its first corner is the
// top-left one, and rasterises every other quad, turned or not, as two triangles at several
// times the cost. A particle system's squares are copied instead: upright ones from the
// picture, turned ones from the picture turned beforehand to the nearest step. What cannot be
// copied (a mirrored or squashed square) is drawn as triangles, in order.
void SdlRenderer::drawSquareCopies(const Texture2D* texture, SDL_Texture* picture, SDL_BlendMode mode) {
    const int squares = int(m_scratch.size()) / 4;
    m_squareIndices.clear();
    const auto drawTriangles = [&] {
        if (m_squareIndices.empty()) return;
        SDL_SetTextureColorMod(picture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture, 255);
        submitScratch(picture, int(m_scratch.size()), m_squareIndices.data(), int(m_squareIndices.size()));
        m_squareIndices.clear();
    };
    for (int i = 0; i < squares; ++i) {
        const SDL_Vertex* q = &m_scratch[size_t(i) * 4];
        SDL_Texture* from = nullptr;
        SDL_Rect src{};
        SDL_FRect dst{};
        if (!squareCopy(texture, picture, q, from, src, dst)) {
            for (int k : {0, 1, 2, 0, 2, 3}) m_squareIndices.push_back(i * 4 + k);
            continue;
        }
        if (q[0].color.a == 0) continue;  // blended or added at alpha 0, it changes no pixel
        drawTriangles();
        SDL_SetTextureBlendMode(from, mode);
        SDL_SetTextureColorMod(from, q[0].color.r, q[0].color.g, q[0].color.b);
        SDL_SetTextureAlphaMod(from, q[0].color.a);
        if (SDL_RenderCopyF(m_sdl, from, &src, &dst) != 0) warn("Renderer: drawing failed: %s", SDL_GetError());
    }
    drawTriangles();
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    SDL_SetTextureAlphaMod(picture, 255);
}

// Where square `q` (corners in output pixels) is copied from and to. An upright one gives
// the rectangle SDL's own copy of such a quad takes: the texel corners truncated.
bool SdlRenderer::squareCopy(const Texture2D* texture, SDL_Texture* picture, const SDL_Vertex* q, SDL_Texture*& from,
                             SDL_Rect& src, SDL_FRect& dst) {
    for (int k = 1; k < 4; ++k)
        if (std::memcmp(&q[k].color, &q[0].color, sizeof q[0].color) != 0) return false;
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    const bool upright = q[0].position.y == q[1].position.y && q[1].position.x == q[2].position.x &&
                         q[2].position.y == q[3].position.y && q[3].position.x == q[0].position.x &&
                         q[0].position.x < q[1].position.x && q[0].position.y < q[3].position.y &&
                         q[0].tex_coord.y == q[1].tex_coord.y && q[1].tex_coord.x == q[2].tex_coord.x &&
                         q[2].tex_coord.y == q[3].tex_coord.y && q[3].tex_coord.x == q[0].tex_coord.x &&
                         q[0].tex_coord.x < q[1].tex_coord.x && q[0].tex_coord.y < q[3].tex_coord.y;
    if (upright) {
        src.x = int(q[0].tex_coord.x * float(w));
        src.y = int(q[0].tex_coord.y * float(h));
        src.w = int(q[2].tex_coord.x * float(w) - float(src.x));
        src.h = int(q[2].tex_coord.y * float(h) - float(src.y));
        dst = SDL_FRect{q[0].position.x, q[0].position.y, q[2].position.x - q[0].position.x,
                        q[2].position.y - q[0].position.y};
        from = picture;
        return src.w > 0 && src.h > 0;
    }
    const bool whole = q[0].tex_coord.x == 0 && q[0].tex_coord.y == 0 && q[1].tex_coord.x == 1 &&
                       q[1].tex_coord.y == 0 && q[2].tex_coord.x == 1 && q[2].tex_coord.y == 1 &&
                       q[3].tex_coord.x == 0 && q[3].tex_coord.y == 1;
    // Turned: the left edge is the top edge turned a quarter (clockwise, y down), as long.
    const float ex = q[1].position.x - q[0].position.x, ey = q[1].position.y - q[0].position.y;
    const float lx = q[3].position.x - q[0].position.x, ly = q[3].position.y - q[0].position.y;
    const float side = std::sqrt(ex * ex + ey * ey);
    const float tolerance = 1e-3f * std::max(side, 1.0f);
    if (!whole || !(side > 0) || std::fabs(lx + ey) > tolerance || std::fabs(ly - ex) > tolerance) return false;
    const float cx = (q[0].position.x + q[2].position.x) / 2, cy = (q[0].position.y + q[2].position.y) / 2;
    int step = int(std::lround(std::atan2(ey, ex) / kTwoPi * float(kTurnSteps)));
    step = ((step % kTurnSteps) + kTurnSteps) % kTurnSteps;
    if (step == 0) {
        src = SDL_Rect{0, 0, w, h};
        dst = SDL_FRect{cx - side / 2, cy - side / 2, side, side};
        from = picture;
        return true;
    }
    int frame = 0;
    SDL_Rect shown{};
    from = uploadedTurned(texture, frame, shown);
    if (!from || frame <= 0) return false;
    src = SDL_Rect{step % kTurnedColumns * frame + shown.x, step / kTurnedColumns * frame + shown.y, shown.w, shown.h};
    const float texel = side / float(std::max(w, h));
    dst = SDL_FRect{cx + (float(shown.x) - float(frame) / 2) * texel, cy + (float(shown.y) - float(frame) / 2) * texel,
                    float(shown.w) * texel, float(shown.h) * texel};
    return true;
}

void SdlRenderer::submitScratch(SDL_Texture* texture, int vertexCount, const int* indices, int indexCount) {
    if (SDL_RenderGeometry(m_sdl, texture, m_scratch.data(), vertexCount, indices, indexCount) != 0)
        warn("Renderer: drawing failed: %s", SDL_GetError());
}

// Corners 0 to 3 the corners of an upright rectangle, going round it.
bool SdlRenderer::isScreenRectangle(const SDL_Vertex* q) {
    const bool rowFirst = q[0].position.y == q[1].position.y && q[1].position.x == q[2].position.x &&
                          q[2].position.y == q[3].position.y && q[3].position.x == q[0].position.x;
    const bool columnFirst = q[0].position.x == q[1].position.x && q[1].position.y == q[2].position.y &&
                             q[2].position.x == q[3].position.x && q[3].position.y == q[0].position.y;
    return rowFirst || columnFirst;
}

// True when the texture's u runs along the screen's y for a quad given corner by corner
// (a picture turned a quarter, by the node or by its sheet).
bool SdlRenderer::isTransposed(const SDL_Vertex* q) {
    const float dx = q[1].position.x - q[0].position.x, dy = q[1].position.y - q[0].position.y;
    const float du = q[1].tex_coord.x - q[0].tex_coord.x, dv = q[1].tex_coord.y - q[0].tex_coord.y;
    const bool edgeAlongX = std::fabs(dx) > std::fabs(dy);
    const bool texAlongU = std::fabs(du) > std::fabs(dv);
    return edgeAlongX != texAlongU;
}

}  // namespace eng
