#include "dialogs/BattleFaied.h"


#include "platform/AAdManager.h"
#include "shell/CreateFunc.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/MButton.h"
#include "ui/MaskLayer.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

BattleFaied::BattleFaied(const std::function<void(int)>& callback) : m_callback(callback) {
    AAdManager::getInstance()->showInss(3);
}

BattleFaied* BattleFaied::create(const std::function<void(int)>& callback) { return createGameNode<BattleFaied>(callback); }

bool BattleFaied::init() {
    if (!GameLayer::init()) return false;
    if (MaskLayer* mask = MaskLayer::createLayer(100)) addChild(mask);
    m_root = eng::CSLoader::createNode(kLayout);
    if (!m_root) return true;  // logged by the loader; a packaging fault
    m_root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_root->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight + 50 * ScreenUtil::scaleY);
    m_root->setScale(ScreenUtil::standardScale);
    addChild(m_root);

    auto listen = [this](const char* name, int code) -> eng::ui::Widget* {
        auto* button = dynamic_cast<eng::ui::Widget*>(m_root->getChildByName(name));
        if (!button) {
            eng::log("BattleFaied: %s has no %s", kLayout, name);
            return nullptr;
        }
        button->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
        button->setTag(code);
        return button;
    };
    listen("Button_1", kCodeHome);
    addContinueButton();
    listen("Button_2", kCodeReplay);
    m_showMissed = listen("Button_3", kCodeShowMissed);
    if (m_showMissed) {
        const eng::Size size = m_showMissed->getContentSize();
        UiHelp::createLabel(UI_TEXT[kTextShowMissed], eng::Vec2(size.width / 2, size.height / 2), m_showMissed,
                            eng::Color4B(0, 0, 0, 0), FontConfig{"", 32}, false, -1);
    }
    return true;
}

void BattleFaied::addContinueButton() {
    m_continue = UiHelp::createMButton(
        "res/battlewin/battle_faied_use_time.png",
        [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); },
        eng::Vec2(551.97f, 5), false);
    if (!m_continue) return;
    m_continue->setTag(kCodeContinue);
    m_root->addChild(m_continue);
    const float half = m_continue->getContentSize().height / 2;
    UiHelp::createLabel(UI_TEXT[2], eng::Vec2(110, half), m_continue, eng::Color4B(0, 0, 0, 0), FontConfig{"", 32},
                        false, -1);
    // The clock count is read once: it cannot change while the dialog shows.
    if (DataManager::getInstance()->getTimeProps() >= 1) {
        if (eng::Sprite* clock = UiHelp::addImage("res/general/general_clock.png", m_continue, eng::Vec2(220, half),
                                                  false, 0, -1)) {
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
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    eng::RefPtr<BattleFaied> keep(this);  // the callback may restart the level under us
    const int code = node->getTag();
    // Shown again once the player has seen what they missed.
    if (code == kCodeShowMissed) setVisible(false);
    if (m_callback) m_callback(code);
    if (code != kCodeShowMissed) removeFromParent();
}
