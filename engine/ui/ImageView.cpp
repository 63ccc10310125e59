// SPDX-License-Identifier: MIT
#include "engine/ui/ImageView.h"

#include "engine/base/Log.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"

namespace eng::ui {

// Shows one picture through a Scale9Sprite child kept centred in the widget. loadTexture() fills
// that child from a sprite-sheet frame or from a whole texture, then picks the widget's size and
// passes it to setContentSize(), which fits the child by resizing or scaling it. The renderer has
// to exist before a picture is loaded, so create() builds it first and the overload with a file
// name loads afterwards. A load that fails leaves the earlier picture and size in place.
ImageView* ImageView::create() {
    auto* v = new ImageView();
    if (!v->init()) {
        delete v;
        return nullptr;
    }
    v->m_renderer = Scale9Sprite::create();
    v->m_renderer->setScale9Enabled(false);
    v->addChild(v->m_renderer, -1);
    v->autorelease();
    return v;
}

ImageView* ImageView::create(const std::string& file, TextureResType type) {
    ImageView* v = create();
    if (v) v->loadTexture(file, type);
    return v;
}

void ImageView::loadTexture(const std::string& file, TextureResType type) {
    if (file.empty() || !m_renderer) return;
    if (type == TextureResType::PLIST) {
        SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
        if (!f) {
            eng::warn("ImageView: sprite frame %s not found", file.c_str());
            return;
        }
        // The renderer's current cap insets are handed back to it, so insets set before a load
        // carry over to the new picture.
        m_renderer->initWithTexture(f->getTexture(), f->getRect(), f->isRotated(), m_renderer->getCapInsets());
    } else {
        Texture2D* t = TextureCache::getInstance()->addImage(file);
        if (!t) {
            eng::warn("ImageView: picture %s not found", file.c_str());
            return;
        }
        Rect whole(0, 0, float(t->getPixelsWide()), float(t->getPixelsHigh()));
        m_renderer->initWithTexture(t, whole, false, m_renderer->getCapInsets());
    }
    m_renderer->setScale9Enabled(m_scale9);
    // Without nine-slice the widget takes the picture's size; with it, it keeps its own.
    if (!m_scale9 || (m_contentSize.width <= 0 && m_contentSize.height <= 0))
        setContentSize(m_renderer->getOriginalSize());
    else
        setContentSize(m_contentSize);
}

void ImageView::setScale9Enabled(bool enabled) {
    m_scale9 = enabled;
    if (m_renderer) m_renderer->setScale9Enabled(enabled);
    setContentSize(m_contentSize);
}

void ImageView::setCapInsets(const Rect& insets) {
    if (m_renderer) m_renderer->setCapInsets(insets);
}

void ImageView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    // create() runs init() before the renderer exists; a size set that early reaches only the
    // widget.
    if (!m_renderer) return;
    m_renderer->setPosition(Vec2(size.width / 2, size.height / 2));
    Size original = m_renderer->getOriginalSize();
    // A renderer without a usable original size also goes this way, which keeps the divisions
    // below from dividing by zero.
    if (m_scale9 || original.width <= 0 || original.height <= 0) {
        m_renderer->setContentSize(size);
    } else {
        // A plain picture is stretched to the widget's size.
        m_renderer->setContentSize(original);
        // The axes scale independently, so proportions may change: a 100x50 picture in a 200x200
        // widget gets scales 2 and 4.
        m_renderer->setScaleX(size.width / original.width);
        m_renderer->setScaleY(size.height / original.height);
    }
}

}  // namespace eng::ui
