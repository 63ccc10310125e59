// SPDX-License-Identifier: MIT
// A question with two answers over the screen (quit the game? reset progress?): the first
// button says yes, the second no; back answers no. The answer closes the dialog.
#pragma once

#include <functional>

#include "ui/GameDialog.h"
#include "ui/UiText.h"

class ConfirmDialog : public GameDialog {
public:
    static constexpr int kTag = 100233;  // as a child of the screen
    static constexpr int kYesTag = 1;
    static constexpr int kNoTag = 2;
    static constexpr const char* kPanel = "res/keep/keep_panel_small.png";

    using Answer = std::function<void(bool yes)>;
    static ConfirmDialog* create(Caption question, Caption yes, Caption no, const Answer& answer);
    bool init(Caption question, Caption yes, Caption no);
    void onBackKey() override;

protected:
    explicit ConfirmDialog(const Answer& answer);
    using GameDialog::init;

private:
    void touched(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    Answer m_answer;
};
