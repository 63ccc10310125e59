// SPDX-License-Identifier: MIT
// Draws recorded into a DrawList as a back end records them, from the real quad emitters.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/DrawList.h"
#include "engine/nodes/Renderer.h"
#include "engine/nodes/Texture2D.h"

namespace qbtest {

constexpr float kHeight = 100;

// The real quad emitters, recording into a list as a back end does: in output pixels, y down.
class Recorder : public eng::Renderer {
public:
    void drawTriangles(const eng::Texture2D* texture, const eng::Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, eng::BlendMode blend) override {
        std::vector<eng::Vertex> placed(vertices, vertices + vertexCount);
        for (eng::Vertex& v : placed) v.position.y = kHeight - v.position.y;
        list.add(texture, placed.data(), vertexCount, indices, indexCount, blend);
    }
    void pushClip(const eng::Rect& r) override {
        list.pushClip(eng::Rect(r.origin.x, kHeight - r.getMaxY(), r.size.width, r.size.height));
    }
    void popClip() override { list.popClip(); }
    eng::DrawList list;
};

inline eng::RefPtr<eng::Texture2D> texture(int w, int h, uint8_t alpha) {
    std::vector<uint8_t> px(size_t(w) * h * 4, 200);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = alpha;
    return eng::RefPtr<eng::Texture2D>(eng::Texture2D::createWithPixels(w, h, px.data()));
}

inline eng::AffineTransform at(float x, float y) {
    eng::AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

// A whole picture drawn texel for texel with its lower-left corner at `place`.
inline void picture(Recorder& r, const eng::RefPtr<eng::Texture2D>& t, const eng::Rect& place, uint8_t opacity = 255,
                    eng::BlendMode blend = eng::BlendMode::NORMAL) {
    eng::drawTexturedQuad(&r, t.get(), eng::Rect(0, 0, float(t->getPixelsWide()), float(t->getPixelsHigh())), false,
                          at(place.origin.x, place.origin.y), eng::Rect(0, 0, place.size.width, place.size.height),
                          false, false, eng::Color4B(255, 255, 255, opacity), blend);
}

}  // namespace qbtest
