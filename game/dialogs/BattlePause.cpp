// SPDX-License-Identifier: MIT
#include "dialogs/BattlePause.h"

#include "kit/CreateFunc.h"
#include "platform/AAdManager.h"
#include "state/MusicManager.h"
#include "ui/MButton.h"
#include "ui/MaskLayer.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

// Builds the pause dialog and turns its taps into a dialog code for the callback. Adverts follow
// its life: the constructor asks for one, onEnter shows the half-screen ones and the destructor
// hides them. Home, continue and retry carry their code as a tag and share buttonClic, which
// closes the dialog and reports; the music switch acts in place and leaves it open. The key
// handlers tap these same controls, so keys and touches take one path.
BattlePause::BattlePause(const Callback& callback) : GameDialog(callback) { AAdManager::getInstance()->showInss(3); }

BattlePause* BattlePause::create(const Callback& callback) { return createGameNode<BattlePause>(callback); }

BattlePause::~BattlePause() { AAdManager::getInstance()->hideHalfAds(); }

bool BattlePause::init() {
    if (!GameLayer::init()) return false;
    // Fully black: the pictures cannot be studied while the clock stands still.
    if (MaskLayer* mask = MaskLayer::createLayer(255)) addChild(mask);
    eng::Sprite* panel = UiHelp::addImage("res/battlewin/battle_settting.png", this, eng::Vec2(1046, 375), true, 0, -1);
    if (!panel) return true;  // logged by the helper; the mask still holds the battle
    const eng::Size size = panel->getContentSize();
    const float w = size.width;

    auto clic = [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { buttonClic(sender, type); };
    // Home sits 90 left of the panel's middle and the music switch 90 right of it, at the same
    // height.
    if (eng::ui::Button* home =
            UiHelp::createButton("res/battlewin/battle_win_main.png", clic, eng::Vec2(w / 2 - 90, 120), false)) {
        panel->addChild(home);
        home->setTag(DIALOG_HOME);
    }
    eng::Menu* menu = eng::Menu::create();
    // With the menu at the panel's corner, the switch's position counts in panel coordinates, as
    // the home button's does.
    menu->setPosition(0, 0);
    panel->addChild(menu);
    m_musicItem = UiHelp::createItem(
        "music_2.png", "music_1.png", eng::Vec2(w / 2 + 90, 120), [this](eng::Ref* sender) { clickMusic(sender); },
        false);
    if (m_musicItem) {
        menu->addChild(m_musicItem);
        // The music may already be off when the dialog opens, so the switch takes its look from
        // the current state.
        showMusicState(MusicManager::getInstance()->getIsPlay());
    }
    addCaptionButton(panel, eng::Vec2(w / 2, 404), kTextContinue, DIALOG_CONTINUE);
    addCaptionButton(panel, eng::Vec2(w / 2, 260), kTextRetry, DIALOG_REPLAY);
    updateLogo();
    return true;
}

// Returns null when the button cannot be made. Otherwise the panel holds the button, and the tag
// set here is the code that its tap reports.
eng::ui::Button* BattlePause::addCaptionButton(eng::Node* panel, const eng::Vec2& pos, Caption caption,
                                               DialogCode code) {
    auto clic = [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { buttonClic(sender, type); };
    MButton* button = UiHelp::createMButton("res/general/blue_button.png", clic, pos, false);
    if (!button) return nullptr;
    const eng::Size size = button->getContentSize();
    UiHelp::createLabel(UI_TEXT[caption], eng::Vec2(size.width / 2, size.height / 2), button, eng::Color4B(0, 0, 0, 0),
                        FontConfig{"", 32}, false, -1);
    panel->addChild(button);
    button->setTag(code);
    return button;
}

void BattlePause::onEnter() {
    GameLayer::onEnter();
    AAdManager::getInstance()->showHalfAds();
}

void BattlePause::updateLogo() {
    if (AAdManager::getInstance()->getIsHaveHalfBanner()) return;
    eng::Sprite* logo = UiHelp::addImage("res/battlewin/google_testa.jpg", this, eng::Vec2(0, 375), true, 0, -1);
    if (!logo) return;
    logo->setTag(kTagLogo);
    logo->setAnchorPoint(eng::Vec2(0, 0.5f));  // hangs from the left edge, centred vertically
}

// Does nothing when updateLogo added no placeholder, since no child then has the tag.
void BattlePause::setLogoHide(bool visible) {
    if (eng::Node* logo = getChildByTag(kTagLogo)) logo->setVisible(visible);
}

void BattlePause::buttonClic(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    const std::optional<DialogCode> code = endedCode(sender, type);
    if (!code) return;
    close();  // after the callback and the sound; the callback may restart the level
    report(*code);
    MusicManager::getInstance()->playEffect("music/button.mp3");
}

void BattlePause::showMusicState(bool on) {
    if (!m_musicItem) return;
    // Selected shows "music_1.png": the music is off.
    if (on) {
        m_musicItem->unselected();
    } else {
        m_musicItem->selected();
    }
}

void BattlePause::clickMusic(eng::Ref*) {
    MusicManager* music = MusicManager::getInstance();
    // Read once, so that the music and the switch get the same new state: while music plays, on is
    // true, the music is set to false and the item turns selected.
    const bool on = music->getIsPlay();
    music->setIsPlay(!on);
    showMusicState(!on);
    music->playEffect("music/button.mp3");
}

// Back presses continue.
void BattlePause::onBackKey() { tapDescendant(DIALOG_CONTINUE); }

// The music key presses the dialog's own switch, so its look follows.
bool BattlePause::onMusicKey() {
    // The switch is null when the panel or the item could not be made; the key then changes
    // nothing and the result is false.
    if (!m_musicItem) return false;
    tapNode(m_musicItem);
    return true;
}
