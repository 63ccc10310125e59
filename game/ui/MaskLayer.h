// SPDX-License-Identifier: MIT
// The dim full-screen layer under every dialog: it swallows every touch that begins
// anywhere on the screen, so nothing drawn below it reacts. Controls above it still get
// their touches first.
#pragma once

#include "engine/nodes/Layer.h"
#include "kit/Signal.h"

namespace eng {
class Sprite;
namespace ui {
class ImageView;
}
}  // namespace eng

class MaskLayer : public eng::Layer {
public:
    static constexpr const char* kMaskFile = "res/general/black.png";

    // opacity: 0 invisible ... 255 fully black (low 8 bits used).
    static MaskLayer* createLayer(int opacity);
    ~MaskLayer() override;
    bool initWithOpacity(int opacity);
    // Hides the mask and drops its picture, so it no longer blocks touches.
    void setNotSallowTouch();
    void callback(eng::Ref* sender);

protected:
    MaskLayer() = default;

private:
    void cover();
    eng::Sprite* m_dim = nullptr;             // observed; a child
    eng::ui::ImageView* m_blocker = nullptr;  // observed; a child
    Connection m_turned;
};
