// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"

namespace eng {

using ccMenuCallback = std::function<void(Ref*)>;

// An item of a menu: selected while pressed, activated (its callback runs) on release over it.
class MenuItem : public Node {
public:
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    void setCallback(const ccMenuCallback& callback) { m_callback = callback; }
    Rect rect() const;  // in the parent's space

protected:
    MenuItem();
    ccMenuCallback m_callback;
    bool m_enabled = true, m_selected = false;
};

// Shows one of three pictures: normal, selected (while pressed, or after selected()),
// disabled (when disabled and a disabled picture exists).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, const ccMenuCallback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& callback);
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normalImage; }
    Node* getSelectedImage() const { return m_selectedImage; }
    Node* getDisabledImage() const { return m_disabledImage; }
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    void updateImagesVisibility();
    Node* m_normalImage = nullptr;  // children
    Node* m_selectedImage = nullptr;
    Node* m_disabledImage = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const ccMenuCallback& callback);
};

// A text item in the default menu font.
class MenuItemFont : public MenuItem {
public:
    static MenuItemFont* create(const std::string& text, const ccMenuCallback& callback);
    static void setFontSize(int size);
    static int getFontSize();
    static void setFontName(const std::string& name);
    static const std::string& getFontName();
    void setFontSizeObj(int size);
    void setFontNameObj(const std::string& name);
    void setColor(const Color3B& color) override;
    Label* getLabel() const { return m_label; }
    void selected() override;
    void unselected() override;

protected:
    MenuItemFont() = default;
    Label* m_label = nullptr;  // child
};

// A layer of menu items with its own touch listener (swallowing, scene-graph priority):
// it claims a touch that begins on an enabled, visible item.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // Items, optionally ending with nullptr.
    template <class... I>
    static Menu* create(I... items) {
        std::vector<MenuItem*> v;
        (append(v, items), ...);
        return createWithArray(v);
    }
    bool init() override;
    void onEnter() override;
    void setEnabled(bool e) { m_enabled = e; }
    bool isEnabled() const { return m_enabled; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    Menu() = default;
    static void append(std::vector<MenuItem*>& v, MenuItem* item) {
        if (item) v.push_back(item);
    }
    static void append(std::vector<MenuItem*>&, std::nullptr_t) {}
    MenuItem* itemForTouch(Touch* touch) const;
    void dropRemovedSelection();
    MenuItem* m_selectedItem = nullptr;
    bool m_enabled = true;
    RefPtr<EventListenerTouchOneByOne> m_listener;
};

}  // namespace eng
