// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

// A push button with up to three pictures (normal, pressed, disabled; an empty name means
// none). Without a pressed picture a press zooms the button by the zoom amount (0.1). A
// disabled button without a disabled picture shows its normal picture in gray.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    // Without arguments: a button with no pictures, as create() makes.
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);

    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void setPressedActionEnabled(bool enabled) { m_pressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return m_pressedActionEnabled; }
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color);
    Label* getTitleRenderer() const { return m_title; }

    // Picture holders; a holder without a picture is an empty sprite.
    Sprite* getRendererNormal() const { return m_normal; }
    Sprite* getRendererClicked() const { return m_pressed; }
    Sprite* getRendererDisabled() const { return m_disabled; }
    bool hasNormalImage() const { return m_hasNormal; }
    bool hasPressedImage() const { return m_hasPressed; }
    bool hasDisabledImage() const { return m_hasDisabled; }

protected:
    Button() = default;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void layoutRenderers();

    Sprite* m_normal = nullptr;  // children of the button
    Sprite* m_pressed = nullptr;
    Sprite* m_disabled = nullptr;
    Label* m_title = nullptr;  // child, null until a title is set
    bool m_hasNormal = false, m_hasPressed = false, m_hasDisabled = false;
    bool m_pressedActionEnabled = false;
    float m_zoomScale = 0.1f;
};

}  // namespace eng::ui
