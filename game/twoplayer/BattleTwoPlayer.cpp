// SPDX-License-Identifier: MIT
#include "twoplayer/BattleTwoPlayer.h"

#include <new>
#include <string>

#include "battle/TitlePictures.h"
#include "kit/CreateFunc.h"
#include "platform/AAdManager.h"
#include "state/MusicManager.h"
#include "twoplayer/TwoPlayerRules.h"
#include "ui/MaskLayer.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

// Shows how a two-player match ended and hands the choice made back through the callback. create
// passes the result and both scores on to init, which loads the layout, ties its buttons to one
// touch handler, adds the replay button and fills in scores and pictures. Taps end in touchEvent,
// which closes the dialog unless the choice was share and then reports the code; Back goes by way
// of the replay button. The constructor calls showInss(3) before anything of the panel exists.
BattleTwoPlayer::BattleTwoPlayer(const Callback& callback) : GameDialog(callback) {
    AAdManager::getInstance()->showInss(3);
}

BattleTwoPlayer* BattleTwoPlayer::create(const Callback& callback, int result, int player1Score, int player2Score) {
    return setUpGameNode(new (std::nothrow) BattleTwoPlayer(callback), result, player1Score, player2Score);
}

const char* BattleTwoPlayer::bannerFor(int result) {
    switch (result) {
        case TwoPlayerRules::RESULT_PLAYER_2: return titlePictureFile(TitlePicture::PLAYER_2_WIN);
        case TwoPlayerRules::RESULT_DRAW: return titlePictureFile(TitlePicture::DRAW);
        default: return titlePictureFile(TitlePicture::PLAYER_1_WIN);
    }
}

bool BattleTwoPlayer::init(int result, int player1Score, int player2Score) {
    if (!GameLayer::init()) return false;
    if (MaskLayer* mask = MaskLayer::createLayer(100)) addChild(mask);
    // Without the layout init still succeeds but stops here: no buttons are bound, no scores or
    // banner are set, and m_replay stays null, so users of getReplayButton must allow for null.
    if (!placeLayout(kLayout, 0)) return true;  // centred, unlike the other results; logged by the loader

    auto clic = [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); };
    bindButtons({{"Button_share", DIALOG_SHARE}, {"Button_main", DIALOG_HOME}}, clic);
    m_replay = UiHelp::createMButton("res/battlewin/battle_faied_use_time.png", clic, eng::Vec2(551.97f, 5), false);
    if (m_replay) {
        // onBackKey looks the button up by this tag, so both places must keep using the same code.
        m_replay->setTag(DIALOG_TWO_PLAYER);
        m_root->addChild(m_replay);
        const eng::Size size = m_replay->getContentSize();
        eng::Label* caption = UiHelp::createLabel(UI_TEXT[kTextPlayAgain], eng::Vec2(size.width / 2, size.height / 2),
                                                  m_replay, eng::Color4B(0, 0, 0, 0), FontConfig{"", 38}, false, -1);
        if (caption) caption->enableBold();
    }

    for (const auto& [name, score] : {std::pair<const char*, int>{"1p_get", player1Score}, {"2p_get", player2Score}}) {
        // The cast gives null for a missing child and for one of another type alike; either is
        // logged, and the other score is still written.
        if (auto* text = dynamic_cast<eng::ui::Text*>(m_root->getChildByName(name))) {
            text->setString(std::to_string(score));
        } else {
            eng::warn("BattleTwoPlayer: %s has no %s", kLayout, name);
        }
    }
    // The layout holds the English pictures; the caption language picks.
    if (auto* banner = dynamic_cast<eng::Sprite*>(m_root->getChildByName("player_1_win_5")))
        banner->setTexture(bannerFor(result));
    if (auto* versus = dynamic_cast<eng::Sprite*>(m_root->getChildByName("two_vs")))
        versus->setTexture(titlePictureFile(TitlePicture::VERSUS));
    return true;
}

void BattleTwoPlayer::touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    const std::optional<DialogCode> code = endedCode(sender, type);
    if (!code) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    if (*code != DIALOG_SHARE) close();  // takes effect after the callback, which may replace the scene
    report(*code);
}

void BattleTwoPlayer::onBackKey() { tapDescendant(DIALOG_TWO_PLAYER); }
