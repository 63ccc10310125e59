// SPDX-License-Identifier: MIT
#include "ui/GameDialog.h"

#include <algorithm>  // Required for: std::min()

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/CSLoader.h"
#include "engine/nodes/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

namespace {

// The plain panel: the size of the dialog layouts' roots, so a dialog's own additions land
// where they would on the layout.
const eng::Size kPanelSize(800, 520);
const eng::Size kButtonSize(200, 72);

// A plain panel's button is captioned after the code its tag stands for.
Caption captionOf(int tag) {
    const std::optional<DialogCode> code = dialogCodeOf(tag);
    // A tag outside 1001 to 1009 reports no code, so its button gets the neutral caption.
    if (!code) return kTextOk;
    switch (*code) {
        case DIALOG_SHARE: return kTextShare;
        case DIALOG_HOME: return kTextMainMenu;
        case DIALOG_NEXT: return kTextNextLevel;
        case DIALOG_USE_CLOCK:
        case DIALOG_CONTINUE: return kTextContinue;
        case DIALOG_REPLAY: return kTextRetry;
        case DIALOG_CHALLENGE:
        case DIALOG_TWO_PLAYER: return kTextPlayAgain;
        case DIALOG_SHOW_MISSED: return kTextShowMissed;
    }
    // The switch names every enumerator, so this return only closes the path the language still
    // sees after it.
    return kTextOk;
}

}  // namespace

GameDialog::GameDialog(const Callback& callback)
    : m_callback(callback), m_shownAt(eng::Director::getInstance()->getGameTime()) {}

// Counted in game time from the constructor: a dialog created at 12.0 takes taps from about
// 12.299.
bool GameDialog::takesTaps() const {
    // A hair under the guard, so that the tenth frame of 1/32 s counts.
    return eng::Director::getInstance()->getGameTime() - m_shownAt >= kTapGuardSeconds - 1e-3;
}

GameDialog::TouchHandler GameDialog::guarded(const TouchHandler& handler) {
    return [this, handler](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
        // The verdict falls once, when the touch begins, and holds for its later events: a finger
        // put down at 0.1 s and lifted at 0.5 s presses nothing. The flag is one member shared by
        // all the wrapped handlers, and the lambda keeps a bare this, so it must not run after the
        // dialog is gone.
        if (type == eng::ui::Widget::TouchEventType::BEGAN) m_touchDropped = !takesTaps() && !isKeyTap();
        if (m_touchDropped) return;
        handler(sender, type);
    };
}

// A sender that is no node, a null one included, yields no code just like an unfinished touch, so
// a handler needs a single check.
std::optional<DialogCode> GameDialog::endedCode(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return std::nullopt;
    auto* node = dynamic_cast<eng::Node*>(sender);
    return node ? dialogCodeOf(node->getTag()) : std::nullopt;
}

eng::Node* GameDialog::placeLayout(const char* file, float raise) {
    // Only the pointer is kept, for later log lines, so the name must outlive the dialog, as a
    // string literal does.
    m_layoutFile = file;
    m_root = eng::CSLoader::createNode(file);
    m_fallback = !m_root;
    if (m_fallback) {
        eng::warn("%s cannot be read: a plain dialog with its buttons stands in", file);
        eng::ui::Layout* panel = eng::ui::Layout::create();
        // m_root is still null here, which makes bindButtons() and captionButton() do nothing
        // harmful later: both test it first.
        if (!panel) return nullptr;
        panel->setContentSize(kPanelSize);
        panel->setBackGroundColor(eng::Color3B(40, 44, 60), 235);
        m_root = panel;
    }
    // Set for the loaded layout and the plain panel alike, so the position below means the middle
    // of either one.
    m_root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    m_root->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight + raise * ScreenUtil::scaleY);
    m_root->setScale(ScreenUtil::standardScale);
    addChild(m_root);
    return m_root;
}

void GameDialog::addFallbackButtons(std::initializer_list<NamedButton> buttons) {
    // Four buttons still fit the panel's width.
    const float gap = std::min(kButtonSize.width + 40, kPanelSize.width / float(buttons.size()));
    // The row is centred on the panel, with the width shrinking before buttons touch. Two buttons:
    // gap 240, width 200, centres at 280 and 520. Four: gap 200, width 180, centres at 100, 300,
    // 500 and 700.
    const eng::Size size(std::min(kButtonSize.width, gap - 20), kButtonSize.height);
    float x = kPanelSize.width / 2 - gap * float(buttons.size() - 1) / 2;
    for (const NamedButton& b : buttons) {
        eng::ui::Button* button = eng::ui::Button::create();
        // x has not moved yet, so the next button takes the place of one that could not be made.
        if (!button) continue;
        // bindButtons() looks its buttons up by name, so a made button must carry the name the
        // layout's widget would have.
        button->setName(b.name);
        button->setContentSize(size);
        if (eng::LayerColor* face = eng::LayerColor::create(eng::Color4B(70, 110, 200, 255), size.width, size.height))
            button->addChild(face, -1);
        button->setTitleText(UI_TEXT[captionOf(b.tag)]);
        button->setTitleFontSize(28);
        button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        button->setPosition(x, kPanelSize.height / 2);
        m_root->addChild(button);
        x += gap;
    }
}

// Needs placeLayout() to have run. Call it once with the full list: on the plain panel each call
// lays out its own centred row, and a second row would cover the first.
void GameDialog::bindButtons(std::initializer_list<NamedButton> buttons, const TouchHandler& handler) {
    if (!m_root) return;
    // The buttons must exist before the loop below searches for them; from there on both kinds of
    // root are treated the same.
    if (m_fallback) addFallbackButtons(buttons);
    for (const NamedButton& b : buttons) {
        auto* button = dynamic_cast<eng::ui::Widget*>(m_root->getChildByName(b.name));
        if (!button) {
            eng::warn("%s has no button %s", m_layoutFile ? m_layoutFile : "the dialog's layout", b.name);
            continue;
        }
        button->setTag(b.tag);
        button->addTouchEventListener(guarded(handler));
    }
}

eng::ui::Widget* GameDialog::captionButton(const char* name, Caption caption) {
    auto* button = m_root ? dynamic_cast<eng::ui::Widget*>(m_root->getChildByName(name)) : nullptr;
    // A plain panel's button already has its title, and a second caption would be drawn over it.
    if (!button || m_fallback) return button;
    const eng::Size size = button->getContentSize();
    // The position is in the button's own space and the button is the parent, so the caption moves
    // and scales with it.
    UiHelp::createLabel(UI_TEXT[caption], eng::Vec2(size.width / 2, size.height / 2), button, eng::Color4B(0, 0, 0, 0),
                        FontConfig{"", 32}, false, -1);
    return button;
}
