// SPDX-License-Identifier: MIT
// The game's push button: a press zooms the whole button (children included) by the zoom
// amount, a release brings it back, and a disabled button without a disabled picture
// shows its normal picture in gray.
#pragma once

#include <string>

#include "engine/ui/Button.h"

class MButton : public eng::ui::Button {
public:
    // Empty names mean no such picture. Null when the button cannot be set up.
    static MButton* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                           eng::ui::Widget::TextureResType type = eng::ui::Widget::TextureResType::LOCAL);
    ~MButton() override;

protected:
    MButton() = default;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    static constexpr float kZoomDuration = 0.05f;
    void zoomTitleTo(float scale, bool animated);
};
