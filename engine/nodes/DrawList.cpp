// SPDX-License-Identifier: MIT
#include "engine/nodes/DrawList.h"

// [SECTION] recording
// [SECTION] comparing frames
// [SECTION] leaving out hidden pixels

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nodes/Texture2D.h"

namespace eng {

namespace {
// Tolerance in pixels or texels for a coordinate that float arithmetic left slightly off a whole
// number: 10.0004 counts as 10, while 10.01 does not.
constexpr float kSnap = 1e-3f;

bool nearWhole(float v) { return std::fabs(v - std::round(v)) < kSnap; }

struct Span {
    float min, max;
};

// Content can place a draw anywhere (a node at x = 3e9, a runaway particle), and a float
// beyond int's range, or NaN, has no int: far off is as good as off screen, and kFar leaves
// room to subtract two such pixels.
constexpr int kFar = 1 << 28;
// A square drawn from a picture turned beforehand may show a pixel or two past its corners:
// the turned picture's soft edge, and the back end's truncation of where it goes.
constexpr int kSquareSlack = 2;
// An opaque copy this large (in pixels) costs more than the draws that leave out its hidden parts.
constexpr long kLargeCopy = 128 * 128;

int toPixel(float v, int ifNaN) {
    if (std::isnan(v)) return ifNaN;
    return int(std::max(float(-kFar), std::min(float(kFar), v)));
}

// Pixels a draw over [min, max] may touch, whatever the back end's rounding; an unknown
// edge may touch anything.
void outerSpan(Span s, int& lo, int& hi) {
    lo = toPixel(std::floor(s.min + kSnap), -kFar);
    hi = toPixel(std::ceil(s.max - kSnap), kFar);
}

// Pixels an opaque draw over [min, max] surely writes: exact on whole pixels, else a pixel
// less on each side, as back ends round fractional edges differently. An unknown edge
// surely writes nothing.
void innerSpan(Span s, int& lo, int& hi) {
    const bool whole = nearWhole(s.min) && nearWhole(s.max);
    lo = toPixel(whole ? std::round(s.min) : std::ceil(s.min) + 1, kFar);
    hi = toPixel(whole ? std::round(s.max) : std::floor(s.max) - 1, -kFar);
}

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
    // Boxes that do not meet give one whose end lies before its start; callers rely on empty() and
    // area() to treat that as nothing.
    return PixelBox{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Rect intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    // Sizes stop at zero here, so clips that do not meet leave an empty rectangle instead of a
    // negative one.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.texCoord == b.texCoord && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a;
}

bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
    return a.textureId == b.textureId && a.blend == b.blend && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
           a.clip == b.clip && a.squares == b.squares;
}

// The corner order drawTexturedQuad and drawSolidQuad emit: two triangles 0-1-2 and 0-2-3.
bool isQuadIndices(const int* ix) {
    // Reads six indices, so callers check indexCount first.
    static const int quad[6] = {0, 1, 2, 0, 2, 3};
    return std::equal(ix, ix + 6, quad);
}

// Corners 0 and 2 opposite, 1 and 3 the other two corners of an axis-aligned rectangle.
bool isScreenRectangle(const Vertex* v) {
    const Vec2 &a = v[0].position, &b = v[1].position, &c = v[2].position, &d = v[3].position;
    // Opposite corners that share a coordinate enclose no area. The comparisons are exact, so a
    // quad turned by a tiny angle is refused. Two orders are accepted because a quarter turn swaps
    // the neighbours of corner 0: (0,0) (10,0) (10,5) (0,5) passes as bOnRow, (0,0) (0,5) (10,5)
    // (10,0) as bOnColumn.
    if (a.x == c.x || a.y == c.y) return false;
    const bool bOnRow = b.x == c.x && b.y == a.y && d.x == a.x && d.y == c.y;
    const bool bOnColumn = b.x == a.x && b.y == c.y && d.x == c.x && d.y == a.y;
    return bOnRow || bOnColumn;
}

// A NaN corner leaves the span unknown, whichever corner it is.
Span widened(Span s, float v) {
    constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
    if (std::isnan(v) || std::isnan(s.min)) return {kUnknown, kUnknown};
    return {std::min(s.min, v), std::max(s.max, v)};
}

Span spanX(const Vertex* v, int n) {
    Span s{v[0].position.x, v[0].position.x};
    for (int i = 1; i < n; ++i) s = widened(s, v[i].position.x);
    return s;
}

Span spanY(const Vertex* v, int n) {
    Span s{v[0].position.y, v[0].position.y};
    for (int i = 1; i < n; ++i) s = widened(s, v[i].position.y);
    return s;
}

// A texture coordinate that gives back `texel` when the back end multiplies it by the
// texture's size and drops the fraction.
float texCoordOf(float texel, int size) {
    float t = texel / float(size);
    // The division may round down, and a product just under 7 would then drop to texel 6. One
    // float step upwards cures that; 2.0f only gives the direction, being above the coordinates of
    // a texture.
    if (t * float(size) < texel) t = std::nextafter(t, 2.0f);
    return t;
}
}  // namespace

