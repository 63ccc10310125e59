// SPDX-License-Identifier: MIT
#include "engine/ui/Scale9Sprite.h"

#include "engine/base/Log.h"
#include "engine/nodes/Renderer.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"

namespace eng::ui {

namespace {

// Builds sprites from a picture file, a sheet frame or no texture at all, and draws them as a
// three by three grid of textured quads. The create functions reduce their source to a texture, a
// source rectangle and a rotation flag, then go through make, which runs initWithTexture and hands
// back an autoreleased node. Drawing works out the grid afresh from the stored rectangle, insets
// and content size, so a change to one of them shows at the next draw with nothing to rebuild.
Texture2D* loadTexture(const std::string& file) {
    Texture2D* t = TextureCache::getInstance()->addImage(file);
    if (!t) eng::warn("Scale9Sprite: picture %s not found", file.c_str());
    return t;
}

Rect wholePicture(const Texture2D* t) { return Rect(0, 0, float(t->getPixelsWide()), float(t->getPixelsHigh())); }

}  // namespace

// A node whose init fails is deleted by hand, as it is not yet in the autorelease pool. On success
// the caller must retain the node or add it to a parent to keep it.
Scale9Sprite* Scale9Sprite::make(Texture2D* texture, const Rect& rect, bool rotated, const Rect& insets) {
    auto* s = new Scale9Sprite();
    if (!s->initWithTexture(texture, rect, rotated, insets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scale9Sprite* Scale9Sprite::create() { return make(nullptr, Rect::ZERO, false, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Texture2D* t = loadTexture(file);
    return t ? make(t, wholePicture(t), false, Rect::ZERO) : nullptr;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& sourceRect) {
    Texture2D* t = loadTexture(file);
    if (!t) return nullptr;
    // Only the width is looked at: a zero or negative width selects the whole picture, whatever
    // the height says.
    return make(t, sourceRect.size.width > 0 ? sourceRect : wholePicture(t), false, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    Texture2D* t = loadTexture(file);
    return t ? make(t, wholePicture(t), false, capInsets) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrameName(name, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!f) {
        eng::warn("Scale9Sprite: sprite frame %s not found", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(f, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    return make(frame->getTexture(), frame->getRect(), frame->isRotated(), capInsets);
}

// A null texture is accepted and gives a node that draw skips. The content size starts at the
// rectangle's size, so the picture shows unstretched until a caller resizes it.
bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets) {
    if (!Node::init()) return false;
    m_texture = texture;
    m_rect = rect;
    m_rotated = rotated;
    m_capInsets = capInsets;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(rect.size);
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& insets) { m_capInsets = insets; }

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->getTexture();
    m_rect = frame->getRect();
    m_rotated = frame->isRotated();
    // One positive dimension is enough to keep the present size, and the new frame is then
    // stretched into that box. The cap insets are also kept, so they now count in the new
    // picture's pixels.
    if (m_contentSize.width <= 0 && m_contentSize.height <= 0) setContentSize(m_rect.size);
}

void Scale9Sprite::draw(Renderer* renderer, const DrawState& state) {
    if (!m_texture || m_rect.size.width <= 0 || m_rect.size.height <= 0) return;
    const Texture2D* tex = m_gray ? m_texture->getGrayVersion() : m_texture.get();
    // The colored texture stands in when there is no gray version to draw.
    if (!tex) tex = m_texture.get();
    Color4B color(state.color, state.opacity);
    Size size = m_contentSize;
    // Pictures stored turned in a sheet are only stretched as a whole.
    if (!m_scale9 || m_rotated) {
        drawTexturedQuad(renderer, tex, m_rect, m_rotated, state.toWorld, Rect(0, 0, size.width, size.height), false,
                         false, color, BlendMode::NORMAL);
        return;
    }
    Rect middle = m_capInsets;
    // One missing dimension is enough to choose the middle third: a 30 by 60 picture gets a middle
    // at (10, 20) that is 10 wide and 20 high.
    if (middle.size.width <= 0 || middle.size.height <= 0)
        middle = Rect(m_rect.size.width / 3, m_rect.size.height / 3, m_rect.size.width / 3, m_rect.size.height / 3);
    // Picture columns and rows (pixels, rows from the top).
    float srcX[4] = {0, middle.getMinX(), middle.getMaxX(), m_rect.size.width};
    float srcY[4] = {0, middle.getMinY(), middle.getMaxY(), m_rect.size.height};
    // Corners keep their size unless the box is smaller than both of them together.
    auto edges = [](float first, float last, float total, float out[4]) {
        // Caps of 30 and 10 in a total of 100 put the cuts at 0, 30, 90 and 100. In a total of 20
        // shrink is 0.5 and the cuts are 0, 15, 15 and 20, so the middle vanishes and the caps
        // meet without overlapping. The second test keeps the divisor above zero.
        float shrink = first + last > total && first + last > 0 ? total / (first + last) : 1.0f;
        out[0] = 0;
        out[1] = first * shrink;
        out[2] = total - last * shrink;
        out[3] = total;
    };
    float dstX[4], dstYDown[4];
    edges(srcX[1], srcX[3] - srcX[2], size.width, dstX);
    edges(srcY[1], srcY[3] - srcY[2], size.height, dstYDown);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // The cuts count from the picture's corner, so its origin is added to find the slice
            // inside a larger sheet.
            Rect src(m_rect.origin.x + srcX[col], m_rect.origin.y + srcY[row], srcX[col + 1] - srcX[col],
                     srcY[row + 1] - srcY[row]);
            float w = dstX[col + 1] - dstX[col], h = dstYDown[row + 1] - dstYDown[row];
            // Empty slices are normal: insets that touch a picture edge leave a column or row of
            // no width, and a box no larger than its caps has no middle.
            if (src.size.width <= 0 || src.size.height <= 0 || w <= 0 || h <= 0) continue;
            // Node space is y up: the top row sits at the top of the box.
            Rect quad(dstX[col], size.height - dstYDown[row + 1], w, h);
            drawTexturedQuad(renderer, tex, src, false, state.toWorld, quad, false, false, color, BlendMode::NORMAL);
        }
}

}  // namespace eng::ui
