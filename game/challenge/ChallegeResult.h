// SPDX-License-Identifier: MIT
// The result dialog of a challenge run: over a full-screen background the run's score, the
// stored record and a title, with share (1001, stays open), main menu (1002), play again
// (1007) and "show me what I missed" (1009) for the pair the clock ran out on, after which
// the dialog only hides: the battle shows it again when the missed differences have been
// shown. Its panel is the layout "res/challege_result.csb".
#pragma once

namespace eng {
class Sprite;
}

#include "engine/Engine.h"
#include "ui/DialogCode.h"
#include "ui/GameDialog.h"

class ChallegeResult : public GameDialog {
public:
    static constexpr int kTagRecordPanel = 137;
    static constexpr const char* kLayout = "res/challege_result.csb";

    // startRecord: the record as the run found it, which tells a new record.
    static ChallegeResult* create(const Callback& callback, int score, int startRecord);
    ~ChallegeResult() override = default;
    virtual bool init(int score, int startRecord);
    void touchEvent(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // Back plays again, as the win dialog's back goes on.
    void onBackKey() override;

    // "新纪录" when the score beats the record the run started from, else "纪录".
    static const char* titleFor(int score, int startRecord);

    eng::ui::Widget* getShowMissedButton() const { return m_showMissed; }

protected:
    explicit ChallegeResult(const Callback& callback);
    using GameDialog::init;

    eng::ui::Widget* m_showMissed = nullptr;  // observed; the layout's Button_4

private:
    // Scales the backdrop over the whole area: the box on a landscape frame, beyond it upright.
    void coverBack();
    eng::Sprite* m_back = nullptr;  // a child
};
