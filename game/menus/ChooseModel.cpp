// SPDX-License-Identifier: MIT
#include "menus/ChooseModel.h"

#include <cmath>
#include <cstdint>
#include <cstdio>   // Required for: snprintf()
#include <cstdlib>  // Required for: lrand48()

#include "battle/BattleLayer.h"
#include "data/FolderLevels.h"
#include "data/XmlCache.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "kit/CreateFunc.h"
#include "kit/MainControl.h"
#include "menus/ChooseModelFly.h"
#include "menus/LevelMap.h"
#include "menus/SkyPaths.h"
#include "platform/AAdManager.h"
#include "progress/BestStars.h"
#include "state/DataManager.h"
#include "state/MusicManager.h"
#include "ui/PanelKit.h"
#include "ui/ScreenUtil.h"
#include "ui/UiHelp.h"

namespace {

// Design height shared by the page view and its pages, scaled by scaleY in both places so that the
// two stay equal; at a scaleY of 1.5 it comes to 657.
constexpr float kStripHeight = 438;

// One theme tab. The theme doubles as the menu item's tag, which is how a tap finds its way back
// to setModel.
struct TabLook {
    const char* normal;
    const char* selected;
    float x;
    int theme;
};
// The tabs stand 280 apart. The first entry is the theme the screen opens on, so reordering the
// table changes the opening page.
constexpr TabLook kTabs[3] = {
    {"choose_model_icon_food_01.png", "choose_model_icon_food_02.png", 387, BATTLE_MODEL_FOOD},
    {"choose_model_icon_andscape01.png", "choose_model_icon_andscape02.png", 667, BATTLE_MODEL_LANDSCAPE},
    {"choose_model_icon_pet01.png", "choose_model_icon_pet02.png", 947, BATTLE_MODEL_PETS},
};

// The index travels inside the pointer value itself, so there is nothing to allocate or free and
// the pointer must not be dereferenced. Index 0 becomes a null pointer and reads back as 0.
void* indexAsUserData(int index) { return reinterpret_cast<void*>(static_cast<intptr_t>(index)); }
int userDataAsIndex(const eng::Node* node) { return static_cast<int>(reinterpret_cast<intptr_t>(node->getUserData())); }

}  // namespace

GameScene* ChooseModel::createScene(SceneId id) { return createGameScene<ChooseModel>(id); }

ChooseModel* ChooseModel::create() { return createGameNode<ChooseModel>(); }

// The sheet is registered before init runs, because the tabs, cards and page dots built there look
// up their frames by name.
ChooseModel::ChooseModel() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet, kSheetTexture);
    AAdManager::getInstance()->hideAds();
}

// The sheet's frames stay registered and keep their texture for the screens after this one.
ChooseModel::~ChooseModel() { eng::Director::getInstance()->getTextureCache()->removeTextureForKey(kSheetTexture); }

bool ChooseModel::init() {
    if (!GameLayer::init()) return false;
    // The connection is kept by the layer and ends with it, so the captured pointer stays valid
    // for every call.
    listen(DataManager::propsChanged, [this] { updatePropsLable(); });
    const float cover = ScreenUtil::coverScale();
    const eng::Vec2 centre(ScreenUtil::halfWidth, ScreenUtil::halfHeight);
    if (eng::Sprite* bg =
            UiHelp::addImage("res/choosemodel/choose_model_back_ground.jpg", this, centre, false, kSkyZ)) {
        bg->setScale(cover);
    }
    if (eng::Sprite* band =
            UiHelp::addImage("res/general/back_down.png", this, eng::Vec2(ScreenUtil::halfWidth, 0), false, 0)) {
        band->setScale(cover);
        band->setAnchorPoint(eng::Vec2(0.5f, 0));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { createFly(); })));
    // The page view has to exist before addButton, which opens the first theme at once and fills
    // it through setModel.
    addPageView();
    addProps();
    addButton();
    return true;
}

