// SPDX-License-Identifier: MIT
#include "ui/MaskLayer.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ImageView.h"
#include "kit/CreateFunc.h"

MaskLayer* MaskLayer::createLayer(int opacity) {
    return setUpGameNodeBy(new (std::nothrow) MaskLayer(), &MaskLayer::initWithOpacity, opacity);
}

MaskLayer::~MaskLayer() = default;

bool MaskLayer::initWithOpacity(int opacity) {
    if (!eng::Layer::init()) return false;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const auto alpha = static_cast<uint8_t>(opacity & 0xff);
    // The dim is the black picture drawn once over the whole screen: as a stretched nine-slice
    // it cost nine scaled blends for the same pixels. Without the picture the mask is invisible.
    if (eng::Sprite* dim = eng::Sprite::create(kMaskFile)) {
        const eng::Size pic = dim->getContentSize();
        dim->setScale(win.width / pic.width, win.height / pic.height);
        dim->setPosition(win.width / 2, win.height / 2);
        dim->setOpacity(alpha);
        addChild(dim);
    }
    // The widget draws nothing; it is there for the touches.
    auto* blocker = eng::ui::ImageView::create();
    if (!blocker) return false;
    blocker->setContentSize(win);
    blocker->setPosition(win.width / 2, win.height / 2);
    blocker->setTouchEnabled(true);
    blocker->setSwallowTouches(true);
    blocker->setOpacity(alpha);
    addChild(blocker);
    return true;
}

void MaskLayer::setNotSallowTouch() {
    setVisible(false);
    removeAllChildrenWithCleanup(true);
}

void MaskLayer::callback(eng::Ref*) {}
