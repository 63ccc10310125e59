// SPDX-License-Identifier: MIT
#include "ui/MaskLayer.h"

#include <new>

#include "engine/nodes/Sprite.h"
#include "engine/ui/ImageView.h"
#include "kit/Arrangement.h"
#include "kit/CreateFunc.h"

MaskLayer* MaskLayer::createLayer(int opacity) {
    return setUpGameNodeBy(new (std::nothrow) MaskLayer(), &MaskLayer::initWithOpacity, opacity);
}

MaskLayer::~MaskLayer() = default;

bool MaskLayer::initWithOpacity(int opacity) {
    if (!eng::Layer::init()) return false;
    const auto alpha = static_cast<uint8_t>(opacity & 0xff);
    // The dim is the black picture drawn once over the whole screen: as a stretched nine-slice
    // it cost nine scaled blends for the same pixels. Without the picture the mask is invisible.
    if (eng::Sprite* dim = eng::Sprite::create(kMaskFile)) {
        dim->setOpacity(alpha);
        addChild(dim);
        m_dim = dim;
    }
    // The widget draws nothing; it is there for the touches.
    auto* blocker = eng::ui::ImageView::create();
    if (!blocker) return false;
    blocker->setTouchEnabled(true);
    blocker->setSwallowTouches(true);
    blocker->setOpacity(alpha);
    addChild(blocker);
    m_blocker = blocker;
    cover();
    m_turned = Arrangement::changed.connect([this] { cover(); });
    return true;
}

// The whole area, also beyond the box a portrait frame shows the screens in.
void MaskLayer::cover() {
    const eng::Rect area = Arrangement::areaInBox();
    const eng::Vec2 centre(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2);
    if (m_dim) {
        const eng::Size pic = m_dim->getContentSize();
        m_dim->setScale(area.size.width / pic.width, area.size.height / pic.height);
        m_dim->setPosition(centre);
    }
    if (m_blocker) {
        m_blocker->setContentSize(area.size);
        m_blocker->setPosition(centre);
    }
}

void MaskLayer::setNotSallowTouch() {
    setVisible(false);
    removeAllChildrenWithCleanup(true);
    m_dim = nullptr;
    m_blocker = nullptr;
}

void MaskLayer::callback(eng::Ref*) {}
