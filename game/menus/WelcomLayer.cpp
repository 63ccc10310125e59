// SPDX-License-Identifier: MIT
#include "menus/WelcomLayer.h"

#include "BuildSettings.h"
#include "daily/DailyLevel.h"
#include "data/XmlCache.h"
#include "engine/core/Director.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "kit/CreateFunc.h"
#include "kit/MainControl.h"
#include "menus/AnimalNode.h"
#include "menus/DailyEntry.h"
#include "menus/Gift.h"
#include "menus/MyWebView.h"
#include "menus/SettingsPanel.h"
#include "menus/WelcomFly.h"
#include "platform/AAdManager.h"
#include "platform/ShareManager.h"
#include "rewards/OnLineManager.h"
#include "rewards/World.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/ConfirmDialog.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

namespace {

// Builds the main menu and turns its taps into scene changes, dialogs or calls to the host.
// Buttons sharing the click handler carry a tag, by which buttonClick picks the action. The music
// switch goes to clickMusic instead, as do the music key and the settings panel, so the setting
// and the look change together. The red dot follows World's messages, and a half-second check
// begun in onEnter lights it when the online countdown ends. The pointers musicItem and redDot
// stay null if their buttons could not be made, so code that touches them tests first.
struct ModeButton {
    const char* frame;
    int tag;
};
// Listed from left to right, because createItem places entry i by its index. Its loop has the
// count 3 written out, so a further mode changes both places.
constexpr ModeButton kModes[3] = {{"one_play.png", WelcomLayer::kSingleTag},
                                  {"welcom_challeng.png", WelcomLayer::kChallengeTag},
                                  {"two_play.png", WelcomLayer::kTwoPlayerTag}};

// A caption of size 40 centred at x on a menu button, centred on its height; one wider than
// maxWidth (the room between the button's pictures, longer in English) is set smaller.
void addCaption(eng::Node* button, Caption caption, float x, float maxWidth, int tag = -1) {
    FontConfig font;
    font.fontSize = 40;
    eng::Label* label = UiHelp::createLabel(UI_TEXT[caption], eng::Vec2(x, button->getContentSize().height / 2), button,
                                            eng::Color4B(0, 0, 0, 0), font, false);
    if (!label) return;
    label->setMaxWidth(maxWidth);
    // Tags start at 0, so the default -1 means that the caption gets none.
    if (tag >= 0) label->setTag(tag);
}

}  // namespace

GameScene* WelcomLayer::createScene(SceneId id) { return createGameScene<WelcomLayer>(id); }

// The constructor is protected and createGameNode is its friend, so a menu is made through here
// and not with a plain new.
WelcomLayer* WelcomLayer::create() { return createGameNode<WelcomLayer>(); }

WelcomLayer::WelcomLayer() {
    // Registered before init runs, because createItem asks for its PLIST pictures by frame name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet, kSheetTexture);
    AAdManager::getInstance()->hideAds();
}

// The sheet's frames stay registered (the battle shows its badge and music frames).
WelcomLayer::~WelcomLayer() { eng::Director::getInstance()->getTextureCache()->removeTextureForKey(kSheetTexture); }

bool WelcomLayer::init() {
    if (!GameLayer::init()) return false;
    // Both listeners only hear of later changes; the dot's first state is read from World in
    // createItem.
    listen(DataManager::propsChanged, [this] { updatePropsLable(); });
    listen(World::redDotChanged, [this](bool visible) { setRedVisiable(visible); });
    if (eng::Sprite* bg = UiHelp::addImage("res/welcom/welcom_back.jpg", this,
                                           eng::Vec2(ScreenUtil::halfWidth, ScreenUtil::halfHeight), false, 0)) {
        const eng::Size size = bg->getContentSize();
        // Stretched to cover the window exactly, whatever its aspect.
        if (size.width > 0 && size.height > 0)
            bg->setScale(ScreenUtil::width / size.width, ScreenUtil::height / size.height);
    }
    if (eng::Sprite* band =
            UiHelp::addImage("res/general/back_down.png", this, eng::Vec2(ScreenUtil::halfWidth, 0), false, 0)) {
        band->setScale(ScreenUtil::coverScale());
        // With the anchor at the bottom centre and y at 0, the band's lower edge stays on the
        // window's edge and scaling grows it upwards.
        band->setAnchorPoint(eng::Vec2(0.5f, 0));
    }
    // The planes go in before the logo and the buttons, so that they drift behind them.
    createPlane();
    addLogo();
    addProps();
    createItem();
    return true;
}

