// SPDX-License-Identifier: MIT
#include "engine/ui/EditBox.h"

#include <SDL.h>

#include <cctype>

namespace eng::ui {

namespace {

// A text field that takes its typing straight from SDL's events. A tap makes the box the focused
// one and starts an event watch, which passes typed text, backspace and Enter to it; finishing or
// destroying the focused box stops the watch. A tap on another box finishes the first, so one
// watch serves them all. Typed text must pass the input mode and the length limit before it joins
// m_text, and the label is then refreshed from m_text or the placeholder.
EditBox* g_focused = nullptr;  // observed; cleared when that box finishes or dies

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// as 1.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// `first` is the character's first byte, not its decoded value. In a multi-byte character that is
// 128 or more, so the number modes refuse it before isdigit is asked.
bool accepts(EditBox::InputMode mode, char32_t first) {
    switch (mode) {
        case EditBox::InputMode::NUMERIC: return first < 128 && std::isdigit(int(first));
        case EditBox::InputMode::DECIMAL: return first < 128 && (std::isdigit(int(first)) || first == '.');
        case EditBox::InputMode::PHONE_NUMBER:
            return first < 128 && (std::isdigit(int(first)) || first == '+' || first == '-' || first == ' ');
        default: return first != '\n' && first != '\r';
    }
}

const Color3B kPlaceholderColor(160, 160, 160);

// Keyboard input for the focused box, watched as the window's events are pumped (on the
// main thread), so the window back end needs to know nothing of edit boxes.
int SDLCALL watchKeyboard(void*, SDL_Event* e) {
    EditBox* box = EditBox::getFocused();
    if (!box) return 0;
    if (e->type == SDL_TEXTINPUT) {
        box->insertText(e->text.text);
    } else if (e->type == SDL_KEYDOWN) {
        SDL_Keycode key = e->key.keysym.sym;
        if (key == SDLK_BACKSPACE)
            box->deleteBackward();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            box->finishEditing();
    }
    return 0;
}

void startKeyboard() {
    SDL_AddEventWatch(watchKeyboard, nullptr);
    SDL_StartTextInput();
}

void stopKeyboard() {
    SDL_StopTextInput();
    SDL_DelEventWatch(watchKeyboard, nullptr);
}

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
                         Scale9Sprite* disabledBackground) {
    auto* box = new EditBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    box->setContentSize(size);
    if (normalBackground) {
        normalBackground->setContentSize(size);
        normalBackground->setPosition(Vec2(size.width / 2, size.height / 2));
        box->addChild(normalBackground, -1);
    }
    (void)pressedBackground;  // one look is enough on the desktop
    (void)disabledBackground;
    box->m_label = Label::createWithSystemFont("", "", size.height * 0.6f);
    box->m_label->setAnchorPoint(Vec2(0, 0.5f));
    box->m_label->setPosition(Vec2(8, size.height / 2));
    box->addChild(box->m_label);
    box->setTouchEnabled(true);
    return box;
}

EditBox::~EditBox() {
    if (g_focused == this) {
        // Otherwise the watch would go on passing keys to a destroyed box. The delegate is not
        // told.
        g_focused = nullptr;
        stopKeyboard();
    }
}

EditBox* EditBox::getFocused() { return g_focused; }

// For text set by the program: neither the input mode nor the length limit is applied, and the
// delegate is not called.
void EditBox::setText(const std::string& text) {
    m_text = text;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    refreshLabel();
}

void EditBox::setFontColor(const Color3B& color) {
    setColor(color);
    refreshLabel();
}

void EditBox::setFontSize(int size) {
    if (m_label) m_label->setSystemFontSize(float(size));
}

void EditBox::refreshLabel() {
    if (!m_label) return;
    bool empty = m_text.empty();
    m_label->setString(empty ? m_placeholder : m_text);
    m_label->setColor(empty ? kPlaceholderColor : Color3B::WHITE);
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    // Read first, as the base handler may change it.
    bool inside = m_highlighted;
    Widget::onTouchEnded(touch, event);
    if (!inside || m_editing || !m_enabled) return;
    // The other box ends first, so its watch is gone before this one adds its own, and its
    // delegate hears of the end before this box's hears of the start.
    if (g_focused && g_focused != this) g_focused->finishEditing();
    g_focused = this;
    m_editing = true;
    startKeyboard();
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::insertText(const std::string& utf8) {
    if (!m_editing || utf8.empty()) return;
    std::string accepted;
    // Characters one at a time, so a length limit or a numeric mode cuts cleanly.
    for (size_t i = 0; i < utf8.size();) {
        size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        std::string ch = utf8.substr(i, n);
        i += n;
        if (!accepts(m_mode, char32_t(static_cast<unsigned char>(ch[0])))) continue;
        // With a limit of 5 and "abc" present, typing "defg" takes d (4) and e (5) and stops at f
        // (6). A negative limit means none. A character the mode refuses is only skipped: "1a2"
        // gives "12" in NUMERIC.
        if (m_maxLength >= 0 && utf8Length(m_text) + utf8Length(accepted) + 1 > size_t(m_maxLength)) break;
        accepted += ch;
    }
    if (accepted.empty()) return;
    m_text += accepted;
    refreshLabel();
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::deleteBackward() {
    if (!m_editing || m_text.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a whole character goes: from "a" and
    // a two-byte letter, end moves from 2 to 1 and "a" is left.
    size_t end = m_text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(m_text[end]) & 0xC0) == 0x80) --end;
    m_text.erase(end);
    refreshLabel();
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::finishEditing() {
    if (!m_editing) return;
    // Cleared before the delegate is called, so finishing again from there does nothing.
    m_editing = false;
    if (g_focused == this) {
        g_focused = nullptr;
        stopKeyboard();
    }
    // The delegate may drop the last other reference to the box; this one holds it until the call
    // returns.
    RefPtr<EditBox> keep(this);
    if (m_delegate) m_delegate->editBoxReturn(this);
}

}  // namespace eng::ui
