// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/nodes/Sprite.h"

namespace eng::ui {

// A nine-slice sprite: the corners keep their size, the edges and the middle stretch to
// the content size. Cap insets are the middle rectangle in picture pixels (y down); a
// zero rectangle means the middle third.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& sourceRect);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return m_capInsets; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getOriginalSize() const { return m_rect.size; }
    void setScale9Enabled(bool e) { m_scale9 = e; }
    void setGray(bool gray) { m_gray = gray; }
    bool isGray() const { return m_gray; }
    void setSpriteFrame(SpriteFrame* frame);
    Texture2D* getTexture() const { return m_texture.get(); }
    void draw(Renderer* renderer, const DrawState& state) override;

protected:
    Scale9Sprite() = default;
    static Scale9Sprite* make(Texture2D* texture, const Rect& rect, bool rotated, const Rect& capInsets);
    RefPtr<Texture2D> m_texture;
    Rect m_rect, m_capInsets;
    bool m_rotated = false, m_scale9 = true, m_gray = false;
};

}  // namespace eng::ui
