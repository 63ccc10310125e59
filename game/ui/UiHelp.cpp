// SPDX-License-Identifier: MIT
#include "ui/UiHelp.h"

#include "engine/base/Log.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "kit/StringUtil.h"
#include "ui/MButton.h"
#include "ui/ScreenUtil.h"

namespace {

// Sheet frames and loose files need different Scale9Sprite factories, and the nine-slice helpers
// choose between them by this test. createSprite does its own lookup because it needs the frame
// itself.
bool hasFrame(const std::string& name) {
    return eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name) != nullptr;
}

// Each axis has its own factor, so a point keeps its relative place in the window. In a 2668 x
// 1125 window scaleX is 2 and scaleY is 1.5, so (100, 200) lands on (200, 300).
eng::Vec2 adaptedPos(const eng::Vec2& pos) { return {pos.x * ScreenUtil::scaleX, pos.y * ScreenUtil::scaleY}; }

// onto must not be null and must already have its final content size, since the centre is worked
// out once, here. On null nothing was attached.
eng::Label* centredLabel(eng::Node* onto, const std::string& title, int fontSize) {
    auto* label = eng::Label::createWithSystemFont(title, "", float(fontSize));
    if (!label) return nullptr;
    UiHelp::putNodeMiddle(onto, label);
    onto->addChild(label);
    return label;
}

}  // namespace

// The node must exist, so callers test for null first. Position follows both axes but the scale is
// the smaller factor: in a 2668 x 1125 window both sides of a picture grow by 1.5 and its
// proportions hold. The scale is assigned, so one set earlier is lost.
void UiHelp::place(eng::Node* node, const eng::Vec2& pos, bool adapt) {
    if (adapt) {
        node->setPosition(adaptedPos(pos));
        node->setScale(ScreenUtil::standardScale);
    } else {
        node->setPosition(pos);
    }
}

// ---- sprites and labels

eng::Sprite* UiHelp::createSprite(const std::string& file) {
    eng::Sprite* sprite = nullptr;
    // A sheet frame wins over a file of the same name. Its texture stays in the cache, because the
    // other frames of the sheet draw from it too.
    if (auto* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(file)) {
        sprite = eng::Sprite::createWithSpriteFrame(frame);
    } else {
        sprite = eng::Sprite::create(file);
        // The sprite holds its own reference; the cache must not keep loose pictures.
        if (sprite) eng::TextureCache::getInstance()->removeTextureForKey(file);
    }
    if (!sprite) eng::log("UiHelp::creareSprite failed file = %s", file.c_str());
    return sprite;
}

eng::Sprite* UiHelp::addImage(const std::string& file, eng::Node* parent, const eng::Vec2& pos, bool adapt, int z,
                              int tag) {
    eng::Sprite* sprite = createSprite(file);
    if (!sprite) return nullptr;
    place(sprite, pos, adapt);
    // Without a parent z and tag are dropped, and the caller has to give them in its own addChild.
    if (parent) parent->addChild(sprite, z, tag);
    return sprite;
}

eng::Sprite* UiHelp::addBgImage(const std::string& file, eng::Node* parent, const eng::Vec2& pos) {
    eng::Sprite* sprite = createSprite(file);
    if (!sprite) return nullptr;
    // place() would not do here: in a 2668 x 1125 window its uniform 1.5 makes a 1334 x 750
    // picture 2001 x 1125 and leaves 667 pixels of width bare. One factor per axis gives exactly
    // 2668 x 1125, at the price of the proportions.
    sprite->setScaleX(ScreenUtil::scaleX);
    sprite->setScaleY(ScreenUtil::scaleY);
    sprite->setPosition(adaptedPos(pos));
    if (parent) parent->addChild(sprite);
    return sprite;
}

