// SPDX-License-Identifier: MIT
#include "engine/nodes/Renderer.h"

#include <vector>

#include "engine/nodes/Texture2D.h"

namespace eng {

// Reduces quads to the four vertices and six indices that drawTriangles takes, so a back end needs
// only that one call to draw them. Corners run clockwise from the top-left for textured quads, and
// each quad is split along the diagonal from its first to its third corner. Positions go through
// the node's transform here, before the back end sees them, while drawSquares passes on corners
// that are already placed.
void Renderer::drawSquares(const Texture2D* texture, const Vertex* corners, int squareCount, BlendMode blend) {
    if (squareCount <= 0) return;
    std::vector<int> indices;
    indices.reserve(size_t(squareCount) * 6);
    // Each square owns four consecutive vertices: square 1 yields the indices 4, 5, 6, 4, 6, 7.
    for (int s = 0; s < squareCount; ++s)
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(s * 4 + k);
    drawTriangles(texture, corners, squareCount * 4, indices.data(), int(indices.size()), blend);
}

// Corners are (s, t) in the quad, s from the left and t from the top. A rotated region is
// stored turned 90 degrees clockwise: it is rect.h pixels wide and rect.w tall, and the
// picture's top-left corner sits at the region's top-right.
void drawTexturedQuad(Renderer* renderer, const Texture2D* texture, const Rect& textureRect, bool rotated,
                      const AffineTransform& toWorld, const Rect& quadInNode, bool flipX, bool flipY,
                      const Color4B& color, BlendMode blend) {
    if (!renderer || !texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const float texW = float(texture->getPixelsWide()), texH = float(texture->getPixelsHigh());
    const float x0 = quadInNode.getMinX(), x1 = quadInNode.getMaxX();
    const float y0 = quadInNode.getMinY(), y1 = quadInNode.getMaxY();
    struct Corner {
        Vec2 p;
        float s, t;
    };
    const Corner corners[4] = {{{x0, y1}, 0, 0}, {{x1, y1}, 1, 0}, {{x1, y0}, 1, 1}, {{x0, y0}, 0, 1}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // A flip swaps only the texel a corner reads; the corner itself stays put, so the quad
        // covers the same area.
        float s = flipX ? 1 - corners[i].s : corners[i].s;
        float t = flipY ? 1 - corners[i].t : corners[i].t;
        float px, py;
        if (rotated) {
            px = textureRect.origin.x + (1 - t) * textureRect.size.height;
            py = textureRect.origin.y + s * textureRect.size.width;
        } else {
            px = textureRect.origin.x + s * textureRect.size.width;
            py = textureRect.origin.y + t * textureRect.size.height;
        }
        v[i] = Vertex{toWorld.apply(corners[i].p), color, Vec2(px / texW, py / texH)};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer->drawTriangles(texture, v, 4, indices, 6, blend);
}

// With no texture the coordinates carry no meaning and are all zero; the colour alone fills the
// quad, blended normally so that its alpha counts.
void drawSolidQuad(Renderer* renderer, const AffineTransform& toWorld, const Size& size, const Color4B& color) {
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex{toWorld.apply(corners[i]), color, Vec2::ZERO};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer->drawTriangles(nullptr, v, 4, indices, 6, BlendMode::NORMAL);
}

}  // namespace eng
