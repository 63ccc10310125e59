// SPDX-License-Identifier: MIT
// What a node needs from the drawing back end: textured, tinted triangles in design space
// (y up). The SDL back end in engine/platform/ implements it; tests may record calls.
#pragma once

#include "engine/base/Types.h"

namespace eng {

class Texture2D;

enum class BlendMode { NORMAL, ADDITIVE };

struct Vertex {
    Vec2 position;  // design space, y up
    Color4B color;  // multiplies the texel (non-premultiplied)
    Vec2 texCoord;  // 0..1, v down
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // texture null: solid colour. Indices index into vertices; three per triangle.
    virtual void drawTriangles(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, BlendMode blend) = 0;
    // Squares each showing the whole texture, each turned about its centre by any angle and of
    // one colour: a particle system's sprites. Four corners a square, in drawTexturedQuad's
    // order (top-left, top-right, bottom-right, bottom-left of the upright picture). A back end
    // may draw a turned square from the picture turned beforehand, to the nearest of its steps;
    // by default each square is two triangles.
    virtual void drawSquares(const Texture2D* texture, const Vertex* corners, int squareCount, BlendMode blend);
    // Restricts drawing to a rectangle in design space until the matching pop.
    virtual void pushClip(const Rect& designRect) = 0;
    virtual void popClip() = 0;
    // Gets a texture ready to draw now (a back end may upload it), so that its first frame
    // does not pay for it. Optional.
    virtual void preload(const Texture2D*) {}
};

// Draws a transformed quad of a texture sub-rectangle (pixels, y down) sized w x h points.
void drawTexturedQuad(Renderer* renderer, const Texture2D* texture, const Rect& textureRect, bool rotated,
                      const AffineTransform& toWorld, const Rect& quadInNode, bool flipX, bool flipY,
                      const Color4B& color, BlendMode blend);

// Fills the node-space rectangle (0, 0)-(size) with one colour.
void drawSolidQuad(Renderer* renderer, const AffineTransform& toWorld, const Size& size, const Color4B& color);

}  // namespace eng
