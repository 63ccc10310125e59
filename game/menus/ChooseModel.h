// SPDX-License-Identifier: MIT
// The theme and level chooser (scene 2): three theme tabs along the bottom, above them a
// paged strip of the theme's chapter sets (three a page) with a dot per page, the prop
// counters, and a back button. A set starts at the level the player has reached.
#pragma once

#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/PageView.h"
#include "kit/GameLayer.h"
#include "kit/GameScene.h"
#include "menus/PropCounters.h"

class SunModel;

class ChooseModel : public GameLayer {
public:
    static constexpr int kBackTag = 0;
    static constexpr int kDotsTag = 10000001;
    static constexpr int kSetsPerPage = 3;
    static constexpr const char* kSheet = "res/choosemodel/choose_model.plist";
    static constexpr const char* kSheetTexture = "res/choosemodel/choose_model.pvr.ccz";
    static constexpr const char* kDotOn = "choose_model_point_02.png";
    static constexpr const char* kDotOff = "choose_model_point_01.png";
    // The background, the sky and the UFO: under the pages, the buttons and the counters.
    static constexpr int kSkyZ = -1;

    static GameScene* createScene(SceneId id);
    static ChooseModel* create();
    ~ChooseModel() override;
    bool init() override;
    void onBackKey() override;

    void addPageView();
    void addProps();
    void addButton();
    void menuClick(eng::Ref* sender);
    void clickMenu(eng::Ref* sender);
    void setModel(int theme);
    eng::ui::Button* createModelButton(SunModel* set, const eng::Vec2& pos);
    eng::ui::Button* createSetCard(const eng::Vec2& pos);
    void createPointer(int pages);
    void pageViewBack(eng::Ref* sender, eng::ui::PageView::EventType type);
    void buttonClick(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void startSunModel(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // The level map: its button on each card, and a level chosen there.
    static constexpr int kMapButtonTag = 20;  // on a card
    static constexpr int kDoneBadgeTag = 21;  // on a card whose levels are all won
    void addCardExtras(eng::ui::Button* card, SunModel* set);
    void openLevelMap(int setId);
    void playLevel(int setId, int level);
    void updatePropsLable();
    void createFly();
    void createUFO(eng::Sprite* ufo);

    // Where column c of a page puts its set (design space): column 0 sits 4 points higher.
    static eng::Vec2 slotPosition(int column);
    // Pages for n sets, rounded up in single precision as the strip counts them.
    static int pageCount(size_t sets);
    // The level a set button starts: its stored index, or 0 outside the set's levels.
    static int startIndex(int stored, size_t levels);

    eng::ui::PageView* getPageView() const { return pageView; }
    eng::MenuItemSprite* getTab(int i) const { return modelItems[i]; }
    const std::vector<eng::Sprite*>& getDots() const { return pointers; }
    const PropCounters& getCounters() const { return counters; }
    eng::Sprite* getUfo() const { return ufoSprite; }

protected:
    ChooseModel();
    template <class T, class... Args>
    friend T* createGameNode(Args&&...);

    eng::ui::PageView* pageView = nullptr;    // observed; owned by the scene graph
    eng::MenuItemSprite* modelItems[3] = {};  // food, landscape, pets tabs
    std::vector<eng::Sprite*> pointers;       // one dot per page, index = page
    PropCounters counters;
    eng::Sprite* ufoSprite = nullptr;  // observed; from a fifth of a second on
};
