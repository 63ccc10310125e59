// SPDX-License-Identifier: MIT
#include "ui/MButton.h"

#include <new>

#include "engine/actions/Actions.h"

// Gives a button its press feedback: the three state methods swap the normal, pressed and disabled
// pictures and set the scale of the button and, on press and release, of its title. With a pressed
// picture the zoom depends on m_pressedActionEnabled; without one, scaling the button is the
// feedback and happens regardless. create() returns an autoreleased button, so the caller must add
// it to a parent or retain it to keep it.
MButton* MButton::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                         eng::ui::Widget::TextureResType type) {
    auto* button = new (std::nothrow) MButton();
    if (!button) return nullptr;
    if (!button->init(normal, pressed, disabled, type)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

MButton::~MButton() = default;

void MButton::zoomTitleTo(float scale, bool animated) {
    if (!m_title) return;
    // A zoom still running would overwrite the scale set here on its next step.
    m_title->stopAllActions();
    if (animated) {
        m_title->runAction(eng::ScaleTo::create(kZoomDuration, scale, scale));
    } else {
        m_title->setScaleX(scale);
        m_title->setScaleY(scale);
    }
}

void MButton::onPressStateChangedToPressed() {
    // m_zoomScale is the extra share, not the final scale: 0.1 gives 1.1.
    const float zoomed = 1 + m_zoomScale;
    if (m_normal) m_normal->setGray(false);
    if (m_hasPressed) {
        m_normal->setVisible(false);
        m_pressed->setVisible(true);
        m_disabled->setVisible(false);
        // With the action switched off the pictures still swap, but nothing is scaled, and the
        // release returns early to match.
        if (!m_pressedActionEnabled) return;
        m_normal->stopAllActions();
        stopAllActions();
        m_pressed->runAction(eng::ScaleTo::create(kZoomDuration, zoomed, zoomed));
        setScale(zoomed, zoomed);
        zoomTitleTo(zoomed, true);
        return;
    }
    // No pressed picture: the button itself is the press feedback.
    setVisible(true);
    if (m_pressed) m_pressed->setVisible(true);
    if (m_disabled) m_disabled->setVisible(false);
    stopAllActions();
    setScale(zoomed, zoomed);
    zoomTitleTo(zoomed, false);
}

void MButton::onPressStateChangedToNormal() {
    if (m_normal) {
        m_normal->setVisible(true);
        m_normal->setGray(false);
    }
    if (m_pressed) m_pressed->setVisible(false);
    if (m_disabled) m_disabled->setVisible(false);
    if (m_hasPressed) {
        if (!m_pressedActionEnabled) return;
        // The press zoom may still be running after a quick tap; it must stop before the scale
        // goes back to 1, or it would carry on towards the zoomed size.
        stopAllActions();
        m_pressed->stopAllActions();
        setScale(1);
        m_pressed->setScale(1);
        zoomTitleTo(1, m_unifySize);
        return;
    }
    stopAllActions();
    setScale(1);
    zoomTitleTo(1, false);
}

void MButton::onPressStateChangedToDisabled() {
    if (m_hasDisabled) {
        if (m_normal) m_normal->setVisible(false);
        m_disabled->setVisible(true);
    } else if (m_hasNormal) {
        // Both other states clear the gray again when the button is enabled.
        m_normal->setGray(true);
    }
    // The button can be disabled in mid-press, so the pressed picture and the zoom are undone here
    // as well.
    if (m_pressed) {
        m_pressed->setVisible(false);
        m_pressed->setScale(1);
    }
    setScale(1);
}
