// SPDX-License-Identifier: MIT
#include "shell/AutoPlayer.h"

#include "battle/BattleLayer.h"
#include "battle/HitTest.h"
#include "challenge/ChallegeBattle.h"
#include "challenge/ChallegeResult.h"
#include "dialogs/BattleFaied.h"
#include "dialogs/BattleWin.h"
#include "engine/Engine.h"
#include "kit/GameScene.h"
#include "kit/MainControl.h"
#include "twoplayer/BattleTwoPlayer.h"
#include "twoplayer/TwoPlayerBattle.h"

namespace {

// The centre of a named button in the layout of a dialog, in design space.
bool buttonCentre(eng::Node* root, const char* name, eng::Vec2& where) {
    eng::Node* button = root ? root->getChildByName(name) : nullptr;
    if (!button || !button->isVisibleInTree()) return false;
    const eng::Size size = button->getContentSize();
    where = button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    return true;
}

template <class Dialog>
Dialog* dialogOf(BattleLayer* battle) {
    for (eng::Node* child : battle->getChildren()) {
        if (auto* dialog = dynamic_cast<Dialog*>(child)) return dialog;
    }
    return nullptr;
}

// The first chapter-set button on the chooser's current page.
bool firstSetButton(eng::Node* chooser, eng::Vec2& where) {
    for (eng::Node* child : chooser->getChildren()) {
        auto* pages = dynamic_cast<eng::ui::PageView*>(child);
        if (!pages) continue;
        eng::ui::Layout* page = pages->getPage(pages->getCurrentPageIndex());
        if (!page || page->getChildren().empty()) return false;
        eng::Node* button = page->getChildren().front();
        const eng::Size size = button->getContentSize();
        where = button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
        return true;
    }
    return false;
}

// A point of the picture in none of the remaining differences; false when none is found.
bool emptySpot(const std::vector<DifPointData>& points, const eng::Size& picture, eng::Vec2& p) {
    for (float y = picture.height * 0.1f; y < picture.height; y += 16) {
        for (float x = picture.width * 0.1f; x < picture.width; x += 16) {
            if (hitDifference(points, eng::Vec2(x, y), picture).kind == DifferenceHit::MISS) {
                p = eng::Vec2(x, y);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void AutoPlayer::update(float dt) {
    m_sinceTap += dt;
    if (m_sinceTap < kTapInterval) return;
    auto* scene = dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    if (!scene || !scene->getLayer()) return;
    // A switch is on its way (a direct start, a dialog's answer): tap the new screen, not this one.
    if (scene != MainControl::getInstance()->getCurScene()) return;
    eng::Vec2 where;
    if (menuTap(scene, where)) {
        tap(where);
        return;
    }
    auto* battle = dynamic_cast<BattleLayer*>(scene->getLayer());
    if (!battle || !nextTap(battle, where)) return;
    tap(where);
}

bool AutoPlayer::menuTap(GameScene* scene, eng::Vec2& where) {
    m_touchId = kTouchId;
    eng::Node* layer = scene->getLayer();
    switch (scene->getSceneID()) {
        case SCENE_WELCOM: {
            // The single-player button (tag 0); a dialog over the menu would swallow the tap.
            eng::Node* single = layer->getChildByTag(0);
            if (!single) return false;
            const eng::Size size = single->getContentSize();
            where = single->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
            return true;
        }
        case SCENE_CHOOSE: return firstSetButton(layer, where);
        default: return false;
    }
}

bool AutoPlayer::nextTap(BattleLayer* battle, eng::Vec2& where) {
    m_touchId = kTouchId;
    // A dialog first: while the curtains close its buttons are blocked, and the tap simply
    // comes again a second later.
    if (dialogTap(battle, where)) return true;
    if (dialogOf<BattleTwoPlayer>(battle)) return false;  // the match is over: the players choose
    return pictureTap(battle, where);
}

bool AutoPlayer::dialogTap(BattleLayer* battle, eng::Vec2& where) {
    if (auto* win = dynamic_cast<BattleWin*>(battle->getChildByTag(BattleLayer::kTagWinDialog))) {
        return buttonCentre(win->getLayoutRoot(), "Button_3", where);
    }
    if (auto* fail = dialogOf<BattleFaied>(battle)) return buttonCentre(fail->getLayoutRoot(), "Button_2", where);
    if (auto* result = dialogOf<ChallegeResult>(battle))
        return buttonCentre(result->getLayoutRoot(), "Button_3", where);
    return false;
}

bool AutoPlayer::pictureTap(BattleLayer* battle, eng::Vec2& where) {
    if (!battle->isBattleRunning() || battle->getPoints().empty()) return false;
    auto* match = dynamic_cast<TwoPlayerBattle*>(battle);
    bool right = m_rightSide;
    if (match) {
        TimerBar* bar = match->barOf(right);
        if (!bar || bar->getCurTime() <= 0) right = !right;
    }
    eng::Sprite* picture = right ? battle->getRightImg() : battle->getLeftImg();
    if (!picture) return false;
    const bool endless = match || dynamic_cast<ChallegeBattle*>(battle);
    const DifPointData& first = battle->getPoints().front();
    eng::Vec2 p(static_cast<float>(first.x), static_cast<float>(first.y));
    if (endless && (m_pictureTaps + 1) % kMissEvery == 0) {
        emptySpot(battle->getPoints(), picture->getContentSize(), p);  // else it finds after all
    }
    where = picture->convertToWorldSpace(p);
    if (match && right) m_touchId = kTouchId + 1;
    m_rightSide = !right;
    ++m_pictureTaps;
    return true;
}

void AutoPlayer::tap(const eng::Vec2& where) {
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(m_touchId, where);
    dispatcher->dispatchTouchEnded(m_touchId, where);
    m_sinceTap = 0;
    ++m_taps;
}
