// SPDX-License-Identifier: MIT
#include "menus/Gift.h"

#include <cstdio>  // Required for: snprintf()
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/layout/CSLoader.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "kit/CreateFunc.h"
#include "kit/MainControl.h"
#include "platform/AAdManager.h"
#include "platform/ShareManager.h"
#include "rewards/OnLineManager.h"
#include "rewards/World.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/MaskLayer.h"
#include "ui/NodeAction.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"
#include "ui/UiText.h"

namespace {

// Per row, in the order of the button tags: the layout names, the daily limit shown
// (0: none), the first caption and the amounts its prize box shows.
struct RowLayout {
    // Looked up under the layout's root; without it the whole row is left out.
    const char* row;
    const char* box;
    // A child of the row's title node, not of the row itself.
    const char* countText;
    int limit;
    Caption caption;
    // For display only: the amount really granted comes from World when the button is tapped.
    int clocks, magnifiers;
};
// Indexed by button tag, as rows is, so both must keep the order 0 to 3. The zero limit of the
// last row leaves its limit text untouched.
const RowLayout kRows[4] = {
    {"Node_2", "Node_1", "Text_8", World::kVideoLimit, kTextGiftWatch, 1, 2},
    {"Node_2_0", "Node_1_0", "Text_8", World::kShareLimit, kTextGiftShare, 1, 5},
    {"Node_2_0_0", "Node_1_0", "Text_8", World::kLoginLimit, kTextGiftClaim, 1, 1},
    {"Node_2_0_0_0", "Node_1_0", "Text_8_1", 0, kTextGiftClaim, 1, 1},
};

const eng::Color3B kTipColour(255, 255, 255);

// Null for a null parent, a missing child or a child that is not a text, so a caller can pass on a
// failed lookup without testing it first.
eng::ui::Text* textNamed(eng::Node* parent, const char* name) {
    return parent ? dynamic_cast<eng::ui::Text*>(parent->getChildByName(name)) : nullptr;
}

void setText(eng::ui::Text* text, int value) {
    if (text) text->setString(std::to_string(value));
}

}  // namespace

Gift* Gift::create() { return createGameNode<Gift>(); }

// No callback: the dialog reports nothing to the menu, it acts through World and DataManager.
Gift::Gift() : GameDialog(nullptr) {
    // The frames must be registered before init runs, because the row updates there create button
    // pictures by frame name.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet, kSheetTexture);
}

// The frames stay registered; the engine stops the one-second tick with the node.
Gift::~Gift() { eng::Director::getInstance()->getTextureCache()->removeTextureForKey(kSheetTexture); }

