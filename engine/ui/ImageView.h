// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

// A picture as a widget; with nine-slice on it stretches to its content size.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& insets);
    void setContentSize(const Size& size) override;
    Scale9Sprite* getRenderer() const { return m_renderer; }

protected:
    ImageView() = default;
    Scale9Sprite* m_renderer = nullptr;  // child
    bool m_scale9 = false;
};

}  // namespace eng::ui