void WelcomLayer::onBackKey() { askQuit(); }

void WelcomLayer::askQuit() {
    // A second Back press finds the open dialog by its tag and adds no other. This works only
    // while addChild below passes the same tag.
    if (getChildByTag(ConfirmDialog::kTag)) return;
    if (ConfirmDialog* ask = ConfirmDialog::create(kTextQuitAsk, kTextQuit, kTextCancel, [](bool yes) {
            if (yes) eng::Director::getInstance()->end();
        }))
        addChild(ask, 0, ConfirmDialog::kTag);
}

void WelcomLayer::openSettings() {
    if (getChildByTag(SettingsPanel::kTag)) return;
    // The panel's switch runs the menu's own clickMusic, so the button under the panel changes its
    // look too. The callback reads musicItem when it is called, not when the panel is made.
    if (SettingsPanel* panel = SettingsPanel::create([this] { clickMusic(musicItem); }))
        addChild(panel, 0, SettingsPanel::kTag);
}

void WelcomLayer::onEnter() {
    GameLayer::onEnter();
    // Polls twice a second under a fixed key; fortest decides whether there is anything to do.
    schedule([this](float dt) { fortest(dt); }, kWatchInterval, kWatchKey);
}

void WelcomLayer::createPlane() {
    if (WelcomFly* fly = WelcomFly::create()) addChild(fly);
}

// Over the sky, so the clouds and the plane pass under it.
void WelcomLayer::addLogo() { UiHelp::addLogo(this, 0, kLogoTag); }

void WelcomLayer::addProps() { counters.build(this); }

void WelcomLayer::updatePropsLable() { counters.update(); }

void WelcomLayer::createItem() {
    const auto click = [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { buttonClick(sender, type); };
    for (int i = 0; i < 3; ++i) {
        // Steps of 408 put the three modes at x 259, 667 and 1075.
        eng::ui::Button* mode = UiHelp::createButton(kModes[i].frame, click, eng::Vec2(259.0f + i * 408.0f, 400), true,
                                                     UiHelp::TexType::PLIST);
        if (!mode) continue;
        mode->setTag(kModes[i].tag);
        addChild(mode);
    }
    auto* menu = eng::Menu::create();
    // With the menu at the origin, the switch's position below is in the layer's own coordinates.
    menu->setPosition(0, 0);
    addChild(menu);

    if (MButton* more =
            UiHelp::createMButton("more_game.png", click, eng::Vec2(530, 80), true, UiHelp::TexType::PLIST)) {
        more->setTag(kMoreGamesTag);
        addChild(more);
        addCaption(more, kTextMoreGames, 230, 190, kMoreCaptionTag);  // between the icon (x 106) and the end
    }
    if (MButton* share =
            UiHelp::createMButton("share_game.png", click, eng::Vec2(906, 80), true, UiHelp::TexType::PLIST)) {
        share->setTag(kShareTag);
        addChild(share);
        // Centred at 200 and at most 86 wide, the caption spans 157 to 243 and so clears both
        // neighbours.
        addCaption(share, kTextShare, 200, 86);  // between the icon (x 98) and the gift box (x 250)
        if (AnimalNode* gift = AnimalNode::create("libao", true)) {
            // The gift is a child of the share button, so 280 counts from the button's left edge
            // and the gift moves with it.
            gift->setPosition(280, share->getContentSize().height / 2);
            share->addChild(gift);
        }
    }

    // The day's level, in the bottom-left corner the other buttons leave free.
    if (daily_level::canMake()) daily_entry::addButton(this, click, eng::Vec2(160, 80), kDailyTag);

    musicItem = UiHelp::createItem(
        "music_2.png", "music_1.png", eng::Vec2(1160, 80), [this](eng::Ref* sender) { clickMusic(sender); }, true);
    if (musicItem) {
        menu->addChild(musicItem);
        // A new switch shows its unselected picture, so it is set at once to match whether music
        // is on.
        showMusicState(MusicManager::getInstance()->getIsPlay());
    }

    // The gear is named by a file path, not by a frame of the sheet, hence no PLIST.
    if (MButton* gear = UiHelp::createMButton("res/keep/keep_settings.png", click, eng::Vec2(660, 680), true)) {
        gear->setTag(kSettingsTag);
        addChild(gear);
    }

    MButton* chest =
        UiHelp::createMButton("welcom_baoxiang.png", click, eng::Vec2(820, 680), true, UiHelp::TexType::PLIST);
    // Everything below hangs on the chest, so without it redDot stays null and setRedVisiable does
    // nothing. A button that does not need the chest belongs above this line.
    if (!chest) return;
    chest->setTag(kChestTag);
    addChild(chest);
    const eng::Size chestSize = chest->getContentSize();
    redDot = eng::DrawNode::create(2);
    redDot->setContentSize(eng::Size(20, 20));
    // The dot of radius 10 fills its 20 by 20 box, and the middle anchor puts its centre exactly
    // on the chest's top right corner.
    redDot->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    redDot->drawDot(eng::Vec2(10, 10), 10, eng::Color4F(0.898f, 0.0039f, 0.313f, 1.0f));
    redDot->setPosition(chestSize.width, chestSize.height);
    chest->addChild(redDot);
    redDot->setVisible(Singleton<World>::instance()->getIsRedShow());
    if (eng::ParticleSystem* sparkle = eng::ParticleSystem::create("res/welcom/particle_bx.plist")) {
        sparkle->setPosition(chestSize.width / 2, chestSize.height / 2);
        chest->addChild(sparkle);
    }
}

void WelcomLayer::buttonClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    // A touch reports several phases; acting on the end alone gives one action for one tap.
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    // The chooser and the battles read the content tables and the saves the load thread fills.
    const auto enter = [](SceneId id) {
        XmlCache::instance()->joinThread();
        MainControl::getInstance()->changeScene(id);
    };
    // The tags come from kModes and createItem. A new button needs a tag of its own and a case
    // here, or its tap only makes the click sound.
    switch (node->getTag()) {
        case kSingleTag: enter(SCENE_CHOOSE); break;
        case kChallengeTag: enter(SCENE_CHALLEGE); break;
        case kTwoPlayerTag: enter(SCENE_TWO_PLAYER); break;
        case kMoreGamesTag: showWebView(); break;
        case kShareTag: ShareManager::getInstance()->share(); break;
        case kChestTag: openGift(); break;
        case kDailyTag: daily_entry::open(); break;
        case kSettingsTag: openSettings(); break;
        default: break;
    }
}

