// SPDX-License-Identifier: MIT
#include "engine/ui/Menu.h"

#include <algorithm>

#include "engine/core/Director.h"

namespace eng {

// [SECTION] menu items
// [SECTION] the menu

// ---------------------------------------------------------------- [SECTION] menu items

MenuItem::MenuItem() { m_anchor = Vec2(0.5f, 0.5f); }

// Does nothing for a disabled item or one without a callback, even when called directly rather
// than through the menu.
void MenuItem::activate() {
    if (!m_enabled || !m_callback) return;
    RefPtr<MenuItem> keep(this);  // the callback may remove the item
    // The copy is what runs, so a callback that calls setCallback() on this item does not replace
    // the function object while it is executing.
    ccMenuCallback callback = m_callback;
    callback(this);
}

void MenuItem::selected() { m_selected = true; }
void MenuItem::unselected() { m_selected = false; }
void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }

// The position is where the anchor point lands, so the anchor offset is taken off to reach the
// corner: position (100, 50) with a 40x20 item anchored at its centre gives the origin (80, 40).
// Scale and rotation are not counted.
Rect MenuItem::rect() const {
    Vec2 anchor = getAnchorPointInPoints();
    return Rect(m_position.x - anchor.x, m_position.y - anchor.y, m_contentSize.width, m_contentSize.height);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback) {
    auto* item = new MenuItemSprite();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(callback);
    return item;
}

namespace {

// Puts an item picture in place of the old one; pictures sit at the item's lower-left corner.
Node* swapImage(Node* item, Node* old, Node* image) {
    // Setting the same picture again must not go through removeChild(), which could drop the last
    // reference to it.
    if (old == image) return image;
    if (old) item->removeChild(old);
    if (image) {
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        item->addChild(image);
    }
    return image;
}

}  // namespace