void ChooseModel::onBackKey() { MainControl::getInstance()->changeScene(SCENE_WELCOM); }

void ChooseModel::addPageView() {
    pageView = eng::ui::PageView::create();
    pageView->setContentSize(eng::Size(ScreenUtil::width, kStripHeight * ScreenUtil::scaleY));
    pageView->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The strip is centred on design height 380 and so covers 161 to 599; the page dots at 202 lie
    // within its lower part.
    pageView->setPosition(ScreenUtil::halfWidth, 380 * ScreenUtil::scaleY);
    addChild(pageView);
    pageView->addEventListener(
        [this](eng::Ref* sender, eng::ui::PageView::EventType type) { pageViewBack(sender, type); });
}

void ChooseModel::addProps() { counters.build(this); }

void ChooseModel::updatePropsLable() { counters.update(); }

void ChooseModel::addButton() {
    if (eng::ui::Button* back = UiHelp::createButton(
            "res/general/battle_back.png",
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { buttonClick(sender, type); },
            eng::Vec2(82, 690), true)) {
        back->setTag(kBackTag);
        addChild(back);
    }
    auto* menu = eng::Menu::create();
    // With the menu at the origin, the items' positions are screen positions.
    menu->setPosition(0, 0);
    addChild(menu);
    for (int i = 0; i < 3; ++i) {
        modelItems[i] = UiHelp::createItem(
            kTabs[i].normal, kTabs[i].selected, eng::Vec2(kTabs[i].x, 80),
            [this](eng::Ref* sender) { menuClick(sender); }, true);
        // A tab whose image is missing stays null in modelItems, so code that walks the array has
        // to check for it.
        if (!modelItems[i]) continue;
        modelItems[i]->setTag(kTabs[i].theme);
        menu->addChild(modelItems[i]);
    }
    // Always opens on the food theme, also when a damaged sheet leaves no tab for it.
    if (modelItems[0])
        clickMenu(modelItems[0]);
    else
        setModel(kTabs[0].theme);
}

void ChooseModel::menuClick(eng::Ref* sender) {
    clickMenu(sender);
    MusicManager::getInstance()->playEffect("music/button.mp3");
}

// Shows the tab's theme and moves the highlight to it. Tapping the tab already shown builds its
// pages anew.
void ChooseModel::clickMenu(eng::Ref* sender) {
    auto* tab = dynamic_cast<eng::MenuItemSprite*>(sender);
    if (!tab) return;
    // Theme ids are carried as tags, so only a positive tag reloads the pages.
    if (tab->getTag() > 0) setModel(tab->getTag());
    for (eng::MenuItemSprite* item : modelItems) {
        // Every tab is switched off before the tapped one is switched on, which leaves exactly one
        // highlighted whatever was selected before.
        if (item) item->unselected();
    }
    tab->selected();
}

// Design position of a card within its page: columns 0, 1 and 2 land at x 259, 667 and 1075, the
// first one 4 units higher than the others.
eng::Vec2 ChooseModel::slotPosition(int column) {
    return eng::Vec2(259.0f + static_cast<float>(column) * 408, column == 0 ? 244.0f : 240.0f);
}

// Rounds up so that a partly filled last page counts too. The result has to agree with the number
// of pages setModel adds, since it decides how many dots are shown; no sets give 0.
int ChooseModel::pageCount(size_t sets) {
    return static_cast<int>(std::ceil(static_cast<float>(sets) / static_cast<float>(kSetsPerPage)));
}

// Keeps a stored index only when the set has such a level: with 12 levels, 11 stays 11, while 12
// and -1 become 0. For an empty set the result is 0 as well, although no level 0 exists.
int ChooseModel::startIndex(int stored, size_t levels) {
    return stored < 0 || static_cast<size_t>(stored) >= levels ? 0 : stored;
}