// ---------------------------------------------------------------------------------------
// [SECTION] recording

void DrawList::clear() {
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
    m_clips.clear();
    // The old index would otherwise point into the emptied clip array, and the next draw would
    // record it.
    m_currentClip = -1;
}

void DrawList::add(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount, BlendMode blend, bool squares) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    DrawCommand c;
    c.squares = squares;
    c.texture = texture;
    c.textureId = texture ? texture->getId() : 0;
    c.blend = blend;
    c.vertexCount = vertexCount;
    c.indexCount = indexCount;
    c.clip = m_currentClip;
    bool allOpaque = true;
    for (int i = 0; i < vertexCount && allOpaque; ++i) allOpaque = vertices[i].color.a == 255;
    c.opaque = allOpaque && blend == BlendMode::NORMAL && (!texture || !texture->hasAlpha());
    append(c, vertices, indices);
}

void DrawList::append(const DrawCommand& command, const Vertex* vertices, const int* indices) {
    DrawCommand c = command;
    // The offsets are set anew for this list, so a command taken from another list can be passed
    // in. The indices count from firstVertex and are copied unchanged. The clip index is kept as
    // well, so both lists must hold the same clips. The source arrays must not be this list's own,
    // since inserting may move them.
    c.firstVertex = int(m_vertices.size());
    c.firstIndex = int(m_indices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + c.vertexCount);
    m_indices.insert(m_indices.end(), indices, indices + c.indexCount);
    m_commands.push_back(c);
}

void DrawList::pushClip(const Rect& rect) {
    // Clips form a tree through their parents. Pushing A, popping it and pushing B leaves A as 0
    // and B as 1, both with parent -1.
    m_clips.push_back(ClipState{rect, m_currentClip});
    m_currentClip = int(m_clips.size()) - 1;
}

void DrawList::popClip() {
    // Only the current index moves up to the parent; the entry stays because recorded commands
    // still refer to it. A pop with nothing pushed does nothing.
    if (m_currentClip >= 0) m_currentClip = m_clips[size_t(m_currentClip)].parent;
}

Rect DrawList::clipRect(int index) const {
    // The index must be a real clip, not -1. The loop ends because a parent is pushed before its
    // children and so has a smaller index.
    Rect r = m_clips[size_t(index)].rect;
    for (int p = m_clips[size_t(index)].parent; p >= 0; p = m_clips[size_t(p)].parent)
        r = intersect(r, m_clips[size_t(p)].rect);
    return r;
}

// ---------------------------------------------------------------------------------------
// [SECTION] comparing frames

bool DrawList::sameAs(const DrawList& other) const {
    // The sizes must agree before the loops below use one counter for both lists; they also settle
    // many changed frames cheaply.
    if (m_commands.size() != other.m_commands.size() || m_vertices.size() != other.m_vertices.size() ||
        m_indices != other.m_indices || m_clips.size() != other.m_clips.size())
        return false;
    for (size_t i = 0; i < m_commands.size(); ++i)
        if (!sameCommand(m_commands[i], other.m_commands[i])) return false;
    for (size_t i = 0; i < m_vertices.size(); ++i)
        if (!sameVertex(m_vertices[i], other.m_vertices[i])) return false;
    // Clips that no draw uses are compared too, so an extra empty clip makes two frames differ.
    for (size_t i = 0; i < m_clips.size(); ++i)
        if (!m_clips[i].rect.equals(other.m_clips[i].rect) || m_clips[i].parent != other.m_clips[i].parent)
            return false;
    return true;
}