// The rows are built before the update calls, which write into the pointers buildRow stores. The
// online row gets only its count here; onEnter sets its button and countdown.
bool Gift::init() {
    if (!GameLayer::init()) return false;
    if (MaskLayer* mask = MaskLayer::createLayer(100)) addChild(mask);
    // Centred. A missing layout is a packaging fault: only the mask shows, and it blocks the menu.
    eng::Node* root = placeLayout(kLayout, 0);
    // Still a success: the row pointers stay null, which the later methods test for, and the back
    // key can still call close.
    if (!root) return true;
    for (int tag = kVideoTag; tag <= kOnlineTag; ++tag) buildRow(root, tag);
    bindButtons({{"Button_1", 0}},
                [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { buttonClic(sender, type); });
    updateVideoButton();
    updateShareButton();
    updateLoginButton();
    setText(rows[kOnlineTag].count, Singleton<World>::instance()->getOnLineNum());
    return true;
}

// Fills rows[tag] from the layout. If the row's node is missing its pointers stay null; if only
// the button fails, the count and the prize box are still set up.
void Gift::buildRow(eng::Node* root, int tag) {
    const RowLayout& look = kRows[tag];
    Row& row = rows[tag];
    eng::Node* node = root->getChildByName(look.row);
    if (!node) {
        eng::warn("Gift: %s has no %s", kLayout, look.row);
        return;
    }
    eng::Node* title = node->getChildByName("rewad_title_back_24");
    if (look.limit > 0) setText(textNamed(title, "Text_8_0"), look.limit);
    row.count = textNamed(title, look.countText);

    // Each row has its own menu at the row's origin, so the button's position is in the row's
    // coordinates.
    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    node->addChild(menu);
    // The four buttons share one callback, and the tag set below is what tells clickMusic which
    // row was tapped.
    row.button = UiHelp::createItem(
        kButtonNormal, kButtonPressed, eng::Vec2(503.67f, 0), [this](eng::Ref* sender) { clickMusic(sender); }, true);
    if (row.button) {
        row.button->setTag(tag);
        menu->addChild(row.button);
        FontConfig font;
        font.fontSize = 32;
        const eng::Size size = row.button->getContentSize();
        row.caption = UiHelp::createLabel(UI_TEXT[look.caption], eng::Vec2(size.width / 2, size.height / 2), row.button,
                                          eng::Color4B(0, 0, 0, 0), font, false);
    }
    eng::Node* box = node->getChildByName(look.box);
    // The amounts go in before addOr, which measures the clock text: "x 1" and "x 10" end at
    // different places.
    updateNumText(box, look.magnifiers, look.clocks);
    addOr(box);
}

// A claim grants the clocks or the magnifiers, not both: "or" between the two prizes.
void Gift::addOr(eng::Node* box) {
    eng::ui::Text* clocks = textNamed(box, "text_num_0");
    eng::Node* magnifier = box ? box->getChildByName("icon_magnifier") : nullptr;
    if (!clocks || !magnifier) return;
    // The middle of the gap between the two: a text ending at 120 and an icon starting at 180 give
    // x = 150. Both bounds are in the box's coordinates, and the label becomes a child of the box.
    const float x = (clocks->getBoundingBox().getMaxX() + magnifier->getBoundingBox().getMinX()) / 2;
    FontConfig font;
    font.fontSize = kOrFontSize;
    eng::Label* label = UiHelp::createLabel(UI_TEXT[kTextOr], eng::Vec2(x, clocks->getPositionY()), box,
                                            eng::Color4B(0, 0, 0, 0), font, false);
    if (label && clocks->getVirtualRenderer()) label->setTextColor(clocks->getVirtualRenderer()->getTextColor());
}

// Magnifiers come first in the parameters but go to the second text: (5, 1) writes "x 1" to
// text_num_0 and "x 5" to text_num_1. Either text may be missing without stopping the other.
void Gift::updateNumText(eng::Node* box, int magnifiers, int clocks) {
    if (!box) return;
    char text[32];
    if (auto* clock = textNamed(box, "text_num_0")) {
        std::snprintf(text, sizeof text, "x %d", clocks);
        clock->setString(text);
    }
    if (auto* magnifier = textNamed(box, "text_num_1")) {
        std::snprintf(text, sizeof text, "x %d", magnifiers);
        magnifier->setString(text);
    }
}

// Takes a fresh copy of the online countdown each time the dialog enters. With less than one
// second left the button is ready at once and no tick starts; otherwise it is disabled until the
// tick reaches zero.
void Gift::onEnter() {
    GameLayer::onEnter();
    // Open while on the menu: World refreshes these rows instead of raising the dot.
    rowsChanged = World::rewardsChanged.connect([this](int type) { refreshRow(type); });
    secondsLeft = OnLineManager::getInstance()->getCurNum();
    if (secondsLeft < 1) {
        showOnlineReady();
        return;
    }
    updateDownOnLineLable();
    if (rows[kOnlineTag].button) rows[kOnlineTag].button->setEnabled(false);
    startTick();
}

// The row's count for today and its look; returns the claims left today.
int Gift::updateRow(int tag, const ShareControlData& data, int limit, bool ready, Caption notReadyCaption) {
    // World gives the claims left, while the row shows those made: a limit of 5 with 2 left shows
    // 3.
    const int left = Singleton<World>::instance()->getDataNum(data, limit);
    setText(rows[tag].count, limit - left);
    if (ready)
        setMenuItemRecive(rows[tag].button, rows[tag].caption);
    else
        setMenuItemOther(rows[tag].button, rows[tag].caption, UI_TEXT[notReadyCaption]);
    return left;
}

// Disconnects before the base class exits, so that World's signal no longer reaches a dialog that
// has left; onEnter connects again.
void Gift::onExit() {
    rowsChanged.disconnect();
    GameDialog::onExit();
}

// The online type falls through with no effect, since that row is driven by the tick and
// getOnLineGift.
void Gift::refreshRow(int type) {
    if (type == kVideoTag)
        updateVideoButton();
    else if (type == kShareTag)
        updateShareButton();
    else if (type == kLoginTag)
        updateLoginButton();
}

// Asks the same getIsCanVideo as clickMusic, so the caption matches the branch a tap will take.
void Gift::updateVideoButton() {
    World* world = Singleton<World>::instance();
    updateRow(kVideoTag, world->getVideoData(), World::kVideoLimit, world->getIsCanVideo(), kTextGiftWatch);
}

void Gift::updateShareButton() {
    World* world = Singleton<World>::instance();
    updateRow(kShareTag, world->getShareData(), World::kShareLimit, world->getIsCanShare(), kTextGiftShare);
}

void Gift::updateLoginButton() {
    World* world = Singleton<World>::instance();
    const ShareControlData& data = world->getLoginData();
    // No ad or share has to come first here, so having claims left is enough to make the row
    // ready.
    const bool open = world->getDataNum(data, World::kLoginLimit) > 0;
    // Done for the day: the button stays disabled until the dialog is opened on another day.
    if (!updateRow(kLoginTag, data, World::kLoginLimit, open, kTextGiftDone) && rows[kLoginTag].button) {
        rows[kLoginTag].button->setEnabled(false);
    }
}

// Neither look changes whether the button is enabled.
void Gift::setMenuItemRecive(eng::MenuItemSprite* button, eng::Label* caption) {
    if (!button) return;
    if (caption) caption->setString(UI_TEXT[kTextGiftClaim]);
    // If the frame cannot be found the old picture stays, though the caption has already changed.
    if (eng::Sprite* image = eng::Sprite::createWithSpriteFrameName(kButtonReady)) button->setNormalImage(image);
    if (caption) caption->setLocalZOrder(100);  // above the new picture
}

void Gift::setMenuItemOther(eng::MenuItemSprite* button, eng::Label* caption, const std::string& text) {
    if (!button) return;
    if (caption) caption->setString(text);
    if (eng::Sprite* image = eng::Sprite::createWithSpriteFrameName(kButtonNormal)) button->setNormalImage(image);
    if (caption) caption->setLocalZOrder(100);
}

// Video and share take two taps: while World has nothing to claim, a tap starts the ad or the
// share, and once it has, a tap grants the prize. Login grants directly. The sound plays whatever
// the outcome.
void Gift::clickMusic(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    // Holds a reference until the method returns, so the dialog stays alive even if one of the
    // calls below leads to its removal.
    eng::RefPtr<Gift> keep(this);
    World* world = Singleton<World>::instance();
    int amount = 0;
    switch (node->getTag()) {
        case kVideoTag:
            if (world->getIsCanVideo()) {
                const int kind = world->adVideo(amount);
                showGiftAction(kind, amount);
            } else if (!AAdManager::getInstance()->showVieos()) {
                NodeAction::createAutoMissString(UI_TEXT[kTextNotAvailable], kTipColour);
            }
            break;
        case kShareTag:
            if (world->getIsCanShare()) {
                const int kind = world->shareSucce(amount);
                showGiftAction(kind, amount);
            } else {
                ShareManager::getInstance()->share();
            }
            break;
        case kLoginTag: {
            // Called without asking first: a result of -1 simply ends in showGiftAction with no
            // notice.
            const int kind = world->loginSucce(amount);
            showGiftAction(kind, amount);
            break;
        }
        case kOnlineTag: getOnLineGift(); break;
        default: break;
    }
    MusicManager::getInstance()->playEffect("music/button.mp3");
}

void Gift::buttonClic(eng::Ref*, eng::ui::Widget::TouchEventType type) {
    // A touch also reports its start, moves and cancelling; acting on the end alone closes the
    // dialog once per tap.
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    close();
    MusicManager::getInstance()->playEffect("music/button.mp3");
}

// The sender is ignored, so the back key takes the button's path, sound included.
void Gift::onBackKey() { buttonClic(this, eng::ui::Widget::TouchEventType::ENDED); }

// Grants only when the dialog's copy has run out and the manager's countdown agrees within 3
// seconds. Then both countdowns start again and the button is disabled for the next wait.
void Gift::getOnLineGift() {
    if (secondsLeft > 0) return;
    OnLineManager* online = OnLineManager::getInstance();
    const int now = online->getCurNum();
    eng::MenuItemSprite* button = rows[kOnlineTag].button;
    // The dialog's own tick ran ahead of the real countdown: follow the real one, grant nothing.
    if (std::abs(now - secondsLeft) > 3) {
        // With the copy at 0 and the manager at 40, the row goes back to 00:40 and counts on. With
        // the manager at 2, the gap is accepted and the prize is granted.
        secondsLeft = now;
        updateDownOnLineLable();
        startTick();
        if (button) button->setEnabled(false);
        return;
    }
    int amount = 0;
    const int kind = Singleton<World>::instance()->onLineSucce(amount);
    // The counters of the menu under the dialog.
    DataManager::getInstance()->updatePropsUi();
    // The manager gets the same start value as the dialog's copy below, so that the two stay close
    // enough for the next claim.
    online->startThread(kOnlineRestart);
    secondsLeft = kOnlineRestart;
    startTick();
    if (button) button->setEnabled(false);
    showGiftAction(kind, amount);
    // Read again after onLineSucce, so that the row shows the count as it stands after this claim.
    setText(rows[kOnlineTag].count, Singleton<World>::instance()->getOnLineNum());
}

void Gift::showGiftAction(int kind, int amount) {
    if (kind == -1) return;
    GameScene* scene = MainControl::getInstance()->getCurScene();
    if (!scene) return;
    // The notice keeps its texture; the cache does not, so the next notice reads the file again.
    eng::Sprite* notice = eng::Sprite::create("res/general/reward_back.png");
    eng::Director::getInstance()->getTextureCache()->removeTextureForKey("res/general/reward_back.png");
    if (!notice) return;
    notice->setPosition(ScreenUtil::halfWidth, ScreenUtil::halfHeight);
    // On the scene, not the dialog, so that it outlives the dialog.
    scene->addChild(notice, kNoticeZ);
    const eng::Size size = notice->getContentSize();
    // Any other kind leaves the icon out, and the notice shows just the amount.
    const char* icon = kind == 1 ? "res/general/general_clock.png" : kind == 2 ? "res/general/magnifier.png" : nullptr;
    // The icon sits 80 left of the middle and the amount 80 right: on a notice 400 wide, at x 120
    // and 280.
    if (icon) UiHelp::addImage(icon, notice, eng::Vec2(size.width / 2 - 80, size.height / 2), false, 0);
    char text[32];
    std::snprintf(text, sizeof text, "X%d", amount);
    FontConfig font;
    font.fontSize = 27;
    UiHelp::createLabel(text, eng::Vec2(size.width / 2 + 80, size.height / 2), notice, eng::Color4B(0, 0, 0, 0), font,
                        false);
    // Rests for a second, rises for 0.4 s, then removes itself. The last step receives the node as
    // its argument and captures nothing, so it does not need the dialog.
    notice->runAction(eng::Sequence::create(eng::DelayTime::create(1.0f),
                                            eng::MoveBy::create(0.4f, eng::Vec2(0, 250 * ScreenUtil::scaleY)),
                                            eng::CallFuncN::create([](eng::Node* n) { removeSpr(n); })));
}

void Gift::removeSpr(eng::Node* sprite) {
    if (sprite) sprite->removeFromParent();
}

std::string Gift::formatCountdown(int seconds) {
    char text[32];
    // 75 gives "01:15" and 180 gives "03:00". Minutes do not roll over into hours: 3600 gives
    // "60:00".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void Gift::updateDownOnLineLable() {
    if (rows[kOnlineTag].caption) rows[kOnlineTag].caption->setString(formatCountdown(secondsLeft));
}

// Counts calls and ignores the elapsed time it is handed, so it can drift from the manager's
// countdown; getOnLineGift compares the two before it grants anything.
void Gift::fortest(float) {
    --secondsLeft;
    updateDownOnLineLable();
    // At zero the caption has just become "00:00"; showOnlineReady replaces it with the claim
    // caption within the same call.
    if (secondsLeft > 0) return;
    secondsLeft = 0;
    // Must be the key startTick used, or the count would run on below zero.
    unschedule(kTickKey);
    showOnlineReady();
}

void Gift::startTick() {
    // Callers set secondsLeft around this call, before the first tick can lower it; from 1, that
    // first tick already ends the count.
    schedule([this](float dt) { fortest(dt); }, kTickInterval, kTickKey);
}

void Gift::showOnlineReady() {
    // Enabled here because setMenuItemRecive changes only the look, and both onEnter and
    // getOnLineGift disable the button while the count runs.
    if (rows[kOnlineTag].button) rows[kOnlineTag].button->setEnabled(true);
    setMenuItemRecive(rows[kOnlineTag].button, rows[kOnlineTag].caption);
}