// Unselected shows "music_2.png" (music on), selected "music_1.png" (music off).
void WelcomLayer::showMusicState(bool on) {
    if (!musicItem) return;
    if (on)
        musicItem->unselected();
    else
        musicItem->selected();
}

// Works as a toggle and ignores its argument, so callers other than the menu item can use it. The
// new state is stored first, then the picture is set from that same value.
void WelcomLayer::clickMusic(eng::Ref*) {
    MusicManager* music = MusicManager::getInstance();
    const bool on = !music->getIsPlay();
    music->setIsPlay(on);
    showMusicState(on);
    music->playEffect("music/button.mp3");
}

bool WelcomLayer::onMusicKey() {
    // False tells the caller that there was no switch to work and nothing was changed.
    if (!musicItem) return false;
    clickMusic(musicItem);
    return true;
}

void WelcomLayer::setRedVisiable(bool visible) {
    if (redDot) redDot->setVisible(visible);
}

void WelcomLayer::showWebView() {
    if (MyWebView* panel = MyWebView::create(build_settings::kStoreUrl, UI_TEXT[kTextMoreGamesTitle])) addChild(panel);
}

void WelcomLayer::openGift() {
    // The tag lets fortest see that the dialog is open.
    if (Gift* gift = Gift::create()) addChild(gift, 0, Gift::kTag);
    Singleton<World>::instance()->setRedHidWithoutUi();
    setRedVisiable(false);
}

void WelcomLayer::fortest(float) {
    OnLineManager* online = OnLineManager::getInstance();
    const int n = online->getNum();
    // A positive count is still running and kOnlineHandled was dealt with earlier. For example, 12
    // returns here, 0 goes on and becomes -100, and the next check returns here again.
    if (n == kOnlineHandled || n > 0) return;
    const bool dialogOpen = getChildByTag(Gift::kTag) != nullptr;
    // Marks this countdown as handled. Without it, each later check would light the dot again
    // after openGift had hidden it.
    online->setNum(kOnlineHandled);
    // The open dialog shows the online reward itself.
    setRedVisiable(!dialogOpen);
}
