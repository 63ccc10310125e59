// SPDX-License-Identifier: MIT
#include "shell/AppLayer.h"

#include "engine/nodes/Sprite.h"
#include "kit/CreateFunc.h"
#include "ui/ScreenUtil.h"
#include "ui/UiText.h"

AppLayer* AppLayer::create() { return createGameNode<AppLayer>(); }

bool AppLayer::init() {
    if (!GameLayer::init()) return false;
    auto* bg = eng::Sprite::create(UI_BG_FILE);
    if (!bg) return true;  // a missing background is a packaging fault; the layer still works
    bg->setScale(ScreenUtil::coverScale());
    bg->setPosition(320 * ScreenUtil::scaleX, 480 * ScreenUtil::scaleY);
    addChild(bg);
    return true;
}