// Only the normal picture sets the item's size, and with it the area that takes touches. Passing
// null removes the picture but keeps the former size.
void MenuItemSprite::setNormalImage(Node* image) {
    m_normalImage = swapImage(this, m_normalImage, image);
    if (image) setContentSize(image->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    m_selectedImage = swapImage(this, m_selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    m_disabledImage = swapImage(this, m_disabledImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    // The base call comes first because updateImagesVisibility() reads the flag it sets.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Disabled wins over selected, and a look whose picture is absent falls through to the next one. A
// disabled item with no disabled picture therefore still shows its selected picture while
// selected, and otherwise the normal one.
void MenuItemSprite::updateImagesVisibility() {
    bool disabledLook = !m_enabled && m_disabledImage;
    bool selectedLook = !disabledLook && m_selected && m_selectedImage;
    if (m_normalImage) m_normalImage->setVisible(!disabledLook && !selectedLook);
    if (m_selectedImage) m_selectedImage->setVisible(selectedLook);
    if (m_disabledImage) m_disabledImage->setVisible(disabledLook);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const ccMenuCallback& callback) {
    // The normal picture is required, so it is loaded before the item is built and a failure
    // returns null. The selected picture is optional.
    Sprite* n = Sprite::create(normal);
    if (!n) return nullptr;
    auto* item = new MenuItemImage();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    item->setNormalImage(n);
    // If this load yields null, the item goes on showing its normal picture when pressed.
    if (!selected.empty()) item->setSelectedImage(Sprite::create(selected));
    item->setCallback(callback);
    return item;
}

namespace {
// Defaults shared by all font items and read in create(); a later change affects only items
// created after it.
int g_menuFontSize = 32;
std::string g_menuFontName;  // empty: the system font
}  // namespace

MenuItemFont* MenuItemFont::create(const std::string& text, const ccMenuCallback& callback) {
    auto* item = new MenuItemFont();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    item->m_label = Label::createWithSystemFont(text, g_menuFontName, float(g_menuFontSize));
    item->m_label->setAnchorPoint(Vec2::ZERO);
    item->addChild(item->m_label);
    // Touches are tested against the item's size, not the label's, so the two must be kept equal
    // whenever the text's measurements change.
    item->setContentSize(item->m_label->getContentSize());
    item->setCallback(callback);
    return item;
}

void MenuItemFont::setFontSize(int size) { g_menuFontSize = size; }
int MenuItemFont::getFontSize() { return g_menuFontSize; }
void MenuItemFont::setFontName(const std::string& name) { g_menuFontName = name; }
const std::string& MenuItemFont::getFontName() { return g_menuFontName; }

void MenuItemFont::setFontSizeObj(int size) {
    m_label->setSystemFontSize(float(size));
    setContentSize(m_label->getContentSize());
}

void MenuItemFont::setFontNameObj(const std::string& name) {
    m_label->setSystemFontName(name);
    setContentSize(m_label->getContentSize());
}

// The label gets the full colour even if the item is pressed at that moment; the dimming returns
// with the next selected() call.
void MenuItemFont::setColor(const Color3B& color) {
    Node::setColor(color);
    if (m_label) m_label->setColor(color);
}

// Pressed text is dimmed.
void MenuItemFont::selected() {
    MenuItem::selected();
    // Only the label is dimmed, and m_color stays intact for unselected() to restore. Multiplying
    // before dividing keeps the integer result close: 255 becomes 170 and 90 becomes 60.
    m_label->setColor(Color3B(m_color.r * 2 / 3, m_color.g * 2 / 3, m_color.b * 2 / 3));
}

void MenuItemFont::unselected() {
    MenuItem::unselected();
    m_label->setColor(m_color);
}

// ---------------------------------------------------------------- [SECTION] the menu

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    for (size_t i = 0; i < items.size(); ++i) menu->addChild(items[i], 0);
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    m_listener = EventListenerTouchOneByOne::createFor(this, true);
    // Registered once; the dispatcher pauses it while the menu is off stage.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener.get(), this);
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    // A press can be cut short when the menu leaves the stage. onTouchBegan() refuses touches
    // while an item is recorded as pressed, so a leftover pointer would block the menu after it
    // returns.
    m_selectedItem = nullptr;
}

// An item removed while pressed is forgotten (it may be gone already: compare pointers only).
void Menu::dropRemovedSelection() {
    const std::vector<Node*>& children = getChildren();
    if (m_selectedItem && std::find(children.begin(), children.end(), m_selectedItem) == children.end())
        m_selectedItem = nullptr;
}

// Looks only at direct children, and returns null when none is hit. Hidden and disabled items are
// passed over, so they do not shield an enabled item underneath.
MenuItem* Menu::itemForTouch(Touch* touch) const {
    Vec2 p = touch->getLocation();
    const std::vector<Node*>& children = getChildren();
    // Top-most first: children are kept in drawing order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space lets its transform count, which rect() would not do.
        Vec2 local = item->convertToNodeSpace(p);
        const Size& s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A menu follows one press at a time: a second finger is refused while an item is held.
    if (!m_enabled || m_selectedItem || !isVisibleInTree()) return false;
    // itemForTouch() walks the children from the back and relies on their being in drawing order,
    // so any pending reordering has to be applied first.
    sortAllChildren();
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_selectedItem = item;
    item->selected();
    return true;
}

// The selection follows the finger. Sliding onto another item moves the press there, and sliding
// off all of them leaves nothing selected, so a release at that point activates nothing.
void Menu::onTouchMoved(Touch* touch, Event*) {
    // This must precede the unselected() call below, which would otherwise run on an item that may
    // already be destroyed.
    dropRemovedSelection();
    MenuItem* item = itemForTouch(touch);
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch*, Event*) {
    // The item's callback may remove the menu, the item or both; these two references keep them
    // alive until the function returns.
    RefPtr<Menu> keep(this);
    dropRemovedSelection();
    MenuItem* item = m_selectedItem;
    // Cleared before the callback runs, so the menu holds no pressed item if the callback leads
    // back into it.
    m_selectedItem = nullptr;
    if (!item) return;
    RefPtr<MenuItem> keepItem(item);
    // The pressed look ends before activation, so the callback finds the item unselected and may
    // change its state without having it overwritten here.
    item->unselected();
    item->activate();
}

// Ends the press like a release, but without running the callback.
void Menu::onTouchCancelled(Touch*, Event*) {
    dropRemovedSelection();
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
}

}  // namespace eng
