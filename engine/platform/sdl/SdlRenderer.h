// The drawing back end on SDL's renderer: design-space triangles (y up) are recorded for the
// frame, then become SDL_RenderGeometry calls in the renderer's logical space (y down).
#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/nodes/DrawList.h"
#include "engine/nodes/Renderer.h"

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

    // The logical size, for turning y up into y down and for what covers the screen.
    void setDesignSize(int w, int h);
    // Linear filtering of textures uploaded from now on (else nearest).
    void setSmoothScaling(bool on) { m_smooth = on; }

    // Starts recording a frame (no clip).
    void beginFrame();
    // The frame recorded draws what the last frame drawn did.
    bool sameAsLastFrame() const;
    // Draws the frame recorded, clearing first unless opaque draws cover the design area and
    // `keepOutside` allows the pixels around it to stay. Optimised, it leaves out what opaque
    // draws hide and draws opaque textures without blending; otherwise it blends everything,
    // as a reference for the pixels the optimised path must give.
    void drawFrame(bool optimised, bool keepOutside);

private:
    SDL_Texture* uploaded(const Texture2D* texture);
    void submit(const DrawList& list, bool optimised);
    void applyClip(int clip);
    void drawCommand(const DrawList& list, const DrawCommand& c, bool optimised);
    void submitScratch(SDL_Texture* texture, int vertexCount, const int* indices, int indexCount);
    static bool isTransposed(const SDL_Vertex* quad);

    SDL_Renderer* m_sdl;           // not owned
    std::shared_ptr<int> m_alive;  // uploaded copies check it before they destroy themselves
    int m_designW = 0, m_designH = 0;
    bool m_smooth = false;
    DrawList m_frame, m_last, m_visible;  // recording, last drawn, and the part of it that shows
    bool m_hasLast = false;
    std::vector<SDL_Rect> m_sdlClips;  // the frame's clips as SDL rectangles
    int m_appliedClip = -1;
    std::vector<SDL_Vertex> m_scratch;
};

}  // namespace eng