eng::Sprite* UiHelp::addLogo(eng::Node* parent, int z, int tag) {
    // The position is already in window pixels, hence adapt is false. Adapting it would multiply
    // the height by scaleY a second time and, with a height of 1125, put the logo at 1687.5, above
    // the top edge.
    eng::Sprite* logo = addImage(kLogo, parent, eng::Vec2(0, ScreenUtil::height), false, z, tag);
    if (!logo) return nullptr;
    // With the top-left corner as anchor, the picture hangs down and right from that point, and
    // the scaling below leaves the corner where it is.
    logo->setAnchorPoint(eng::Vec2(0, 1));
    logo->setScale(ScreenUtil::scaleX, ScreenUtil::scaleY);
    return logo;
}

eng::Label* UiHelp::createLabel(const std::string& text, const eng::Vec2& pos, eng::Node* parent,
                                const eng::Color4B& outlineColor, const FontConfig& font, bool adapt, int outline) {
    auto* label = eng::Label::createWithSystemFont(text, font.fontName, font.fontSize, eng::Size::ZERO,
                                                   eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    if (!label) return nullptr;
    label->enableOutline(outlineColor, outline);  // a width <= 0 leaves it without one
    // The scale comes on top of the font size: size 24 at a standardScale of 1.5 is drawn as 36.
    place(label, pos, adapt);
    if (parent) parent->addChild(label);
    return label;
}

// ---- menu items

eng::MenuItemSprite* UiHelp::createItem(const std::string& file, const eng::Vec2& pos,
                                        const eng::ccMenuCallback& callback, bool adapt) {
    eng::Sprite* normal = createSprite(file);
    if (!normal) return nullptr;
    // A node can have only one parent, so each state of the item needs a sprite of its own. Only
    // the normal one is required; a failure here is passed on as null.
    eng::Sprite* selected = createSprite(file);
    if (selected) selected->setColor(kPressedTint);
    return careateSpriteItem(normal, selected, pos, callback, adapt);
}

eng::MenuItemSprite* UiHelp::createItem(const std::string& normalFile, const std::string& selectedFile,
                                        const eng::Vec2& pos, const eng::ccMenuCallback& callback, bool adapt) {
    eng::Sprite* normal = createSprite(normalFile);
    if (!normal) return nullptr;
    // The selected picture also serves as the disabled look, so a disabled item looks like a
    // pressed one. It is created twice because the two states cannot share a node.
    auto* item = eng::MenuItemSprite::create(normal, createSprite(selectedFile), createSprite(selectedFile), callback);
    if (item) place(item, pos, adapt);
    return item;
}

// The last step of the one-picture, nine-slice and titled items. The item is placed, not its
// sprites, so both states share one position and scale. Neither sprite may have a parent yet.
eng::MenuItemSprite* UiHelp::careateSpriteItem(eng::Node* normal, eng::Node* selected, const eng::Vec2& pos,
                                               const eng::ccMenuCallback& callback, bool adapt) {
    auto* item = eng::MenuItemSprite::create(normal, selected, callback);
    if (item) place(item, pos, adapt);
    return item;
}

eng::MenuItemSprite* UiHelp::createItemScale(const std::string& file, const eng::Vec2& pos,
                                             const eng::ccMenuCallback& callback, const eng::Size& size, bool adapt) {
    // size is in design units when adapt is true: 200 x 80 at a standardScale of 1.5 shows as 300
    // x 120.
    eng::ui::Scale9Sprite* normal = createSprite9(file, size);
    if (!normal) return nullptr;
    eng::ui::Scale9Sprite* selected = createSprite9(file, size);
    if (selected) selected->setColor(kPressedTint);
    return careateSpriteItem(normal, selected, pos, callback, adapt);
}

eng::MenuItemSprite* UiHelp::createItem(const std::string& file, const eng::Vec2& pos,
                                        const eng::ccMenuCallback& callback, const eng::Rect& rect,
                                        const eng::Size& size, bool adapt) {
    // Called once per state, so that each gets its own sprite cut by the same rect.
    auto make = [&]() -> eng::ui::Scale9Sprite* {
        if (hasFrame(file)) return eng::ui::Scale9Sprite::createWithSpriteFrameName(file, rect);
        return eng::ui::Scale9Sprite::create(file, rect);
    };
    eng::ui::Scale9Sprite* normal = make();
    eng::ui::Scale9Sprite* selected = make();
    // Unlike the one-picture items, both sprites are required, since both are resized below. The
    // equal sizes keep the item from jumping when it is pressed.
    if (!normal || !selected) return nullptr;
    normal->setContentSize(size);
    selected->setContentSize(size);
    selected->setColor(kPressedTint);
    return careateSpriteItem(normal, selected, pos, callback, adapt);
}

eng::MenuItemSprite* UiHelp::createItemTitle(const std::string& file, const std::string& title, const eng::Vec2& pos,
                                             const eng::ccMenuCallback& callback, int fontSize, bool adapt) {
    eng::Sprite* normal = createSprite(file);
    eng::Sprite* selected = eng::Sprite::create(file);  // straight from the file, not a sheet frame
    // Both must exist before the titles go on, because centredLabel adds to its node without a
    // test.
    if (!normal || !selected) return nullptr;
    centredLabel(normal, title, fontSize);
    selected->setColor(kPressedTint);
    // The title takes the same tint as its picture, so the two darken together. Each state carries
    // its own label, which moves and scales with the item.
    if (eng::Label* label = centredLabel(selected, title, fontSize)) label->setColor(kPressedTint);
    return careateSpriteItem(normal, selected, pos, callback, adapt);
}

// ---- buttons

namespace {

// Does the work of place(), which is private to UiHelp and out of reach for a free function.
// Taking the base type lets Button and MButton share it.
void setUpButton(eng::ui::Button* button, const UiHelp::ButtonCallback& callback, const eng::Vec2& pos, bool adapt) {
    if (adapt) {
        button->setScale(ScreenUtil::standardScale);
        button->setPosition(adaptedPos(pos));
    } else {
        button->setPosition(pos);
    }
    button->addTouchEventListener(callback);
}

}  // namespace

eng::ui::Button* UiHelp::createButton(const std::string& normal, const ButtonCallback& callback, const eng::Vec2& pos,
                                      bool adapt, TexType texType, const std::string& pressed,
                                      const std::string& disabled) {
    auto* button = eng::ui::Button::create(normal, pressed, disabled, texType);
    if (button) setUpButton(button, callback, pos, adapt);
    return button;
}

MButton* UiHelp::createMButton(const std::string& normal, const ButtonCallback& callback, const eng::Vec2& pos,
                               bool adapt, TexType texType, const std::string& pressed, const std::string& disabled) {
    MButton* button = MButton::create(normal, pressed, disabled, texType);
    if (button) setUpButton(button, callback, pos, adapt);
    return button;
}

// ---- nine-slice sprites, edit box, text menu

eng::ui::Scale9Sprite* UiHelp::createSprite9(const std::string& file, const eng::Size& size) {
    eng::ui::Scale9Sprite* sprite =
        hasFrame(file) ? eng::ui::Scale9Sprite::createWithSpriteFrameName(file) : eng::ui::Scale9Sprite::create(file);
    // Resizing stretches the middle parts and leaves the corners as drawn; a scale set later by
    // place() enlarges the corners too.
    if (sprite) sprite->setContentSize(size);
    return sprite;
}

eng::ui::Scale9Sprite* UiHelp::createSprite9(const std::string& file, const eng::Size& size, eng::Node* parent,
                                             const eng::Vec2& pos, bool adapt, int z) {
    eng::ui::Scale9Sprite* sprite = createSprite9(file, size);
    if (!sprite) return nullptr;
    place(sprite, pos, adapt);
    if (parent) parent->addChild(sprite, z);
    return sprite;
}

eng::ui::EditBox* UiHelp::createEditBox(const std::string& bgFile, const eng::Rect& capInsets,
                                        eng::ui::EditBox::InputMode mode, eng::ui::EditBoxDelegate* delegate) {
    // This looks for a file only, with no sheet frame tried first.
    auto* background = eng::ui::Scale9Sprite::create(capInsets, bgFile);
    if (!background) return nullptr;
    background->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The box takes the background's own size. It comes back neither placed nor attached, which is
    // left to the caller.
    auto* box = eng::ui::EditBox::create(background->getContentSize(), background);
    if (!box) return nullptr;
    box->setInputMode(mode);
    box->setDelegate(delegate);
    return box;
}

eng::MenuItemFont* UiHelp::createFontMenu(const std::string& text, eng::Node* parent,
                                          const eng::ccMenuCallback& callback, const eng::Color3B& color,
                                          unsigned fontSize, const eng::Vec2& pos, int tag, int z) {
    auto* item = eng::MenuItemFont::create(text, callback);
    if (!item) return nullptr;
    item->setFontSizeObj(int(fontSize));
    item->setColor(color);
    item->setScale(ScreenUtil::standardScale);
    item->setTag(tag);
    auto* menu = eng::Menu::createWithArray({item});
    if (!menu) return item;
    // Only the item is scaled; pos has to be in the parent's coordinates already.
    menu->setPosition(pos);
    if (parent) parent->addChild(menu, z);
    // The item's parent is the new menu, so moving or removing the whole thing goes through
    // item->getParent(). With a null parent that menu is unattached and must be added or retained,
    // not the item.
    return item;
}

// ---- layout helpers and cache maintenance

void UiHelp::putNodeMiddle(eng::Node* parent, eng::Node* child) {
    if (!parent || !child) return;
    // Some nodes, such as layers, are positioned by their bottom-left corner whatever their
    // anchor. Clearing the flag makes the position below mean the centre.
    child->setIgnoreAnchorPointForPosition(false);
    child->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    const eng::Size& size = parent->getContentSize();
    // Children live in the parent's unscaled space, so its scale plays no part: a 200 x 80 parent
    // gives (100, 40).
    child->setPosition(size.width / 2, size.height / 2);
}

bool UiHelp::bringChildToTop(eng::Node* parent, eng::Node* child) {
    if (!parent || !child) return false;
    // The list is in drawing order only after sorting; without this, back() could be a child that
    // is not on top.
    parent->sortAllChildren();
    const auto& children = parent->getChildren();
    if (children.empty()) return false;
    // If the top child has z 5, this one gets 6. child must already belong to parent, which is not
    // tested here.
    parent->reorderChild(child, children.back()->getLocalZOrder() + 1);
    return true;
}

void UiHelp::removeTextureFromPlist(const std::string& name) {
    eng::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
    std::string key = name;
    StringUtil::replaceEndDistinct(key, "plist", "pvr.ccz");
    eng::TextureCache::getInstance()->removeTextureForKey(key);
}

void UiHelp::adaptationScale(eng::Node* node) {
    if (!node) return;
    node->setScaleX(ScreenUtil::scaleX);
    node->setScaleY(ScreenUtil::scaleY);
}

void UiHelp::adaptationPos(eng::Node* node) {
    // The result overwrites the design position, so call this once per node: with scaleX 2 an x of
    // 100 becomes 200, and a second call makes it 400.
    if (node) node->setPosition(adaptedPos(node->getPosition()));
}

void UiHelp::adaptationStandarPos(eng::Node* node) {
    // One factor for both axes keeps the shape of a group of nodes: at 1.5, (100, 200) becomes
    // (150, 300). A second call multiplies again.
    if (node) node->setPosition(node->getPosition() * ScreenUtil::standardScale);
}

void UiHelp::autoAdapt(eng::Node* node) {
    if (!node) return;
    adaptationScale(node);
    node->setScale(ScreenUtil::standardScale);
}

// The position step compounds when repeated, while the scale step just assigns, so this too is for
// one call per node.
void UiHelp::autoXYAdapt(eng::Node* node) {
    if (!node) return;
    adaptationPos(node);
    adaptationScale(node);
}
