// SPDX-License-Identifier: MIT
#include "engine/nodes/SpriteFrame.h"

#include <new>

namespace eng {

// Bundles a texture region with its trim data. A zero original size means untrimmed and becomes
// the rectangle's size: a 40 x 30 region then reports 40 x 30.
SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    if (!texture) return nullptr;
    auto* f = new (std::nothrow) SpriteFrame();
    if (!f) return nullptr;
    f->m_texture = texture;
    f->m_rect = rect;
    f->m_rotated = rotated;
    f->m_offset = offset;
    f->m_originalSize = originalSize == Size::ZERO ? rect.size : originalSize;
    f->autorelease();
    return f;
}

}  // namespace eng
