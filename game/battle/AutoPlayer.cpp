#include "battle/AutoPlayer.h"

#include "battle/BattleLayer.h"
#include "dialogs/BattleFaied.h"
#include "dialogs/BattleWin.h"
#include "engine/Engine.h"
#include "shell/GameScene.h"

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

}  // namespace

void AutoPlayer::update(float dt) {
    m_sinceTap += dt;
    if (m_sinceTap < kTapInterval) return;
    auto* scene = dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    auto* battle = scene ? dynamic_cast<BattleLayer*>(scene->getLayer()) : nullptr;
    eng::Vec2 where;
    if (!battle || !nextTap(battle, where)) return;
    tap(where);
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
