// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/nodes/Label.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

// A one-line text field. On the desktop a tap starts SDL text input; typed text, backspace
// and Enter (which ends editing and calls editBoxReturn) go to the focused box.
class EditBox : public Widget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground = nullptr,
                           Scale9Sprite* disabledBackground = nullptr);
    ~EditBox() override;
    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    void setInputMode(InputMode mode) { m_mode = mode; }
    InputMode getInputMode() const { return m_mode; }
    void setDelegate(EditBoxDelegate* d) { m_delegate = d; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }
    void setMaxLength(int n) { m_maxLength = n; }
    void setFontColor(const Color3B& color);
    void setFontSize(int size);
    bool isEditing() const { return m_editing; }
    // Input from the window back end (or a test).
    void insertText(const std::string& utf8);
    void deleteBackward();
    void finishEditing();
    static EditBox* getFocused();

    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    EditBox() = default;
    void refreshLabel();
    std::string m_text, m_placeholder;
    InputMode m_mode = InputMode::ANY;
    EditBoxDelegate* m_delegate = nullptr;  // not owned
    int m_maxLength = -1;
    bool m_editing = false;
    Label* m_label = nullptr;  // child
};

}  // namespace eng::ui
