// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/nodes/Node.h"
#include "engine/nodes/Renderer.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

// A textured quad: a texture or sheet frame, a texture sub-rectangle, flips, a tint
// (the node colour) and a gray state.
class Sprite : public Node {
public:
    static Sprite* create();
    // Files go through the texture cache. Null (with a log line) when nothing can be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);

    void setTexture(const std::string& file);  // whole picture; keeps the old one on failure
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // Texture rectangle in pixels (y down); the content size follows it.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }

    void setFlippedX(bool f) { m_flipX = f; }
    void setFlippedY(bool f) { m_flipY = f; }
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }
    void setBlendMode(BlendMode b) { m_blend = b; }
    BlendMode getBlendMode() const { return m_blend; }
    // Gray: drawn from the texture's gray version (a disabled look).
    void setGray(bool gray) { m_gray = gray; }
    bool isGray() const { return m_gray; }

    // Where the texture rectangle is drawn, in node space (trimmed frames sit inside).
    Rect quadInNode() const;

    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    Sprite() = default;
    template <class F>
    static Sprite* build(F&& initialise);  // allocate, initialise, autorelease
    void setTextureRectKeepingOffset(const Rect& rect, bool rotated, const Size& untrimmedSize);

    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    Vec2 m_frameOffset;  // trimmed frames: centre offset inside the untrimmed size
    bool m_rectRotated = false;
    bool m_flipX = false, m_flipY = false;
    bool m_gray = false;
    BlendMode m_blend = BlendMode::NORMAL;
};

}  // namespace eng