void ChooseModel::setModel(int theme) {
    // The old pages go before the lookup, so an unknown theme does not leave another theme's cards
    // open to taps.
    pageView->removeAllPages();
    XmlCache* cache = XmlCache::instance();
    Model* model = cache->getDataById(theme, cache->modelMap);
    if (!model) return;
    const std::vector<int>& ids = model->sunModelIds;
    const size_t n = ids.size();
    // i is the first set of a page and moves on by a full page; the inner i + c < n check ends the
    // last page early when fewer sets remain.
    for (size_t i = 0; i < n; i += kSetsPerPage) {
        eng::ui::Layout* page = eng::ui::Layout::create();
        page->setPosition(0, 0);
        page->setContentSize(eng::Size(ScreenUtil::width, kStripHeight * ScreenUtil::scaleY));
        pageView->addPage(page);
        // A set missing from the table leaves its slot empty; the next one keeps its column.
        for (size_t c = 0; c < kSetsPerPage && i + c < n; ++c) {
            SunModel* set = cache->getDataById(ids[i + c], cache->sunModelMap);
            if (!set) continue;
            if (eng::ui::Button* button = createModelButton(set, slotPosition(static_cast<int>(c)))) {
                page->addChild(button);
            }
        }
    }
    // Counts sets and not cards, so a page with empty slots still has its dot.
    createPointer(pageCount(n));
}

// The card from the chooser's sheet, else a plain card of its size, as the dialogs stand in a
// plain panel for a damaged layout: a damaged sheet must not leave single player closed.
eng::ui::Button* ChooseModel::createSetCard(const eng::Vec2& pos) {
    // Shared by both kinds of card, so a plain one starts the set just as the drawn one does.
    const UiHelp::ButtonCallback start = [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
        startSunModel(sender, type);
    };
    if (MButton* card =
            UiHelp::createMButton("choose_model_item_back_lan.png", start, pos, true, UiHelp::TexType::PLIST))
        return card;
    eng::log("ChooseModel: no set card in %s: a plain card stands in", kSheet);
    eng::ui::Button* plain = panel_kit::plainButton(eng::Size(340, 370), pos, start);
    if (!plain) return nullptr;
    // The plain button was made at the unscaled design position, so its placement and scale are
    // adjusted here.
    UiHelp::adaptationPos(plain);
    plain->setScale(ScreenUtil::standardScale);
    return plain;
}

eng::ui::Button* ChooseModel::createModelButton(SunModel* set, const eng::Vec2& pos) {
    eng::ui::Button* button = createSetCard(pos);
    if (!button) return nullptr;
    // The set id in the tag and the level in the user data are all that startSunModel reads on a
    // tap; both must be set before the card can be used.
    button->setTag(set->getId());
    // An absent record reads as (0, 0, 0): a fresh set starts at 0. So does a set whose
    // damaged record holds an index it does not have; show where it will start.
    const int index = startIndex(DataManager::getInstance()->getSaveData(set->getId()).index, set->chapterIds.size());
    button->setUserData(indexAsUserData(index));

    const float w = button->getContentSize().width;
    FontConfig big;
    big.fontSize = 48;
    // The reached level ends 2 units left of the card's middle and the total begins 2 units right
    // of it, so each grows outwards as digits are added. On a plain card 340 wide they meet at 168
    // and 172.
    eng::Label* reached = UiHelp::createLabel(std::to_string(index), eng::Vec2(w / 2 - 2, 26), button,
                                              eng::Color4B(0, 0, 0, 0), big, false);
    reached->setAnchorPoint(eng::Vec2(1, 0));
    FontConfig small;
    small.fontSize = 35;
    char total[32];
    // The slash belongs to the total, so a set of 20 levels reached at 7 reads "7/20".
    std::snprintf(total, sizeof total, "/%lu", static_cast<unsigned long>(set->chapterIds.size()));
    eng::Label* levels =
        UiHelp::createLabel(total, eng::Vec2(w / 2 + 2, 30), button, eng::Color4B(0, 0, 0, 0), small, false);
    levels->setAnchorPoint(eng::Vec2(0, 0));
    UiHelp::addImage(folder_levels::setPicture(*set), button, eng::Vec2(w / 2, 225), false, 0);
    addCardExtras(button, set);
    return button;
}

