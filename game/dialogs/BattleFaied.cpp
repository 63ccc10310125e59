// SPDX-License-Identifier: MIT
#include "dialogs/BattleFaied.h"

#include "kit/CreateFunc.h"
#include "platform/AAdManager.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/MButton.h"
#include "ui/MaskLayer.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

BattleFaied::BattleFaied(const Callback& callback) : GameDialog(callback) { AAdManager::getInstance()->showInss(3); }

BattleFaied* BattleFaied::create(const Callback& callback) { return createGameNode<BattleFaied>(callback); }

bool BattleFaied::init() {
    if (!GameLayer::init()) return false;
    if (MaskLayer* mask = MaskLayer::createLayer(100)) addChild(mask);
    if (!placeLayout(kLayout)) return true;
    bindButtons({{"Button_1", DIALOG_HOME}, {"Button_2", DIALOG_REPLAY}, {"Button_3", DIALOG_SHOW_MISSED}},
                [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    addContinueButton();
    m_showMissed = captionButton("Button_3", kTextShowMissed);
    return true;
}

void BattleFaied::addContinueButton() {
    m_continue = UiHelp::createMButton(
        "res/battlewin/battle_faied_use_time.png",
        [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); },
        eng::Vec2(551.97f, 5), false);
    if (!m_continue) return;
    m_continue->setTag(DIALOG_USE_CLOCK);
    m_root->addChild(m_continue);
    const float half = m_continue->getContentSize().height / 2;
    UiHelp::createLabel(UI_TEXT[kTextContinue], eng::Vec2(110, half), m_continue, eng::Color4B(0, 0, 0, 0),
                        FontConfig{"", 32}, false, -1);
    // The clock count is read once: it cannot change while the dialog shows.
    if (DataManager::getInstance()->getTimeProps() >= 1) {
        if (eng::Sprite* clock =
                UiHelp::addImage("res/general/general_clock.png", m_continue, eng::Vec2(220, half), false, 0, -1)) {
            clock->setScale(0.6f);
        }
        return;
    }
    // A button, not a sprite, so that the clock too turns gray.
    if (eng::ui::Button* clock = eng::ui::Button::create("res/general/general_clock.png")) {
        clock->setPosition(220, half);
        clock->setScale(0.6f);
        m_continue->addChild(clock);
        clock->setEnabled(false);
    }
    m_continue->setEnabled(false);
}

void BattleFaied::touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    const std::optional<DialogCode> code = endedCode(sender, type);
    if (!code) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    if (*code == DIALOG_SHOW_MISSED) {
        setVisible(false);  // shown again once the player has seen what they missed
    } else {
        close();  // after the callback, which may restart the level
    }
    report(*code);
}

// Back goes home: a key pressed to leave must not spend a clock prop on continuing.
void BattleFaied::onBackKey() { tapDescendant(DIALOG_HOME); }
