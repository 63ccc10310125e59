// SPDX-License-Identifier: MIT
#include "dialogs/BattleWin.h"

#include <cstdio>  // Required for: snprintf()
#include <new>

#include "kit/CreateFunc.h"
#include "platform/AAdManager.h"
#include "state/MusicManager.h"
#include "ui/MaskLayer.h"
#include "ui/UiText.h"

// Shows the result of a won battle by filling in a prepared layout. create passes the stars, time
// and clock props on to init, which writes them into the layout's named nodes and binds its three
// buttons to touchEvent. A tap plays a sound and reports its code to the callback; share alone
// leaves the dialog open.
BattleWin::BattleWin(const Callback& callback) : GameDialog(callback) { AAdManager::getInstance()->showInss(5); }

BattleWin* BattleWin::create(const Callback& callback, int stars, float usedTime, int clockProps) {
    return setUpGameNode(new (std::nothrow) BattleWin(callback), stars, usedTime, clockProps);
}

std::string BattleWin::formatUsedTime(float seconds) {
    char text[64];
    // A finite float has at most 39 digits before the point, so the buffer holds it with its
    // decimals and the mark.
    std::snprintf(text, sizeof text, "%.2f\u2018", seconds);
    return text;
}

bool BattleWin::init(int stars, float usedTime, int clockProps) {
    if (!GameLayer::init()) return false;
    // Only the top is capped: kNoStars is -1 and has to reach the checks below unchanged.
    if (stars > 5) stars = 5;
    if (MaskLayer* mask = MaskLayer::createLayer(100)) addChild(mask);

    // Without its layout the dialog is a plain panel with the same three buttons.
    if (!placeLayout(kLayout)) return true;

    // Missing named nodes are skipped: the rest of the dialog still works.
    eng::Node* panel = m_root->getChildByName("battle_win_back_1");
    if (panel) {
        for (int i = 0; i < 5; ++i) {
            m_stars[i] =
                dynamic_cast<eng::Sprite*>(panel->getChildByName("batttle_win_star_01_" + std::to_string(i + 1)));
            // Node names count from 1 and i from 0: with 3 stars, the nodes ending in 1 to 3 are
            // filled, while 4 and 5 keep the layout's picture. With kNoStars none is filled and
            // all are hidden.
            if (m_stars[i] && i < stars) m_stars[i]->setTexture(kFilledStar);
            if (m_stars[i] && stars == kNoStars) m_stars[i]->setVisible(false);
        }
        if (auto* used = dynamic_cast<eng::ui::Text*>(panel->getChildByName("Text_use_time"))) {
            used->setString(stars == kNoStars ? UI_TEXT[kTextRelaxed] : formatUsedTime(usedTime));
        }
        if (auto* props = dynamic_cast<eng::ui::Text*>(panel->getChildByName("Text_get_time_prop_num"))) {
            props->setString("+" + std::to_string(clockProps));
        }
    }
    bindButtons({{"Button_1", DIALOG_SHARE}, {"Button_2", DIALOG_HOME}, {"Button_3", DIALOG_NEXT}},
                [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touchEvent(sender, type); });
    return true;
}

void BattleWin::touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    const std::optional<DialogCode> code = endedCode(sender, type);
    if (!code) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    if (*code != DIALOG_SHARE) close();  // after the callback, which may replace the level
    report(*code);
}

// Back presses next level.
void BattleWin::onBackKey() { tapDescendant(DIALOG_NEXT); }
