// SPDX-License-Identifier: MIT
#include "ui/PanelKit.h"

#include "engine/nodes/Layer.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"

namespace panel_kit {

namespace {
constexpr int kCaptionTag = 7001;
}

eng::Node* addPanel(eng::Node* parent, const char* file, const eng::Size& size) {
    eng::Node* panel = UiHelp::createSprite(file);
    if (!panel) {
        panel = eng::LayerColor::create(eng::Color4B(60, 50, 110, 240), size.width, size.height);
        if (!panel) return nullptr;
        // The card must honour its anchor point, or the centre anchor set below would not centre
        // it on the screen.
        panel->setIgnoreAnchorPointForPosition(false);
    }
    panel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    panel->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight);
    panel->setScale(ScreenUtil::standardScale);
    parent->addChild(panel);
    return panel;
}

// Null when the button cannot be made; a missing face alone leaves a working button without its
// colour.
eng::ui::Button* plainButton(const eng::Size& size, const eng::Vec2& pos,
                             const eng::ui::Widget::ccWidgetTouchCallback& callback) {
    eng::ui::Button* button = eng::ui::Button::create();
    if (!button) return nullptr;
    button->setContentSize(size);
    if (eng::LayerColor* face = eng::LayerColor::create(eng::Color4B(70, 110, 200, 255), size.width, size.height))
        button->addChild(face, -1);
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    button->setPosition(pos);
    button->addTouchEventListener(callback);
    return button;
}

eng::ui::Button* addButton(eng::Node* parent, const char* file, const eng::Size& size, const eng::Vec2& pos,
                           const std::string& caption, int tag,
                           const eng::ui::Widget::ccWidgetTouchCallback& callback) {
    eng::ui::Button* button = UiHelp::createButton(file, callback, pos, false);
    if (!button) button = plainButton(size, pos, callback);
    if (!button) return nullptr;
    button->setTag(tag);
    parent->addChild(button);
    if (!caption.empty()) {
        // Measured on the button itself, because a picture's size may differ from the size asked
        // for.
        const eng::Size s = button->getContentSize();
        if (eng::Label* label = addText(button, caption, eng::Vec2(s.width / 2, s.height / 2), 28)) {
            label->setTag(kCaptionTag);
            // Leaves 8 on each side: a 220-wide button gives its caption 204.
            label->setMaxWidth(s.width - 16);
        }
    }
    return button;
}

// Null for a null button and for one made with an empty caption, as addButton() then creates no
// label; callers must check.
eng::Label* captionOf(eng::ui::Button* button) {
    return button ? dynamic_cast<eng::Label*>(button->getChildByTag(kCaptionTag)) : nullptr;
}

eng::Label* addText(eng::Node* parent, const std::string& text, const eng::Vec2& pos, float size,
                    const eng::Color4B& colour) {
    // createLabel() is handed the parent, so the label is not added again here.
    eng::Label* label =
        UiHelp::createLabel(text, pos, parent, eng::Color4B(0, 0, 0, 0), FontConfig{"", size}, false, -1);
    if (!label) return nullptr;
    label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label->enableBold();
    label->setTextColor(colour);
    return label;
}

}  // namespace panel_kit
