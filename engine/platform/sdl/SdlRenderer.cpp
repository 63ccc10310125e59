#include "engine/platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

namespace {
// The uploaded copy of a texture for one renderer, kept in the texture's back-end slot.
struct UploadedTexture : Texture2D::BackendSlot {
    SDL_Renderer* owner = nullptr;
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> rendererAlive;  // SDL frees a renderer's textures with the renderer
    ~UploadedTexture() override {
        if (texture && !rendererAlive.expired()) SDL_DestroyTexture(texture);
    }
};
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* sdl) : m_sdl(sdl), m_alive(std::make_shared<int>(0)) {}

SdlRenderer::~SdlRenderer() = default;

SDL_Texture* SdlRenderer::uploaded(const Texture2D* texture) {
    auto* slot = dynamic_cast<UploadedTexture*>(texture->getBackendSlot());
    if (slot && slot->owner == m_sdl && !slot->rendererAlive.expired()) return slot->texture;
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_sdl, texture->getSurface());
    if (!t) {
        log("Renderer: cannot upload '%s': %s", texture->getPath().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(t, m_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    auto fresh = std::make_unique<UploadedTexture>();
    fresh->owner = m_sdl;
    fresh->texture = t;
    fresh->rendererAlive = m_alive;
    texture->setBackendSlot(std::move(fresh));
    return t;
}

void SdlRenderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    const SDL_BlendMode mode = blend == BlendMode::ADDITIVE ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        if (!texture->getSurface()) return;
        sdlTexture = uploaded(texture);
        if (!sdlTexture) return;
        SDL_SetTextureBlendMode(sdlTexture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(m_sdl, mode);
    }
    m_scratch.resize(size_t(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        m_scratch[size_t(i)] = SDL_Vertex{
            {m_box.offsetX + v.position.x * m_box.scale, m_box.offsetY + (m_designHeight - v.position.y) * m_box.scale},
            {v.color.r, v.color.g, v.color.b, v.color.a},
            {v.texCoord.x, v.texCoord.y}};
    }
    if (sdlTexture && vertexCount == 4 && indexCount == 6 && isTransposed(m_scratch.data())) {
        // SDL's software renderer copies a quad that is a screen rectangle as a plain
        // rectangle and so loses a texture stored turned by 90 degrees; four triangles about
        // the centre are drawn as triangles.
        const SDL_Vertex* q = m_scratch.data();
        SDL_Vertex centre = q[0];
        centre.position = {(q[0].position.x + q[2].position.x) / 2, (q[0].position.y + q[2].position.y) / 2};
        centre.tex_coord = {(q[0].tex_coord.x + q[2].tex_coord.x) / 2, (q[0].tex_coord.y + q[2].tex_coord.y) / 2};
        m_scratch.push_back(centre);
        const int fan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        submit(sdlTexture, 5, fan, 12);
        return;
    }
    submit(sdlTexture, vertexCount, indices, indexCount);
}

void SdlRenderer::submit(SDL_Texture* texture, int vertexCount, const int* indices, int indexCount) {
    if (SDL_RenderGeometry(m_sdl, texture, m_scratch.data(), vertexCount, indices, indexCount) != 0)
        log("Renderer: drawing failed: %s", SDL_GetError());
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

void SdlRenderer::pushClip(const Rect& designRect) {
    const float left = m_box.offsetX + designRect.getMinX() * m_box.scale;
    const float top = m_box.offsetY + (m_designHeight - designRect.getMaxY()) * m_box.scale;
    const int x = int(std::floor(left)), y = int(std::floor(top));
    SDL_Rect r{x, y, int(std::ceil(left + designRect.size.width * m_box.scale)) - x,
               int(std::ceil(top + designRect.size.height * m_box.scale)) - y};
    if (!m_clips.empty()) {
        SDL_Rect both{};
        if (!SDL_IntersectRect(&r, &m_clips.back(), &both)) both = SDL_Rect{0, 0, 0, 0};
        r = both;
    }
    m_clips.push_back(r);
    // An empty clip rectangle would mean "no clip" to SDL; a 0x0 one far away draws nothing.
    SDL_Rect use = r.w > 0 && r.h > 0 ? r : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(m_sdl, &use);
}

void SdlRenderer::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_sdl, nullptr);
        return;
    }
    SDL_Rect use = m_clips.back().w > 0 && m_clips.back().h > 0 ? m_clips.back() : SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(m_sdl, &use);
}

void SdlRenderer::resetClip() {
    m_clips.clear();
    SDL_RenderSetClipRect(m_sdl, nullptr);
}

}  // namespace eng
