/*
 * Shows a short text on the running scene, then fades it out and removes it by a chain of actions.
 * The last action calls removeTipsFromParent on one shared node from keeper(), so callers need no
 * object of their own and keep no handle to the tip.
 */
#include "ui/NodeAction.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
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

void NodeAction::createAutoMissString(const std::string& text, const eng::Color3B& color) {
    NodeAction* receiver = keeper();
    auto* director = eng::Director::getInstance();
    eng::Scene* scene = director->getRunningScene();
    if (!scene) return;
    eng::Size win = director->getWinSize();
    auto* label = eng::Label::createWithSystemFont(text, "", kTipFontSize);
    if (!label) return;
    label->setTextColor(eng::Color4B(color));
    // Centred across the window at nine tenths of its height: y is 675 in a window 750 high.
    label->setPosition(win.width / 2, win.height * 0.9f);
    label->setScale(ScreenUtil::standardScale);
    // On the scene itself, not a layer, so the tip stays above every layer.
    scene->addChild(label);
    label->enableBold();
    // The steps run one after another, so the label is removed only when the fade is complete. The
    // label runs the sequence itself, which is why the callback can hold it as a plain pointer.
    label->runAction(eng::Sequence::create(eng::DelayTime::create(kTipShowSeconds),
                                           eng::FadeOut::create(kTipFadeSeconds),
                                           eng::CallFunc::create([receiver, label] {
                                               receiver->removeTipsFromParent(label);
                                           })));
}

void NodeAction::removeTipsFromParent(eng::Ref* object) {
    if (auto* node = dynamic_cast<eng::Node*>(object)) node->removeFromParentAndCleanup(true);
}
