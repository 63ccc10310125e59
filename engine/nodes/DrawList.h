// SPDX-License-Identifier: MIT
// One frame's draws, placed in output pixels (y down) and kept until the frame ends. The
// frame can then be compared with the last one drawn (an unchanged frame need not be drawn
// again), and a copy can leave out the pixels that a later opaque draw covers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/nodes/Renderer.h"

namespace eng {

// Whole pixels of the output (y down): [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    long area() const { return empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
};

struct DrawCommand {
    const Texture2D* texture = nullptr;  // null: solid colour. Observed: lives until the frame ends
    uint64_t textureId = 0;
    BlendMode blend = BlendMode::NORMAL;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;  // the indices count from firstVertex
    int clip = -1;                       // into clips(); -1: none
    bool opaque = false;                 // every pixel it touches ends up its own colour
    bool squares = false;                // Renderer::drawSquares: may be drawn to rounded turns
};

// A clip as pushed, and the clip it was pushed inside (-1: none).
struct ClipState {
    Rect rect;
    int parent = -1;
};

class DrawList {
public:
    void clear();
    void add(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
             BlendMode blend, bool squares = false);
    void pushClip(const Rect& rect);
    void popClip();

    // Same draws of the same textures at the same places under the same clips.
    bool sameAs(const DrawList& other) const;
    // Fills `out` with these draws less what later opaque rectangles hide: a hidden draw is
    // left out, and a picture drawn texel for texel that one of them hides in part becomes
    // the bands that still show. Returns whether opaque draws cover all of `screen`.
    bool copyVisibleInto(DrawList& out, const PixelBox& screen) const;

    const std::vector<DrawCommand>& commands() const { return m_commands; }
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<int>& indices() const { return m_indices; }
    const std::vector<ClipState>& clips() const { return m_clips; }
    // The vertices of draw `index`, for a back end to place anew where it would draw them
    // anyway; it must keep the pixels they give.
    Vertex* verticesOf(int index) { return &m_vertices[size_t(m_commands[size_t(index)].firstVertex)]; }
    // The clip of state `index` with every enclosing clip applied.
    Rect clipRect(int index) const;

    // The pixels draw `index` may touch, whatever the back end's rounding: its corners
    // rounded outwards (squares a little more, see kSquareSlack), cut by its clip and by `screen`.
    PixelBox touchedBox(int index, const PixelBox& screen) const;
    // The pixels draw `index`'s clip lets through, as a back end clips on whole pixels: the
    // clip rounded outwards, cut by `screen` (all of it for a draw with no clip).
    PixelBox clipBox(int index, const PixelBox& screen) const;
    // Draw `index` cut by a clip on whole pixels gives there the very pixels it gives whole: a
    // picture drawn texel for texel, or a solid rectangle on whole pixels.
    bool drawsTheSameInPart(int index) const;
    // Draw `index` is a quad of one colour (its texture's texels aside) with its corners on
    // whole pixels, which are `box`: a back end may fill it where its texture is one colour.
    bool isWholeRectangle(int index, PixelBox& box) const;
    // Draw `index` and draw `otherIndex` of `other` put the same pixels in the same places.
    bool sameDraw(int index, const DrawList& other, int otherIndex) const;

private:
    void append(const DrawCommand& command, const Vertex* vertices, const int* indices);
    bool splitAround(const DrawCommand& c, const std::vector<PixelBox>& hidden, DrawList& out) const;

    std::vector<DrawCommand> m_commands;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<ClipState> m_clips;
    int m_currentClip = -1;
};

}  // namespace eng
