// SPDX-License-Identifier: MIT
#include "menus/SettingsPanel.h"

#include <new>
#include <string>

#include "BuildSettings.h"
#include "kit/CreateFunc.h"
#include "progress/BestStars.h"
#include "progress/PlayerOptions.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/ConfirmDialog.h"
#include "ui/LanguageFile.h"
#include "ui/MaskLayer.h"
#include "ui/PanelKit.h"

namespace {
// Builds a panel of switches and keeps their look in step with the stored settings. init() lays
// out the rows with blank switches, and showStates() then fills in colours and captions. All
// buttons lead to touched(), which picks the action by tag and calls showStates() again, so what
// is shown comes from the settings themselves and not from a copy kept here.
const eng::Size kPanelSize(900, 600);
const eng::Size kButtonSize(220, 64);
const eng::Color4B kInk(90, 60, 150, 255);
constexpr const char* kOffButton = "res/keep/keep_button.png";
constexpr const char* kOnButton = "res/keep/keep_button_on.png";
// Names end at x 330 and switches are centred on 600; at 220 wide, a switch starts at 490.
constexpr float kNameX = 330, kSwitchX = 600;
}  // namespace

SettingsPanel::SettingsPanel(const std::function<void()>& switchMusic)
    : GameDialog(nullptr), m_switchMusic(switchMusic) {}

SettingsPanel* SettingsPanel::create(const std::function<void()>& switchMusic) {
    return setUpGameNode(new (std::nothrow) SettingsPanel(switchMusic));
}

bool SettingsPanel::init() {
    if (!GameLayer::init()) return false;
    if (MaskLayer* mask = MaskLayer::createLayer(150)) addChild(mask);
    // m_root must be set before the rows are added and showStates() runs, since getButton()
    // searches it.
    m_root = panel_kit::addPanel(this, kPanel, kPanelSize);
    if (!m_root) return false;
    const eng::Size size = m_root->getContentSize();
    panel_kit::addText(m_root, UI_TEXT[kTextSettings], eng::Vec2(size.width / 2, size.height - 44), 40, kInk);
    const auto handler =
        guarded([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touched(sender, type); });
    panel_kit::addButton(m_root, "res/keep/keep_close.png", eng::Size(64, 64),
                         eng::Vec2(size.width - 52, size.height - 48), "", kCloseTag, handler);
    addRow(m_root, kTextLanguage, kLanguageTag, 470);
    addRow(m_root, kTextMusic, kMusicTag, 390);
    addRow(m_root, kTextEffects, kEffectsTag, 310);
    addRow(m_root, kTextRelaxedMode, kRelaxedTag, 230);
    panel_kit::addButton(m_root, "res/keep/keep_button_red.png", eng::Size(300, 64), eng::Vec2(size.width / 2, 140),
                         UI_TEXT[kTextResetProgress], kResetTag, handler);
    const std::string foot =
        std::string(UI_TEXT[kTextVersion]) + " " + build_settings::kVersion + "  ·  " + UI_TEXT[kTextLicence];
    panel_kit::addText(m_root, foot, eng::Vec2(size.width / 2, 58), 22, eng::Color4B(120, 110, 140, 255));
    // Comes after the rows because it finds the switches by tag among the panel's children.
    showStates();
    return true;
}

void SettingsPanel::addRow(eng::Node* panel, Caption name, int tag, float y) {
    if (eng::Label* label = panel_kit::addText(panel, UI_TEXT[name], eng::Vec2(kNameX, y), 30, kInk)) {
        // Anchored by its right edge, so names of different lengths line up beside the switches.
        // The width limit of 270 keeps 60 points free at the left.
        label->setAnchorPoint(eng::Vec2(1, 0.5f));
        label->setMaxWidth(kNameX - 60);
    }
    // The blank caption and the off picture are placeholders until showStates() runs.
    panel_kit::addButton(
        panel, kOffButton, kButtonSize, eng::Vec2(kSwitchX, y), " ", tag,
        guarded([this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { touched(sender, type); }));
}

// Searches the panel's direct children only. Gives null without a panel, for an unknown tag or
// when the node is not a button.
eng::ui::Button* SettingsPanel::getButton(int tag) const {
    return m_root ? dynamic_cast<eng::ui::Button*>(m_root->getChildByTag(tag)) : nullptr;
}

// Each switch shows its state: green and "on", or blue and "off"; the language its own name.
void SettingsPanel::showStates() {
    const PlayerOptions* options = PlayerOptions::getInstance();
    const struct {
        int tag;
        bool on;
    } switches[] = {{kMusicTag, MusicManager::getInstance()->getIsPlay()},
                    {kEffectsTag, options->effectsOn()},
                    {kRelaxedTag, options->relaxed()}};
    for (const auto& s : switches) {
        eng::ui::Button* button = getButton(s.tag);
        if (!button) continue;
        button->loadTextureNormal(s.on ? kOnButton : kOffButton);
        // The text is looked up on each call, so a changed language reaches these captions with
        // the next showStates().
        if (eng::Label* caption = panel_kit::captionOf(button)) caption->setString(UI_TEXT[s.on ? kTextOn : kTextOff]);
    }
    if (eng::Label* caption = panel_kit::captionOf(getButton(kLanguageTag)))
        caption->setString(UI_TEXT[kTextLanguageName]);
}

// Static, so the confirmation's callback can run it without holding on to the panel. Of the player
// options, only the hint flag is changed here; sound and relaxed mode are not set.
void SettingsPanel::resetProgress() {
    DataManager::getInstance()->resetProgress();
    BestStars::getInstance()->clear();
    PlayerOptions::getInstance()->setHintShown(false);
}

void SettingsPanel::touched(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    PlayerOptions* options = PlayerOptions::getInstance();
    switch (node->getTag()) {
        case kLanguageTag: language_file::toggle(); break;
        case kMusicTag:
            // The screen's own switch is preferred, so that its button changes too. Without one,
            // the music state is flipped directly.
            if (m_switchMusic) {
                m_switchMusic();
            } else {
                MusicManager::getInstance()->setIsPlay(!MusicManager::getInstance()->getIsPlay());
            }
            break;
        case kEffectsTag: options->setEffectsOn(!options->effectsOn()); break;
        case kRelaxedTag: options->setRelaxed(!options->relaxed()); break;
        case kResetTag:
            // The tag given to addChild() is what this test finds: a second tap while the question
            // is open adds no second dialog. Nothing is erased until the answer is yes.
            if (!getChildByTag(ConfirmDialog::kTag)) {
                if (ConfirmDialog* ask = ConfirmDialog::create(kTextResetAsk, kTextReset, kTextCancel, [](bool yes) {
                        if (yes) resetProgress();
                    }))
                    addChild(ask, 10, ConfirmDialog::kTag);
            }
            break;
        // The handler runs on after close(): it still reads the node's tag and, through
        // showStates(), m_root. Both must outlive this call.
        case kCloseTag: close(); break;
        default: break;
    }
    // The music switch plays its own click.
    if (node->getTag() != kMusicTag) MusicManager::getInstance()->playEffect("music/button.mp3");
    showStates();
}

// Back closes the panel.
void SettingsPanel::onBackKey() { tapDescendant(kCloseTag); }