// Where each list keeps the draw's vertices and clip does not matter, only what they are.
bool DrawList::sameDraw(int index, const DrawList& other, int otherIndex) const {
    const DrawCommand& a = m_commands[size_t(index)];
    const DrawCommand& b = other.m_commands[size_t(otherIndex)];
    if (a.textureId != b.textureId || a.blend != b.blend || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount || (a.clip < 0) != (b.clip < 0) || a.squares != b.squares)
        return false;
    if (a.clip >= 0 && !clipRect(a.clip).equals(other.clipRect(b.clip))) return false;
    const int* ia = &m_indices[size_t(a.firstIndex)];
    if (!std::equal(ia, ia + a.indexCount, &other.m_indices[size_t(b.firstIndex)])) return false;
    const Vertex* va = &m_vertices[size_t(a.firstVertex)];
    const Vertex* vb = &other.m_vertices[size_t(b.firstVertex)];
    for (int i = 0; i < a.vertexCount; ++i)
        if (!sameVertex(va[i], vb[i])) return false;
    return true;
}

// ---------------------------------------------------------------------------------------
// [SECTION] leaving out hidden pixels

namespace {
// A textured quad whose texels land one to one on whole pixels, unturned and unflipped:
// any band of it can be drawn alone with the very same pixels.
bool isTexelExact(const DrawCommand& c, const Vertex* v, const int* ix) {
    // The counts are tested before the indices and corners are read, as the checks that follow
    // take four vertices and six indices for granted.
    if (!c.texture || c.vertexCount != 4 || c.indexCount != 6 || !isQuadIndices(ix)) return false;
    // drawTexturedQuad's order: top-left, top-right, bottom-right, bottom-left.
    if (!(v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x &&
          v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y))
        return false;
    if (!(v[0].texCoord.x == v[3].texCoord.x && v[1].texCoord.x == v[2].texCoord.x &&
          v[0].texCoord.y == v[1].texCoord.y && v[2].texCoord.y == v[3].texCoord.y))
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!nearWhole(v[i].position.x) || !nearWhole(v[i].position.y)) return false;
        // Position and texture coordinate are the corner's own, so only the colour can differ
        // here. One colour is needed because splitAround gives corner 0's colour to each band.
        if (!sameVertex(Vertex{v[i].position, v[0].color, v[i].texCoord}, v[i])) return false;
    }
    const float texW = float(c.texture->getPixelsWide()), texH = float(c.texture->getPixelsHigh());
    const float w = v[1].position.x - v[0].position.x, h = v[3].position.y - v[0].position.y;
    const float du = (v[1].texCoord.x - v[0].texCoord.x) * texW, dv = (v[3].texCoord.y - v[0].texCoord.y) * texH;
    // A quad 64 pixels wide must take 64 texels. Showing 32 texels at that width fails, a flipped
    // picture fails because du and w differ in sign, and a start half a texel in fails the last
    // test.
    return w > 0 && h > 0 && std::fabs(du - w) < kSnap && std::fabs(dv - h) < kSnap &&
           nearWhole(v[0].texCoord.x * texW) && nearWhole(v[0].texCoord.y * texH);
}

// A quad of one colour with its corners on whole pixels, textured or not.
bool isWholeRectangleOfOneColour(const DrawCommand& c, const Vertex* v, const int* ix) {
    if (c.vertexCount != 4 || c.indexCount != 6 || !isQuadIndices(ix) || !isScreenRectangle(v)) return false;
    for (int i = 0; i < 4; ++i) {
        if (!nearWhole(v[i].position.x) || !nearWhole(v[i].position.y)) return false;
        if (!sameVertex(Vertex{v[i].position, v[0].color, v[i].texCoord}, v[i])) return false;
    }
    return true;
}

// A rectangle of one colour with its corners on whole pixels.
bool isSolidWholeRectangle(const DrawCommand& c, const Vertex* v, const int* ix) {
    return !c.texture && isWholeRectangleOfOneColour(c, v, ix);
}

}  // namespace

PixelBox DrawList::touchedBox(int index, const PixelBox& screen) const {
    const DrawCommand& c = m_commands[size_t(index)];
    const Vertex* v = &m_vertices[size_t(c.firstVertex)];
    PixelBox outer;
    outerSpan(spanX(v, c.vertexCount), outer.x0, outer.x1);
    outerSpan(spanY(v, c.vertexCount), outer.y0, outer.y1);
    if (c.squares)
        outer = PixelBox{outer.x0 - kSquareSlack, outer.y0 - kSquareSlack, outer.x1 + kSquareSlack,
                         outer.y1 + kSquareSlack};
    PixelBox clipOuter = screen;
    if (c.clip >= 0) {
        const Rect r = clipRect(c.clip);
        outerSpan({r.getMinX(), r.getMaxX()}, clipOuter.x0, clipOuter.x1);
        outerSpan({r.getMinY(), r.getMaxY()}, clipOuter.y0, clipOuter.y1);
    }
    return intersect(outer, intersect(clipOuter, screen));
}

