// The drawing back end on SDL's renderer: design-space triangles (y up) become
// SDL_RenderGeometry calls in output pixels (y down), placed by the view's letterbox.
#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/nodes/Renderer.h"
#include "engine/platform/Letterbox.h"

namespace eng {

class SdlRenderer : public Renderer {
public:
    // `sdl` stays owned by the caller; destroy this object before it.
    explicit SdlRenderer(SDL_Renderer* sdl);
    ~SdlRenderer() override;

    void drawTriangles(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendMode blend) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;

    // The design height (for turning y up into y down) and where the design area lies in
    // the output. Float scale and offsets: no rounding leaves a stray row of pixels.
    void setDesignPlacement(float designHeight, const Letterbox& box) {
        m_designHeight = designHeight;
        m_box = box;
    }
    // Linear filtering of textures uploaded from now on (else nearest).
    void setSmoothScaling(bool on) { m_smooth = on; }
    void resetClip();

private:
    SDL_Texture* uploaded(const Texture2D* texture);
    void submit(SDL_Texture* texture, int vertexCount, const int* indices, int indexCount);
    static bool isTransposed(const SDL_Vertex* quad);

    SDL_Renderer* m_sdl;                 // not owned
    std::shared_ptr<int> m_alive;        // uploaded copies check it before they destroy themselves
    float m_designHeight = 0;
    Letterbox m_box;
    bool m_smooth = false;
    std::vector<SDL_Rect> m_clips;
    std::vector<SDL_Vertex> m_scratch;
};

}  // namespace eng
