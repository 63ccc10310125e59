#include "battle/AutoPlayer.h"

#include "battle/BattleLayer.h"
#include "dialogs/BattleFaied.h"
#include "dialogs/BattleWin.h"
#include "engine/Engine.h"
#include "shell/GameScene.h"
#include "shell/MainControl.h"

namespace {

// The centre of a named button in the layout of a dialog, in design space.
bool buttonCentre(eng::Node* root, const char* name, eng::Vec2& where) {
    eng::Node* button = root ? root->getChildByName(name) : nullptr;
    if (!button || !button->isVisibleInTree()) return false;
    const eng::Size size = button->getContentSize();
    where = button->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
    return true;
}

BattleFaied* failDialogOf(BattleLayer* battle) {
    for (eng::Node* child : battle->getChildren()) {
        if (auto* dialog = dynamic_cast<BattleFaied*>(child)) return dialog;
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
    // A dialog first: while the curtains close its buttons are blocked, and the tap simply
    // comes again a second later.
    if (auto* win = dynamic_cast<BattleWin*>(battle->getChildByTag(BattleLayer::kTagWinDialog))) {
        return buttonCentre(win->getLayoutRoot(), "Button_3", where);
    }
    if (BattleFaied* fail = failDialogOf(battle)) return buttonCentre(fail->getLayoutRoot(), "Button_2", where);
    if (!battle->isBattleRunning() || battle->getPoints().empty()) return false;
    eng::Sprite* picture = m_rightSide ? battle->getRightImg() : battle->getLeftImg();
    if (!picture) return false;
    const DifPointData& p = battle->getPoints().front();
    where = picture->convertToWorldSpace(eng::Vec2(static_cast<float>(p.x), static_cast<float>(p.y)));
    m_rightSide = !m_rightSide;
    return true;
}

void AutoPlayer::tap(const eng::Vec2& where) {
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(kTouchId, where);
    dispatcher->dispatchTouchEnded(kTouchId, where);
    m_sinceTap = 0;
    ++m_taps;
}
