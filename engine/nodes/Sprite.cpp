// SPDX-License-Identifier: MIT
#include "engine/nodes/Sprite.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"

namespace eng {

namespace {
// Makes sprites from picture files, textures or sheet frames and draws them as one quad. The
// factories that take a picture resolve it to a texture and a rectangle, then meet in
// initWithTexture by way of build. Later changes of rectangle or frame end in
// setTextureRectKeepingOffset, which updates rectangle, rotation and content size together. At
// draw time quadInNode combines these with the frame offset to place the quad.
Rect wholeRect(const Texture2D* t) { return Rect(0, 0, float(t->getPixelsWide()), float(t->getPixelsHigh())); }
}  // namespace

// The callback may refuse the new sprite by returning false, in which case it is deleted here and
// the caller gets null. On success it is autoreleased, so a caller that keeps it must hold a
// reference.
template <class F>
Sprite* Sprite::build(F&& initialise) {
    auto* s = new (std::nothrow) Sprite();
    if (s && initialise(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

// Such a sprite has no texture and an empty rectangle, so draw does nothing until both are set.
Sprite* Sprite::create() {
    return build([](Sprite* s) {
        if (!s->init()) return false;
        s->m_anchor = Vec2::ANCHOR_MIDDLE;
        return true;
    });
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        warn("Sprite: cannot load picture '%s'", file.c_str());
        return nullptr;
    }
    return createWithTexture(t);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        warn("Sprite: cannot load picture '%s'", file.c_str());
        return nullptr;
    }
    return createWithTexture(t, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, wholeRect(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    return build([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return build([&](Sprite* s) {
        if (!s->initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
        // initWithTexture has just zeroed the offset and sized the node to the bare rectangle;
        // this second step puts the frame's trim offset and original size in place.
        s->setSpriteFrame(frame);
        return true;
    });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        warn("Sprite: no sprite frame named '%s'", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(f);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    m_anchor = Vec2::ANCHOR_MIDDLE;
    m_texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) {
        warn("Sprite: cannot load picture '%s'; keeping the old one", file.c_str());
        return;
    }
    setTexture(t);
    // The call above fills in a rectangle only when there is none, so a new file needs its whole
    // area set explicitly.
    setTextureRect(wholeRect(t));
}

void Sprite::setTexture(Texture2D* texture) {
    m_texture = texture;
    // A rectangle already chosen survives a change of texture; only a sprite whose rectangle has
    // zero size takes the whole picture.
    if (texture && m_rect.size == Size::ZERO) setTextureRect(wholeRect(texture));
}

// Stores the offset itself and then uses the offset-keeping setter, since setTextureRect would
// reset it to zero.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->getTexture();
    m_frameOffset = frame->getOffset();
    setTextureRectKeepingOffset(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!f) {
        warn("Sprite: no sprite frame named '%s'", frameName.c_str());
        return;
    }
    setSpriteFrame(f);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    // A plain rectangle carries no trim, and an offset left from an earlier frame would shift the
    // quad.
    m_frameOffset = Vec2::ZERO;
    setTextureRectKeepingOffset(rect, rotated, untrimmedSize);
}

void Sprite::setTextureRectKeepingOffset(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    // Layout follows the untrimmed size, so trimmed frames of one animation keep the same node
    // size. Zero means that nothing was trimmed.
    setContentSize(untrimmedSize == Size::ZERO ? rect.size : untrimmedSize);
}

// A trimmed frame sits inside the untrimmed size, centred and moved by its offset.
Rect Sprite::quadInNode() const {
    // With a 100 x 100 content size, a 60 x 40 rectangle and offset (5, -10), the quad starts at
    // (25, 20). A rotated region needs no swap, as its rectangle holds the upright size.
    const float x = (m_contentSize.width - m_rect.size.width) / 2 + m_frameOffset.x;
    const float y = (m_contentSize.height - m_rect.size.height) / 2 + m_frameOffset.y;
    return Rect(x, y, m_rect.size.width, m_rect.size.height);
}

void Sprite::draw(Renderer* renderer, const DrawState& state) {
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) return;
    // The same rectangle is applied to either picture, so the gray version has to share the
    // original's layout.
    const Texture2D* tex = m_gray ? m_texture->getGrayVersion() : m_texture.get();
    drawTexturedQuad(renderer, tex, m_rect, m_rectRotated, state.toWorld, quadInNode(), m_flipX, m_flipY,
                     Color4B(state.color, state.opacity), m_blend);
}

}  // namespace eng
