// SPDX-License-Identifier: MIT
// The one place where screens and dialogs build their engine nodes, laid out in the
// 1334 x 750 design space.
//
// The adapt flag: true places a node at (x * ScreenUtil::scaleX, y * ScreenUtil::scaleY) and
// gives it the uniform scale ScreenUtil::standardScale; false places it at (x, y) and leaves
// its scale alone (children of an adapted parent inherit its transform).
//
// Nodes that a helper does not attach are autoreleased: add them to a parent (or retain
// them) before the frame ends.
#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Scale9Sprite.h"
#include "ui/MButton.h"

// Of a font configuration only the name ("" = the system's default font) and size are used.
struct FontConfig {
    std::string fontName;
    float fontSize = 24;
};

class UiHelp {
public:
    using ButtonCallback = eng::ui::Widget::ccWidgetTouchCallback;
    using TexType = eng::ui::Widget::TextureResType;

    UiHelp() = default;
    virtual ~UiHelp() = default;

    // A sheet frame of exactly this name, else the file. A file's texture leaves the texture
    // cache at once (the sprite keeps it), so the next load reads the file again.
    // Null with a log line when neither exists.
    static eng::Sprite* createSprite(const std::string& file);
    // These three return null (and attach nothing) when the picture is missing.
    static eng::Sprite* addImage(const std::string& file, eng::Node* parent, const eng::Vec2& pos, bool adapt,
                                 int z = 0, int tag = -1);
    // Stretched per axis (scaleX, scaleY) to fill the design area.
    static eng::Sprite* addBgImage(const std::string& file, eng::Node* parent, const eng::Vec2& pos);
    // The game's logo, a picture of the 1334 x 750 menu background's top-left corner, pinned
    // to the window's top-left corner and stretched as that background is (menu and battle).
    static eng::Sprite* addLogo(eng::Node* parent, int z = 0, int tag = -1);
    static constexpr const char* kLogo = "res/welcom/welcom_logo.png";
    // A system-font label, one line, left/top aligned. An outline width of -1 means none.
    static eng::Label* createLabel(const std::string& text, const eng::Vec2& pos, eng::Node* parent,
                                   const eng::Color4B& outlineColor, const FontConfig& font, bool adapt,
                                   int outline = -1);

    // Menu items, not attached. The pressed look of one-picture items is the same picture
    // tinted (100, 100, 100).
    static eng::MenuItemSprite* createItem(const std::string& file, const eng::Vec2& pos,
                                           const eng::ccMenuCallback& callback, bool adapt);
    static eng::MenuItemSprite* createItem(const std::string& normalFile, const std::string& selectedFile,
                                           const eng::Vec2& pos, const eng::ccMenuCallback& callback, bool adapt);
    static eng::MenuItemSprite* careateSpriteItem(eng::Node* normal, eng::Node* selected, const eng::Vec2& pos,
                                                  const eng::ccMenuCallback& callback, bool adapt);
    static eng::MenuItemSprite* createItemScale(const std::string& file, const eng::Vec2& pos,
                                                const eng::ccMenuCallback& callback, const eng::Size& size, bool adapt);
    // rect: cap insets for a sheet frame, the source rectangle for a file.
    static eng::MenuItemSprite* createItem(const std::string& file, const eng::Vec2& pos,
                                           const eng::ccMenuCallback& callback, const eng::Rect& rect,
                                           const eng::Size& size, bool adapt);
    static eng::MenuItemSprite* createItemTitle(const std::string& file, const std::string& title, const eng::Vec2& pos,
                                                const eng::ccMenuCallback& callback, int fontSize, bool adapt);

    // Buttons, not attached. An empty picture name means none. With adapt the scale is set
    // before the position.
    static eng::ui::Button* createButton(const std::string& normal, const ButtonCallback& callback,
                                         const eng::Vec2& pos, bool adapt, TexType texType = TexType::LOCAL,
                                         const std::string& pressed = "", const std::string& disabled = "");
    static MButton* createMButton(const std::string& normal, const ButtonCallback& callback, const eng::Vec2& pos,
                                  bool adapt, TexType texType = TexType::LOCAL, const std::string& pressed = "",
                                  const std::string& disabled = "");

    // Nine-slice sprite from a sheet frame of this name, else the file.
    static eng::ui::Scale9Sprite* createSprite9(const std::string& file, const eng::Size& size);
    static eng::ui::Scale9Sprite* createSprite9(const std::string& file, const eng::Size& size, eng::Node* parent,
                                                const eng::Vec2& pos, bool adapt, int z);
    static eng::ui::EditBox* createEditBox(const std::string& bgFile, const eng::Rect& capInsets,
                                           eng::ui::EditBox::InputMode mode, eng::ui::EditBoxDelegate* delegate);
    // A text item in the default menu font inside a new menu at pos (not adapted).
    static eng::MenuItemFont* createFontMenu(const std::string& text, eng::Node* parent,
                                             const eng::ccMenuCallback& callback, const eng::Color3B& color,
                                             unsigned fontSize, const eng::Vec2& pos, int tag, int z);

    // Centres child in parent's content size (does not add it).
    static void putNodeMiddle(eng::Node* parent, eng::Node* child);
    // Raises child one above the top-most child, even when it already is the top-most.
    static bool bringChildToTop(eng::Node* parent, eng::Node* child);
    // Drops the frame named name and the texture "<name with its last plist -> pvr.ccz>".
    static void removeTextureFromPlist(const std::string& name);

    static void adaptationScale(eng::Node* node);       // per-axis scaleX, scaleY
    static void adaptationPos(eng::Node* node);         // position taken as a design position
    static void adaptationStandarPos(eng::Node* node);  // position times standardScale
    static void autoAdapt(eng::Node* node);             // ends with the uniform standardScale
    static void autoXYAdapt(eng::Node* node);           // adaptationPos, then adaptationScale

    static constexpr eng::Color3B kPressedTint{100, 100, 100};

private:
    static void place(eng::Node* node, const eng::Vec2& pos, bool adapt);
};
