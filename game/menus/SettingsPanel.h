// SPDX-License-Identifier: MIT
// The settings panel over the main menu: language, music (the menu's own switch), sound
// effects, relaxed mode, and reset progress behind a confirmation; the version and the
// licence at its foot. Every change is saved at once; the cross closes the panel.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "ui/GameDialog.h"

class SettingsPanel : public GameDialog {
public:
    static constexpr int kTag = 100234;  // as the main menu's child
    // Button tags.
    static constexpr int kLanguageTag = 1;
    static constexpr int kMusicTag = 2;
    static constexpr int kEffectsTag = 3;
    static constexpr int kRelaxedTag = 4;
    static constexpr int kResetTag = 5;
    static constexpr int kCloseTag = 6;
    static constexpr const char* kPanel = "res/keep/keep_panel.png";

    // switchMusic works the screen's music switch, so that its look follows.
    static SettingsPanel* create(const std::function<void()>& switchMusic);
    bool init() override;
    void onBackKey() override;

    eng::ui::Button* getButton(int tag) const;
    // What reset progress does, once confirmed: the files of a first start.
    static void resetProgress();

protected:
    explicit SettingsPanel(const std::function<void()>& switchMusic);

private:
    void addRow(eng::Node* panel, Caption name, int tag, float y);
    void showStates();
    void touched(eng::Ref* sender, eng::ui::Widget::TouchEventType type);

    std::function<void()> m_switchMusic;
};