// In the card's top corners, clear of its middle, where a tap opens the level reached.
void ChooseModel::addCardExtras(eng::ui::Button* card, SunModel* set) {
    // The extras are placed from the card's actual size: on a plain card of 340 by 370 the map
    // button sits at (300, 330) and the badge at (44, 326).
    const eng::Size size = card->getContentSize();
    // The map button captures the id instead of the set, and openLevelMap looks the set up again
    // when tapped.
    const int id = set->getId();
    if (eng::ui::Button* map = UiHelp::createButton(
            "res/keep/keep_map.png",
            [this, id](eng::Ref*, eng::ui::Widget::TouchEventType type) {
                // A button reports several phases of one touch; acting on the end alone opens the
                // map once per tap.
                if (type != eng::ui::Widget::TouchEventType::ENDED) return;
                MusicManager::getInstance()->playEffect("music/button.mp3");
                openLevelMap(id);
            },
            eng::Vec2(size.width - 40, size.height - 40), false)) {
        map->setTag(kMapButtonTag);
        card->addChild(map, 2);
    }
    const BestStars* best = BestStars::getInstance();
    // Starts false for a set without levels, which would otherwise pass the loop and earn the
    // badge.
    bool allWon = !set->chapterIds.empty();
    // A single level not yet won turns the flag off for good.
    for (int chapter : set->chapterIds) allWon = allWon && best->isWon(chapter);
    if (allWon)
        UiHelp::addImage("res/keep/keep_done.png", card, eng::Vec2(44, size.height - 44), false, 2, kDoneBadgeTag);
}

void ChooseModel::openLevelMap(int setId) {
    XmlCache* cache = XmlCache::instance();
    SunModel* set = cache->getDataById(setId, cache->sunModelMap);
    // The tag marks an open map, so a second request while one is showing adds nothing.
    if (!set || getChildByTag(LevelMap::kTag)) return;
    // The map reports only a level, so the callback adds the set id that playLevel needs. Being a
    // child of this layer, the map is covered by the tag check above.
    if (LevelMap* map = LevelMap::create(set, [this, setId](int level) { playLevel(setId, level); }))
        addChild(map, 10, LevelMap::kTag);
}

void ChooseModel::createPointer(int pages) {
    // The row of the previous theme is found by its tag and removed, and the list is emptied with
    // it, so that pageViewBack does not address dots of the old row.
    if (eng::Node* old = getChildByTag(kDotsTag)) old->removeFromParent();
    pointers.clear();
    auto* row = eng::Node::create();
    // Each dot gets a cell 80 wide and sits in its middle: 3 pages make a row of 240 with dots at
    // 40, 120 and 200. The row's centred anchor then keeps it in mid-screen for any page count.
    row->setContentSize(eng::Size(static_cast<float>(pages) * 80, 20));
    for (int k = 0; k < pages; ++k) {
        eng::Sprite* dot = eng::Sprite::createWithSpriteFrameName(k == 0 ? kDotOn : kDotOff);
        if (!dot) continue;
        dot->setPosition(static_cast<float>(k) * 80 + 40, 10);
        row->addChild(dot);
        pointers.push_back(dot);
    }
    row->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    row->setPosition(ScreenUtil::halfWidth, 202 * ScreenUtil::scaleY);
    row->setTag(kDotsTag);
    addChild(row);
}

void ChooseModel::pageViewBack(eng::Ref* sender, eng::ui::PageView::EventType) {
    auto* view = dynamic_cast<eng::ui::PageView*>(sender);
    if (!view) return;
    // A negative index turns into a huge unsigned value here, so the bounds check below rejects it
    // and no dot is lit.
    const auto current = static_cast<size_t>(view->getCurrentPageIndex());
    // Resetting the whole row first means the page that was left need not be remembered.
    for (eng::Sprite* dot : pointers) dot->setSpriteFrame(kDotOff);
    if (current < pointers.size()) pointers[current]->setSpriteFrame(kDotOn);
}

