// SPDX-License-Identifier: MIT
#include "engine/ui/Button.h"

#include "engine/base/Log.h"

namespace eng::ui {

namespace {

// An empty name gives an empty holder; a missing picture logs and gives one too.
Sprite* loadPicture(const std::string& name, Widget::TextureResType type, bool& has) {
    has = false;
    // An empty sprite rather than null, because the press state handlers do nothing until all
    // three holders exist; `has` tells whether there is a picture to show.
    if (name.empty()) return Sprite::create();
    Sprite* s = type == Widget::TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!s) {
        eng::warn("Button: picture %s not found", name.c_str());
        return Sprite::create();
    }
    has = true;
    return s;
}

}  // namespace

Button* Button::create() { return create("", "", "", TextureResType::LOCAL); }

bool Button::init() { return init("", "", "", TextureResType::LOCAL); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    auto* b = new Button();
    // Not yet autoreleased, so a button that failed to start is deleted by hand.
    if (!b->init(normal, pressed, disabled, type)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    // Named with its class: a plain init() would be Button's own, which calls this function again
    // without end.
    if (!Widget::init()) return false;
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
    setTouchEnabled(true);
    updatePressState();
    return true;
}

namespace {

// Swaps the child and returns the new one for the caller to store, as the caller's member would
// otherwise still point to the removed sprite. `old` is null on the first load.
Sprite* replaceHolder(Node* parent, Sprite* old, Sprite* fresh, int z) {
    if (old) parent->removeChild(old);
    parent->addChild(fresh, z);
    return fresh;
}

}  // namespace

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    m_normal = replaceHolder(this, m_normal, loadPicture(name, type, m_hasNormal), -2);
    // Only the normal picture sizes the button, and it does so before the layout, which centres on
    // that size: a 120 by 40 picture puts the holders and the title at (60, 20). Without a picture
    // the size stays as it was.
    if (m_hasNormal) setContentSize(m_normal->getContentSize());
    layoutRenderers();
    updatePressState();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    m_pressed = replaceHolder(this, m_pressed, loadPicture(name, type, m_hasPressed), -2);
    layoutRenderers();
    updatePressState();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    m_disabled = replaceHolder(this, m_disabled, loadPicture(name, type, m_hasDisabled), -2);
    layoutRenderers();
    updatePressState();
}

void Button::layoutRenderers() {
    Vec2 centre(m_contentSize.width / 2, m_contentSize.height / 2);
    for (Sprite* s : {m_normal, m_pressed, m_disabled})
        if (s) s->setPosition(centre);
    if (m_title) m_title->setPosition(centre);
}

void Button::setTitleText(const std::string& text) {
    if (!m_title) {
        m_title = Label::createWithSystemFont(text, "", 14);
        m_title->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(m_title, 1);
        layoutRenderers();
    } else {
        m_title->setString(text);
    }
}

std::string Button::getTitleText() const { return m_title ? m_title->getString() : std::string(); }

void Button::setTitleFontSize(float size) {
    // Makes an empty title so that the size has a label to act on; a later setTitleText changes
    // only the string of that label.
    if (!m_title) setTitleText("");
    m_title->setSystemFontSize(size);
}

void Button::setTitleColor(const Color3B& color) {
    if (!m_title) setTitleText("");
    m_title->setTextColor(Color4B(color));
}

void Button::onPressStateChangedToNormal() {
    // In init the normal picture is loaded while the other two holders are still null, so a state
    // change can come before there is a full set to switch between.
    if (!m_normal || !m_pressed || !m_disabled) return;
    m_normal->setVisible(true);
    m_normal->setGray(false);
    m_pressed->setVisible(false);
    m_disabled->setVisible(false);
    // Undoes the zoom that the pressed state may have left on either picture or on the title.
    m_normal->setScale(1);
    m_pressed->setScale(1);
    if (m_title) m_title->setScale(1);
}

void Button::onPressStateChangedToPressed() {
    if (!m_normal || !m_pressed || !m_disabled) return;
    // The disabled state may have left the normal picture gray.
    m_normal->setGray(false);
    m_disabled->setVisible(false);
    float zoomed = 1 + m_zoomScale;
    // With a pressed picture the zoom is an extra that m_pressedActionEnabled turns on; without
    // one the zoom is the only sign of a press, so the flag is not asked. m_zoomScale is added to
    // 1: 0.1 draws at 1.1 times the size.
    if (m_hasPressed) {
        m_normal->setVisible(false);
        m_pressed->setVisible(true);
        if (m_pressedActionEnabled) {
            m_pressed->setScale(zoomed);
            if (m_title) m_title->setScale(zoomed);
        }
    } else {
        // No pressed picture: the normal one zooms.
        m_normal->setVisible(true);
        m_pressed->setVisible(false);
        m_normal->setScale(zoomed);
        if (m_title) m_title->setScale(zoomed);
    }
}

void Button::onPressStateChangedToDisabled() {
    if (!m_normal || !m_pressed || !m_disabled) return;
    if (m_hasDisabled) {
        m_normal->setVisible(false);
        m_disabled->setVisible(true);
    } else {
        m_normal->setVisible(true);
        // Gray only when there is a picture; an empty holder is left plain.
        m_normal->setGray(m_hasNormal);
        m_disabled->setVisible(false);
    }
    m_pressed->setVisible(false);
    m_normal->setScale(1);
    m_pressed->setScale(1);
    if (m_title) m_title->setScale(1);
}

}  // namespace eng::ui
