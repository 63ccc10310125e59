#include "twoplayer/BattleTwoPlayer.h"

#include <new>
#include <string>

#include "platform/AAdManager.h"
#include "state/MusicManager.h"
#include "twoplayer/TwoPlayerRules.h"
#include "ui/MaskLayer.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

BattleTwoPlayer::BattleTwoPlayer(const std::function<void(int)>& callback) : m_callback(callback) {
    AAdManager::getInstance()->showInss(3);
}

BattleTwoPlayer* BattleTwoPlayer::create(const std::function<void(int)>& callback, int result, int player1Score,
                                         int player2Score) {
    auto* dialog = new (std::nothrow) BattleTwoPlayer(callback);
    if (!dialog) return nullptr;
    if (!dialog->init(result, player1Score, player2Score)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

const char* BattleTwoPlayer::bannerFor(int result) {
    switch (result) {
        case TwoPlayerRules::RESULT_PLAYER_2: return "res/challenge/player_2_win.png";
        case TwoPlayerRules::RESULT_DRAW: return "res/challenge/two_player_draw.png";
        default: return nullptr;
    }
}

bool BattleTwoPlayer::init(int result, int player1Score, int player2Score) {
    if (!GameLayer::init()) return false;
    if (MaskLayer* mask = MaskLayer::createLayer(100)) addChild(mask);
    m_root = eng::CSLoader::createNode(kLayout);
    if (!m_root) return true;  // logged by the loader; a packaging fault
    m_root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_root->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight);  // centred, unlike the other results
    m_root->setScale(ScreenUtil::standardScale);
    addChild(m_root);

    auto clic = [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); };
    for (const auto& [name, code] :
         {std::pair<const char*, int>{"Button_share", kCodeShare}, {"Button_main", kCodeHome}}) {
        auto* button = dynamic_cast<eng::ui::Widget*>(m_root->getChildByName(name));
        if (!button) {
            eng::log("BattleTwoPlayer: %s has no %s", kLayout, name);
            continue;
        }
        button->setTag(code);
        button->addTouchEventListener(clic);
    }
    m_replay = UiHelp::createMButton("res/battlewin/battle_faied_use_time.png", clic, eng::Vec2(551.97f, 5), false);
    if (m_replay) {
        m_replay->setTag(kCodeAgain);
        m_root->addChild(m_replay);
        const eng::Size size = m_replay->getContentSize();
        eng::Label* caption = UiHelp::createLabel(UI_TEXT[7], eng::Vec2(size.width / 2, size.height / 2), m_replay,
                                                  eng::Color4B(0, 0, 0, 0), FontConfig{"", 38}, false, -1);
        if (caption) caption->enableBold();
    }

    for (const auto& [name, score] : {std::pair<const char*, int>{"1p_get", player1Score}, {"2p_get", player2Score}}) {
        if (auto* text = dynamic_cast<eng::ui::Text*>(m_root->getChildByName(name))) {
            text->setString(std::to_string(score));
        } else {
            eng::log("BattleTwoPlayer: %s has no %s", kLayout, name);
        }
    }
    auto* banner = dynamic_cast<eng::Sprite*>(m_root->getChildByName("player_1_win_5"));
    if (const char* picture = bannerFor(result); banner && picture) banner->setTexture(picture);
    return true;
}

void BattleTwoPlayer::touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    const int code = node->getTag();
    eng::RefPtr<BattleTwoPlayer> keep(this);  // the callback may replace the scene under us
    if (m_callback) m_callback(code);
    if (code != kCodeShare) removeFromParent();
}
