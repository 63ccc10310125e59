// SPDX-License-Identifier: MIT
#include "ui/NodeAction.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "kit/Arrangement.h"
#include "ui/GameDialog.h"
#include "ui/ScreenUtil.h"

// Made on the first call and never released, so the pointer captured by a tip's last action stays
// valid however late that action runs.
NodeAction* NodeAction::keeper() {
    static NodeAction* kept = [] {
        auto* node = new NodeAction();
        node->init();
        return node;
    }();
    return kept;
}

namespace {

// The lowest edge, in the scene's space, of the layouts of the visible dialogs under node;
// negative when there is none.
float lowestDialogBottom(eng::Node* node) {
    if (!node->isVisible()) return -1;
    if (auto* dialog = dynamic_cast<GameDialog*>(node)) {
        if (eng::Node* root = dialog->getLayoutRoot()) return root->convertToWorldSpace(eng::Vec2(0, 0)).y;
    }
    float lowest = -1;
    for (eng::Node* child : node->getChildren()) {
        const float bottom = lowestDialogBottom(child);
        if (bottom >= 0 && (lowest < 0 || bottom < lowest)) lowest = bottom;
    }
    return lowest;
}

}  // namespace

float NodeAction::tipY(float tipHeight, float dialogBottom) {
    const float half = tipHeight / 2;
    if (dialogBottom < 0) return (kHeaderBandBottom - kTipGap) * ScreenUtil::scaleY - half;
    const float floor = half + kTipGap * ScreenUtil::scaleY;
    return dialogBottom / 2 > floor ? dialogBottom / 2 : floor;
}

void NodeAction::createAutoMissString(const std::string& text, const eng::Color3B& color) {
    NodeAction* receiver = keeper();
    auto* director = eng::Director::getInstance();
    eng::Scene* scene = director->getRunningScene();
    if (!scene) return;
    eng::Size win = director->getWinSize();
    auto* label = eng::Label::createWithSystemFont(text, "", kTipFontSize);
    if (!label) return;
    label->setTextColor(eng::Color4B(color));
    label->setScale(ScreenUtil::standardScale);
    label->enableBold();
    const float height = label->getContentSize().height * label->getScale();
    // Without a dialog the tip stands under the box's header, where an upright frame shows the box.
    const float dialogBottom = lowestDialogBottom(scene);
    const float lift = dialogBottom < 0 ? Arrangement::boxOrigin().y : 0;
    label->setPosition(win.width / 2, tipY(height, dialogBottom) + lift);
    // On the scene itself, not a layer, so the tip stays above every layer.
    scene->addChild(label);
    label->runAction(
        eng::Sequence::create(eng::DelayTime::create(kTipShowSeconds), eng::FadeOut::create(kTipFadeSeconds),
                              eng::CallFunc::create([receiver, label] { receiver->removeTipsFromParent(label); })));
}

void NodeAction::removeTipsFromParent(eng::Ref* object) {
    if (auto* node = dynamic_cast<eng::Node*>(object)) node->removeFromParentAndCleanup(true);
}