void ChooseModel::buttonClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    auto* node = dynamic_cast<eng::Node*>(sender);
    // Only the tagged back button leaves the screen; another sender would get no more than the
    // sound.
    if (node && node->getTag() == kBackTag) MainControl::getInstance()->changeScene(SCENE_WELCOM);
}

void ChooseModel::startSunModel(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    MusicManager::getInstance()->playEffect("music/button.mp3");
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    // Both values were stored on the card by createModelButton, so the level opened is the one the
    // card displays.
    playLevel(node->getTag(), userDataAsIndex(node));  // the reached level, already within the set
}

// Common way into a battle, for a tap on a card as well as a level picked on the map. The set is
// looked up before the switch, so an unknown id leaves the chooser on screen.
void ChooseModel::playLevel(int id, int start) {
    XmlCache* cache = XmlCache::instance();
    SunModel* set = cache->getDataById(id, cache->sunModelMap);
    if (!set) return;
    eng::RefPtr<ChooseModel> keep(this);  // the switch drops the chooser's scene
    MainControl* control = MainControl::getInstance();
    // The battle scene is built and recorded within this call, which is why it can be fetched on
    // the next line. If no scene was made, the current one is still the chooser's; the cast below
    // then gives null and nothing is started.
    control->changeScene(SCENE_BATTLE);
    GameScene* scene = control->getCurScene();
    // The scene just built holds a battle layer, set up but not yet on stage.
    auto* battle = scene ? dynamic_cast<BattleLayer*>(scene->getLayer()) : nullptr;
    // The set can only be handed over after the switch, because the scene maker receives nothing
    // but the scene id.
    if (battle) battle->setSunData(set, start);
}

// Later than the background on the same z, so drawn over it; the UFO over the sky.
void ChooseModel::createFly() {
    addChild(ChooseModelFly::create(), kSkyZ);
    ufoSprite = eng::Sprite::createWithSpriteFrameName("model_ufo.png");
    eng::Sprite* ufo = ufoSprite;
    // Without the UFO's frame the flyers added above remain and only the UFO is left out.
    if (!ufo) return;
    const SkyPaths::Screen screen{ScreenUtil::width, ScreenUtil::scaleX, ScreenUtil::scaleY};
    // Half the width to the left of zero puts a centre-anchored sprite just outside the screen
    // edge: one 100 wide starts at x -50 and flies in from there.
    ufo->setPosition(-ufo->getContentSize().width / 2,
                     static_cast<float>(SkyPaths::bandY(lrand48(), 420, 300, screen)));
    addChild(ufo, kSkyZ);
    createUFO(ufo);
}

// Sends the UFO on one flight to a random target and calls itself again on arrival, so the flights
// go on for as long as the sprite runs actions.
void ChooseModel::createUFO(eng::Sprite* ufo) {
    const SkyPaths::Screen screen{ScreenUtil::width, ScreenUtil::scaleX, ScreenUtil::scaleY};
    // The two draws are separate statements, which fixes their order; as arguments of one call
    // they could be evaluated either way round.
    const long ry = lrand48();
    const long rx = lrand48();
    const eng::Vec2 target = SkyPaths::ufoTarget(rx, ry, screen);
    // Worked out from where the UFO is now, so it has to be read before the move starts.
    const float time = SkyPaths::ufoFlightTime(ufo->getPosition(), target);
    // The sequence runs on the UFO itself, a child of this layer, so the captured sprite is the
    // very node whose action makes the call.
    ufo->runAction(eng::Sequence::create(eng::MoveTo::create(time, target),
                                         eng::CallFunc::create([this, ufo] { createUFO(ufo); })));
}
