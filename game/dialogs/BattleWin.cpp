#include "dialogs/BattleWin.h"

#include <cstdio>  // Required for: snprintf()
#include <new>

#include "platform/AAdManager.h"
#include "state/MusicManager.h"
#include "ui/MaskLayer.h"
#include "ui/ScreenUtil.h"

BattleWin::BattleWin(const std::function<void(int)>& callback) : m_callback(callback) {
    AAdManager::getInstance()->showInss(5);
}

BattleWin* BattleWin::create(const std::function<void(int)>& callback, int stars, float usedTime, int clockProps) {
    auto* dialog = new (std::nothrow) BattleWin(callback);
    if (!dialog) return nullptr;
    if (!dialog->init(stars, usedTime, clockProps)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string BattleWin::formatUsedTime(float seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f\u2018", seconds);
    return text;
}

bool BattleWin::init(int stars, float usedTime, int clockProps) {
    if (!GameLayer::init()) return false;
    if (stars > 5) stars = 5;
    if (MaskLayer* mask = MaskLayer::createLayer(100)) addChild(mask);

    m_root = eng::CSLoader::createNode(kLayout);
    // A missing layout is a packaging fault: the dialog then shows only its mask, and the
    // battle below stays reachable through nothing but the scene switch.
    if (!m_root) return true;
    m_root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_root->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight + 50 * ScreenUtil::scaleY);
    m_root->setScale(ScreenUtil::standardScale);
    addChild(m_root);

    // Missing named nodes are skipped: the rest of the dialog still works.
    eng::Node* panel = m_root->getChildByName("battle_win_back_1");
    if (panel) {
        for (int i = 0; i < 5; ++i) {
            m_stars[i] = dynamic_cast<eng::Sprite*>(panel->getChildByName("batttle_win_star_01_" + std::to_string(i + 1)));
            if (m_stars[i] && i < stars) m_stars[i]->setTexture(kFilledStar);
        }
        if (auto* used = dynamic_cast<eng::ui::Text*>(panel->getChildByName("Text_use_time"))) {
            used->setString(formatUsedTime(usedTime));
        }
        if (auto* props = dynamic_cast<eng::ui::Text*>(panel->getChildByName("Text_get_time_prop_num"))) {
            props->setString("+" + std::to_string(clockProps));
        }
    }
    const struct {
        const char* name;
        int code;
    } buttons[] = {{"Button_1", kCodeShare}, {"Button_2", kCodeHome}, {"Button_3", kCodeNext}};
    for (const auto& b : buttons) {
        auto* button = dynamic_cast<eng::ui::Widget*>(m_root->getChildByName(b.name));
        if (!button) {
            eng::log("BattleWin: %s has no %s", kLayout, b.name);
            continue;
        }
        button->setTag(b.code);
        button->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    }
    return true;
}

void BattleWin::touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    const int code = node->getTag();
    eng::RefPtr<BattleWin> keep(this);  // the callback may replace the level under us
    if (m_callback) m_callback(code);
    if (code != kCodeShare) removeFromParent();
}

// Back presses next level.
void BattleWin::onBackKey() { tapDescendant(kCodeNext); }
