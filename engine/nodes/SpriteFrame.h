// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

// A named sub-rectangle of a texture (pixels, y down), possibly stored rotated.
class SpriteFrame : public Ref {
public:
    // Null without a texture; otherwise autoreleased, so whoever keeps the frame must hold a
    // reference.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2::ZERO, const Size& originalSize = Size::ZERO);
    Texture2D* getTexture() const { return m_texture.get(); }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Vec2& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }

private:
    SpriteFrame() = default;
    RefPtr<Texture2D> m_texture;
    // Width and height are those of the upright picture, even when the region is stored rotated.
    Rect m_rect;
    bool m_rotated = false;
    // Moves the trimmed picture's centre from the centre of the original size, y up.
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace eng
