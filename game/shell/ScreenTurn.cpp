// SPDX-License-Identifier: MIT
#include "shell/ScreenTurn.h"

#include <algorithm>  // Required for: std::max()

#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/GLView.h"
#include "kit/Arrangement.h"
#include "kit/GameLayer.h"
#include "kit/GameScene.h"
#include "shell/DesignSize.h"

namespace screen_turn {
namespace {
eng::Size g_box;  // fixed at launch: the screens' values (ScreenUtil) never change after it

void apply(eng::GLView* view, const eng::Size& area) {
    view->setDesignResolutionSize(area.width, area.height, eng::ResolutionPolicy::SHOW_ALL);
    Arrangement::set(g_box, area);
}

void relayRunningScene() {
    // Null both when no scene runs and when the running one is of another class; neither has a
    // layer to place again.
    auto* scene = dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    if (!scene) return;
    dress(scene);
    eng::Node* layer = scene->getLayer();
    Arrangement::fit(layer);
    // Told last, so the screen lays itself out with the new area set and its layer already fitted.
    if (auto* screen = dynamic_cast<GameLayer*>(layer)) screen->arrangementChanged();
}
}  // namespace

void dress(GameScene* scene) {
    if (!scene) return;
    eng::Node* surround = scene->getChildByTag(kTagSurround);
    if (!Arrangement::isPortrait()) {
        if (surround) surround->removeFromParent();
        return;
    }
    // A surround from an earlier call is reused, so dressing a scene again only scales and centres
    // it for the current area.
    if (!surround) {
        surround = eng::Sprite::create("res/welcom/welcom_back.jpg");
        if (!surround) return;  // black bars then; the engine has said why
        scene->addChild(surround, -1, kTagSurround);
    }
    const eng::Size pic = surround->getContentSize();
    const eng::Size area = Arrangement::area();
    if (pic.width <= 0 || pic.height <= 0) return;
    // The larger ratio covers both sides: a 1000 x 500 picture on a 750 x 1334 area takes
    // max(0.75, 2.668), becoming 2668 x 1334 with the excess width off the edges.
    surround->setScale(std::max(area.width / pic.width, area.height / pic.height));
    surround->setPosition(area.width / 2, area.height / 2);
}

eng::Size boxForLaunch(const eng::Size& frame) {
    // A square frame does not count as portrait: 1000 x 1000 goes on to the design rule and gives
    // 1334 x 1334.
    if (frame.height > frame.width) return eng::Size(kDesignWidth, kDesignHeight);
    return designSizeForFrame(frame);
}

void arrange(eng::GLView* view, const eng::Size& frame) {
    g_box = boxForLaunch(frame);
    apply(view, Arrangement::areaFor(frame, g_box));
}

void arrangeAtLaunch(eng::GLView* view) {
    arrange(view, view->getFrameSize());
    // Registered after arrange, so the box is set before a frame change can use it.
    view->setFrameSizeCallback([view](const eng::Size& size) { frameChanged(view, size); });
}

void frameChanged(eng::GLView* view, const eng::Size& frame) {
    if (g_box.width <= 0) return;
    const eng::Size area = Arrangement::areaFor(frame, g_box);
    // Must be compared before apply, which hands the new area to the arrangement; afterwards the
    // two would agree and no turn would be seen.
    if (Arrangement::orientationOf(area) == Arrangement::orientation()) return;
    apply(view, area);
    relayRunningScene();
}

}  // namespace screen_turn
