// SPDX-License-Identifier: MIT
// The drawing back end on SDL's renderer: design-space triangles (y up) are recorded for the
// frame in output pixels (y down), placed by the view's letterbox, then become
// SDL_RenderGeometry calls.
#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/nodes/DrawList.h"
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
    void drawSquares(const Texture2D* texture, const Vertex* corners, int squareCount, BlendMode blend) override;
    void pushClip(const Rect& designRect) override;
    void popClip() override;

    // The design height (for turning y up into y down), where the design area lies in the
    // output, and the output's size (what an opaque draw must cover to spare the clear).
    // Float scale and offsets: no rounding leaves a stray row of pixels.
    void setDesignPlacement(float designHeight, const Letterbox& box, int outputWidth, int outputHeight) {
        m_designHeight = designHeight;
        m_box = box;
        m_outputW = outputWidth;
        m_outputH = outputHeight;
    }
    // The pixel format of what it draws into: opaque textures are uploaded in it, and those
    // with alpha in alphaFormatLike(format).
    void setTargetFormat(Uint32 format);
    // The 32-bit format with alpha whose colours lie where `format`'s do (0 if none).
    static Uint32 alphaFormatLike(Uint32 format);
    // Linear filtering of textures uploaded from now on (else nearest).
    void setSmoothScaling(bool on) { m_smooth = on; }

    // Starts recording a frame (no clip).
    void beginFrame();
    // Ends the recording and works out what the frame shows. Optimised, that leaves out what
    // opaque draws hide; otherwise it is every draw, blended, as a reference for the pixels
    // the optimised path must give. False when the frame shows what the last one drawn did.
    bool finishFrame(bool optimised);
    // Draws what the finished frame shows, clearing first unless opaque draws cover the
    // whole output (bars included): all of it when `whole`, else, on a target that keeps its
    // pixels from frame to frame, only where it differs from the last frame drawn. False when
    // that left every pixel as it was.
    bool drawFrame(bool whole);
    // Whether what it draws into keeps its pixels from one frame to the next.
    bool keepsPixels() const { return m_keepsPixels; }
    // Pixels drawn so far, each changed area counted once (clears included).
    uint64_t drawnPixels() const { return m_drawnPixels; }
    // The areas of output the last frame drew (the whole output when drawn in full).
    const std::vector<PixelBox>& drawnAreas() const { return m_drawnAreas; }
    // Uploads a texture now rather than at its first draw.
    void preload(const Texture2D* texture) override { uploaded(texture); }

    // Turned squares are drawn from the picture turned beforehand by each of this many steps
    // of a whole turn, to the nearest.
    static constexpr int kTurnSteps = 128;

private:
    void record(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                BlendMode blend, bool squares);
    SDL_Texture* uploaded(const Texture2D* texture);
    SDL_Texture* uploadedTurned(const Texture2D* texture, int& frameSize, SDL_Rect& content);
    void drawSquareCopies(const Texture2D* texture, SDL_Texture* picture, SDL_BlendMode mode);
    bool squareCopy(const Texture2D* texture, SDL_Texture* picture, const SDL_Vertex* q, SDL_Texture*& from,
                    SDL_Rect& src, SDL_FRect& dst);
    SDL_Texture* convertedUpload(SDL_Surface* pixels, Uint32 format);
    SDL_Texture* upload(SDL_Surface* pixels, bool hasAlpha);
    SDL_Texture* uploadedUpsideDown(const Texture2D* texture);
    bool fillWholeRectangle(const DrawList& list, int index);
    bool drawUpsideDown(const Texture2D* texture, SDL_BlendMode mode);
    void drawArea(const DrawList& list, const PixelBox& area);
    void submit(const DrawList& list, bool optimised, const PixelBox& area);
    void applyClip(int clip);
    void drawCommand(const DrawList& list, int index, bool optimised);
    static void snapCopies(DrawList& list);
    void submitScratch(SDL_Texture* texture, int vertexCount, const int* indices, int indexCount);
    static bool isTransposed(const SDL_Vertex* quad);
    static bool isScreenRectangle(const SDL_Vertex* quad);

    SDL_Renderer* m_sdl;           // not owned
    std::shared_ptr<int> m_alive;  // uploaded copies check it before they destroy themselves
    float m_designHeight = 0;
    Letterbox m_box;
    int m_outputW = 0, m_outputH = 0;
    bool m_smooth = false;
    Uint32 m_targetFormat = 0;            // 0: SDL's choice for every texture
    Uint32 m_alphaFormat = 0;             // pictures with alpha, the target's colours in order
    DrawList m_frame, m_visible, m_last;  // recorded, what of it shows, what the last frame drew
    bool m_optimised = true, m_covered = false;
    bool m_hasLast = false, m_lastOptimised = true;
    bool m_keepsPixels = false;  // the target still holds the last frame when the next is drawn
    bool m_partial = false;      // drawing one changed area, clipped to m_area
    SDL_Rect m_area{};
    uint64_t m_drawnPixels = 0;
    std::vector<PixelBox> m_drawnAreas;
    std::vector<Rect> m_designClips;   // the frame's clips as pushed, by the list's clip index
    std::vector<SDL_Rect> m_sdlClips;  // the same as SDL rectangles
    int m_appliedClip = -1;
    std::vector<SDL_Vertex> m_scratch;
    std::vector<int> m_squareIndices;
    std::vector<Vertex> m_placed;
};

}  // namespace eng