PixelBox DrawList::clipBox(int index, const PixelBox& screen) const {
    const DrawCommand& c = m_commands[size_t(index)];
    if (c.clip < 0) return screen;
    const Rect r = clipRect(c.clip);
    const PixelBox box{toPixel(std::floor(r.getMinX()), -kFar), toPixel(std::floor(r.getMinY()), -kFar),
                       toPixel(std::ceil(r.getMaxX()), kFar), toPixel(std::ceil(r.getMaxY()), kFar)};
    return intersect(box, screen);
}

bool DrawList::drawsTheSameInPart(int index) const {
    const DrawCommand& c = m_commands[size_t(index)];
    const Vertex* v = &m_vertices[size_t(c.firstVertex)];
    const int* ix = &m_indices[size_t(c.firstIndex)];
    return isTexelExact(c, v, ix) || isSolidWholeRectangle(c, v, ix);
}

bool DrawList::isWholeRectangle(int index, PixelBox& box) const {
    const DrawCommand& c = m_commands[size_t(index)];
    const Vertex* v = &m_vertices[size_t(c.firstVertex)];
    if (!isWholeRectangleOfOneColour(c, v, &m_indices[size_t(c.firstIndex)])) return false;
    // Whole within kSnap: the pixels whose centres the corners enclose.
    const int xa = toPixel(std::round(v[0].position.x), 0), xb = toPixel(std::round(v[2].position.x), 0);
    const int ya = toPixel(std::round(v[0].position.y), 0), yb = toPixel(std::round(v[2].position.y), 0);
    box = PixelBox{std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
    return true;
}

// The parts of a texel-exact quad outside every box of `hidden` (whole pixels inside the quad).
bool DrawList::splitAround(const DrawCommand& c, const std::vector<PixelBox>& hidden, DrawList& out) const {
    const Vertex* v = &m_vertices[size_t(c.firstVertex)];
    const int x0 = toPixel(std::round(v[0].position.x), 0), x1 = toPixel(std::round(v[1].position.x), 0);
    const int y0 = toPixel(std::round(v[0].position.y), 0), y1 = toPixel(std::round(v[3].position.y), 0);
    const int texW = c.texture->getPixelsWide(), texH = c.texture->getPixelsHigh();
    const float tx0 = std::round(v[0].texCoord.x * float(texW)), ty0 = std::round(v[0].texCoord.y * float(texH));
    // Each box cut out of every piece left: the rows above and below it, the columns beside.
    std::vector<PixelBox> pieces = {{x0, y0, x1, y1}};
    for (const PixelBox& h : hidden) {
        std::vector<PixelBox> left;
        for (const PixelBox& p : pieces) {
            if (!p.overlaps(h)) {
                left.push_back(p);
                continue;
            }
            const int top = std::max(p.y0, h.y0), bottom = std::min(p.y1, h.y1);
            for (const PixelBox& b :
                 {PixelBox{p.x0, p.y0, p.x1, top}, PixelBox{p.x0, bottom, p.x1, p.y1},
                  PixelBox{p.x0, top, std::max(p.x0, h.x0), bottom}, PixelBox{std::min(p.x1, h.x1), top, p.x1, bottom}})
                if (!b.empty()) left.push_back(b);
        }
        pieces.swap(left);
    }
    static const int quadIndices[6] = {0, 1, 2, 0, 2, 3};
    for (const PixelBox& b : pieces) {
        const float u0 = texCoordOf(tx0 + float(b.x0 - x0), texW), u1 = texCoordOf(tx0 + float(b.x1 - x0), texW);
        const float t0 = texCoordOf(ty0 + float(b.y0 - y0), texH), t1 = texCoordOf(ty0 + float(b.y1 - y0), texH);
        const Color4B col = v[0].color;
        const Vertex quad[4] = {{Vec2(float(b.x0), float(b.y0)), col, Vec2(u0, t0)},
                                {Vec2(float(b.x1), float(b.y0)), col, Vec2(u1, t0)},
                                {Vec2(float(b.x1), float(b.y1)), col, Vec2(u1, t1)},
                                {Vec2(float(b.x0), float(b.y1)), col, Vec2(u0, t1)}};
        DrawCommand piece = c;
        piece.vertexCount = 4;
        piece.indexCount = 6;
        out.append(piece, quad, quadIndices);
    }
    return true;
}

namespace {
// Pixels an opaque rectangle surely writes, and where it lies exactly (for a draw with the
// very same edges, which the back end rounds the very same way).
struct Cover {
    PixelBox inner;
    Span x, y;
    int clip;

    // True when this cover alone hides a draw with the given touched box and exact spans. Equal
    // fractional edges also count: if both run from 0.5 to 99.5, inner is 2 to 98 and outer 0 to
    // 100, so the first test fails, yet the same edges round alike and nothing shows.
    bool hides(const PixelBox& outer, Span sx, Span sy, int drawClip) const {
        if (inner.contains(outer)) return true;
        // Past this point the exact edges are compared, and a clip may have cut the cover short of
        // them. Only a draw under the very same clip is cut in the same way.
        if (clip >= 0 && clip != drawClip) return false;
        if (sx.min < x.min || sx.max > x.max || sy.min < y.min || sy.max > y.max) return false;
        // Each edge: the cover's very edge, or inside the pixels the cover surely writes.
        return (sx.min == x.min || outer.x0 >= inner.x0) && (sx.max == x.max || outer.x1 <= inner.x1) &&
               (sy.min == y.min || outer.y0 >= inner.y0) && (sy.max == y.max || outer.y1 <= inner.y1);
    }
};
}  // namespace

bool DrawList::copyVisibleInto(DrawList& out, const PixelBox& screen) const {
    out.clear();
    out.m_clips = m_clips;
    std::vector<Cover> covers;
    std::vector<std::pair<int, std::vector<PixelBox>>> kept;  // back to front; boxes: hidden parts to cut out
    bool screenCovered = false;
    for (int i = int(m_commands.size()) - 1; i >= 0; --i) {
        const DrawCommand& c = m_commands[size_t(i)];
        const Vertex* v = &m_vertices[size_t(c.firstVertex)];
        const int* ix = &m_indices[size_t(c.firstIndex)];
        bool seen = false;
        for (int k = 0; k < c.vertexCount && !seen; ++k) seen = v[k].color.a != 0;
        if (!seen) continue;  // blended or added at alpha 0, it changes no pixel

        const Span sx = spanX(v, c.vertexCount), sy = spanY(v, c.vertexCount);
        const PixelBox outer = touchedBox(i, screen);
        if (outer.empty()) continue;
        if (std::any_of(covers.begin(), covers.end(), [&](const Cover& b) { return b.hides(outer, sx, sy, c.clip); }))
            continue;

        // A picture drawn texel for texel is drawn only around the later opaque rectangles
        // that each hide a quarter of it or more: a sliver hidden is not worth more draws. An
        // opaque picture is a copy, cheap unless large: the background under the level pictures.
        std::vector<PixelBox> cut;
        if ((!c.opaque || outer.area() >= kLargeCopy) && isTexelExact(c, v, ix)) {
            for (const Cover& b : covers) {
                const PixelBox part = intersect(b.inner, outer);
                if (part.area() * 4 >= outer.area()) cut.push_back(part);
            }
        }
        kept.emplace_back(i, std::move(cut));

        if (c.opaque && c.vertexCount == 4 && c.indexCount == 6 && isQuadIndices(ix) && isScreenRectangle(v)) {
            PixelBox inner, clipInner = screen;
            innerSpan(sx, inner.x0, inner.x1);
            innerSpan(sy, inner.y0, inner.y1);
            if (c.clip >= 0) {
                const Rect r = clipRect(c.clip);
                innerSpan({r.getMinX(), r.getMaxX()}, clipInner.x0, clipInner.x1);
                innerSpan({r.getMinY(), r.getMaxY()}, clipInner.y0, clipInner.y1);
            }
            inner = intersect(inner, clipInner);
            if (!inner.empty()) {
                covers.push_back(Cover{inner, sx, sy, c.clip});
                screenCovered = screenCovered || inner.contains(screen);
            }
        }
    }
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        const DrawCommand& c = m_commands[size_t(it->first)];
        if (it->second.empty())
            out.append(c, &m_vertices[size_t(c.firstVertex)], &m_indices[size_t(c.firstIndex)]);
        else
            splitAround(c, it->second, out);
    }
    return screenCovered;
}

}  // namespace eng
