#include "ui/MaskLayer.h"

#include <new>

#include "engine/platform/Director.h"
#include "engine/ui/ImageView.h"

MaskLayer* MaskLayer::createLayer(int opacity) {
    auto* layer = new (std::nothrow) MaskLayer();
    if (!layer) return nullptr;
    if (!layer->initWithOpacity(opacity)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MaskLayer::~MaskLayer() = default;

bool MaskLayer::initWithOpacity(int opacity) {
    if (!eng::Layer::init()) return false;
    auto* image = eng::ui::ImageView::create(kMaskFile);
    // A missing picture still leaves a blocking (invisible) widget: the mask's job is the touch.
    if (!image) image = eng::ui::ImageView::create();
    if (!image) return false;
    eng::Size win = eng::Director::getInstance()->getWinSize();
    image->setScale9Enabled(true);
    image->setCapInsets(eng::Rect(10, 10, 5, 5));
    image->setContentSize(win);
    image->setPosition(win.width / 2, win.height / 2);
    image->setTouchEnabled(true);
    image->setSwallowTouches(true);
    image->setOpacity(static_cast<uint8_t>(opacity & 0xff));
    addChild(image);
    return true;
}

void MaskLayer::setNotSallowTouch() {
    setVisible(false);
    removeAllChildrenWithCleanup(true);
}

void MaskLayer::callback(eng::Ref*) {}
