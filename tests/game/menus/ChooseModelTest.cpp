// SPDX-License-Identifier: MIT
// The chooser on the packaged content: pages and dots per theme, a set's progress and the
// level it starts, the counters, the tabs and the way back.
#include "menus/ChooseModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/BattleLayer.h"
#include "game/menus/MenuFixture.h"
#include "menus/ChooseModelFly.h"
#include "state/DataManager.h"
#include "support/TestEnv.h"

namespace {

using menu_fixture::currentLayer;
using menu_fixture::tapNode;

// Tests that need particular sets write sets and themes into the tables before show(), because the
// chooser lays out its pages from them. They then fetch the running layer through chooser() and
// reduce it to plain values: pageTags() turns the strip into lists of set ids, and litDots() with
// isLit() turns the dots into a count and a position. Input goes through tapNode or raw touches,
// and step() moves time on by frames of 1/32 s. Tests that loop over cases call restart() after a
// case, so node pointers from one case are not carried into the next.
class ChooseModelTest : public MenuSceneTest {
protected:
    // Looks the layer up anew on each call, so after a change of screen a test calls this again
    // instead of keeping an earlier pointer.
    ChooseModel* chooser() { return currentLayer<ChooseModel>(); }
    // The frame a dot shows, told apart by its rectangle in the sheet.
    static bool isLit(eng::Sprite* dot) {
        // The frame is dereferenced without a check, so the chooser's sheet must be in the frame
        // cache before isLit() is called.
        const eng::Rect& on =
            eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(ChooseModel::kDotOn)->getRect();
        return dot->getTextureRect().origin == on.origin && dot->getTextureRect().size == on.size;
    }
    // Counts over the whole row, so two lit dots are noticed as well as none. Which dot is lit is
    // a separate question for isLit().
    static int litDots(ChooseModel* c) {
        int lit = 0;
        for (eng::Sprite* dot : c->getDots()) lit += isLit(dot) ? 1 : 0;
        return lit;
    }
    // Searches direct children only and compares the whole text, so "0" does not match the
    // separate "/20" label. Returns null when no label fits.
    static eng::Label* labelWithText(eng::Node* button, const std::string& text) {
        for (eng::Node* child : button->getChildren()) {
            auto* label = dynamic_cast<eng::Label*>(child);
            if (label && label->getString() == text) return label;
        }
        return nullptr;
    }
    // Set buttons by page, each the tag of its set (-1 for an empty column is not kept).
    static std::vector<std::vector<int>> pageTags(ChooseModel* c) {
        // A page without buttons still gives an empty inner list, while an empty slot leaves no
        // trace: ids 11, 99, 13, 14 with 99 unknown give {{11, 13}, {14}}.
        std::vector<std::vector<int>> pages;
        for (eng::ui::Layout* page : c->getPageView()->getPages()) {
            pages.emplace_back();
            for (eng::Node* button : page->getChildren()) pages.back().push_back(button->getTag());
        }
        return pages;
    }
};

TEST_F(ChooseModelTest, PagesAndDotsFollowTheNumberOfSets) {
    struct Case {
        const char* name;
        std::vector<int> ids;
        std::vector<std::vector<int>> pages;
    };
    // Three ids fill a page and a missing set still uses up its slot. In the last case 14 is
    // therefore the fourth id and opens page two, although page one shows only two buttons.
    const Case cases[] = {
        {"no set", {}, {}},
        {"three sets", {11, 12, 13}, {{11, 12, 13}}},
        {"four sets", {11, 12, 13, 14}, {{11, 12, 13}, {14}}},
        {"a missing set keeps its slot empty", {11, 99, 13, 14}, {{11, 13}, {14}}},
    };
    // The sets are added once and serve all four cases across restart(); only the theme is
    // rewritten per case. 99 is left out on purpose, to be the id without a set.
    for (int id : {11, 12, 13, 14}) tables.addSet(id, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tables.setTheme(1001, c.ids);
        show(SCENE_CHOOSE);
        ChooseModel* screen = chooser();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(pageTags(screen), c.pages);
        ASSERT_EQ(screen->getDots().size(), c.pages.size());
        eng::Node* row = screen->getChildByTag(ChooseModel::kDotsTag);
        ASSERT_NE(row, nullptr);
        // The row is 80 wide per dot: two pages give 160, and an empty theme gives 0.
        EXPECT_EQ(row->getContentSize().width, 80.0f * c.pages.size());
        // An empty theme has no dots, so index 0 may be read only when there is a page.
        if (!c.pages.empty()) {
            EXPECT_TRUE(isLit(screen->getDots()[0]));
        }
        EXPECT_EQ(litDots(screen), c.pages.empty() ? 0 : 1);
        restart();
    }
}

TEST_F(ChooseModelTest, SetsSitInThreeColumnsWithTheFirstOneRaised) {
    for (int id : {11, 12, 13}) tables.addSet(id, 20);
    tables.setTheme(1001, {11, 12, 13});
    show(SCENE_CHOOSE);
    const auto& buttons = chooser()->getPageView()->getPage(0)->getChildren();
    ASSERT_EQ(buttons.size(), 3u);
    // The columns lie 408 apart around 667, the middle of the 1334 wide view. The first button
    // sits 4 higher than the other two.
    EXPECT_EQ(buttons[0]->getPosition(), eng::Vec2(259, 244));
    EXPECT_EQ(buttons[1]->getPosition(), eng::Vec2(667, 240));
    EXPECT_EQ(buttons[2]->getPosition(), eng::Vec2(1075, 240));
}

TEST_F(ChooseModelTest, TurningPagesLightsExactlyTheDotOfTheCurrentPage) {
    // Seven sets make pages of 3, 3 and 1, hence three dots.
    for (int id = 11; id <= 17; ++id) tables.addSet(id, 20);
    tables.setTheme(1001, {11, 12, 13, 14, 15, 16, 17});
    show(SCENE_CHOOSE);
    ChooseModel* screen = chooser();
    ASSERT_EQ(screen->getDots().size(), 3u);
    // A drag to the left across most of the strip turns one page forward.
    const float y = 380;
    // The third drag starts on the last page, index 2, and must leave the strip there instead of
    // wrapping round or running past the end.
    for (size_t expected : {1u, 2u, 2u}) {
        qbtest::touchDown(eng::Vec2(1100, y), 3);
        // Ten moves of 90 take the finger from x 1100 to 200, the point where it is lifted, with a
        // frame between moves so that it reads as a drag and not a jump.
        for (int i = 1; i <= 10; ++i) {
            qbtest::touchMove(eng::Vec2(1100 - 90.0f * i, y), 3);
            step(1);
        }
        qbtest::touchUp(eng::Vec2(200, y), 3);
        // Forty frames, 1.25 s, let the page come to rest before its index is read.
        step(40);
        EXPECT_EQ(static_cast<size_t>(screen->getPageView()->getCurrentPageIndex()), expected);
        EXPECT_EQ(litDots(screen), 1);
        EXPECT_TRUE(isLit(screen->getDots()[expected]));
    }
}

TEST_F(ChooseModelTest, ASetShowsItsReachedLevelAndStartsThere) {
    struct Case {
        const char* name;
        int stored;  // -1: no record
        const char* shown;
        int starts;
    };
    // With 20 levels the valid indexes are 0 to 19, so 20 is the first one past the end. An index
    // outside that range counts as 0 both on the card and for the level started.
    const Case cases[] = {
        {"never played", -1, "0", 0},
        {"index 5", 5, "5", 5},
        {"index past the last level", 20, "0", 0},
        {"negative index", -3, "0", 0},
    };
    tables.addSet(11, 20);
    tables.setTheme(1001, {11});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *DataManager::getInstance() = DataManager();
        // For -1 nothing is written, which exercises the missing record itself. That is why the
        // negative case stores -3: -1 is already taken as the marker.
        if (c.stored != -1) DataManager::getInstance()->wirteSaveFile(SaveSunData{11, 1, c.stored});
        show(SCENE_CHOOSE);
        eng::Node* button = chooser()->getPageView()->getPage(0)->getChildByTag(11);
        ASSERT_NE(button, nullptr);
        EXPECT_NE(labelWithText(button, c.shown), nullptr);
        EXPECT_NE(labelWithText(button, "/20"), nullptr);
        tapNode(button);
        auto* battle = currentLayer<BattleLayer>();
        ASSERT_NE(battle, nullptr);
        // Expects the very entry held in the cache under id 11, not merely a model with the same
        // id.
        EXPECT_EQ(battle->getSunModel(), XmlCache::instance()->sunModelMap[11]);
        EXPECT_EQ(battle->getIndex(), c.starts);
        restart();
    }
}

// A damaged chooser sheet still leaves a card for every set, so single player opens.
TEST_F(ChooseModelTest, ADamagedSheetLeavesPlainCardsThatStartTheirSets) {
    const std::string damaged = qbtest::scratchDir() + "damaged-chooser/";
    // The folder has to exist first, because an ofstream does not create directories. The
    // temporary stream below closes at the end of its statement, so the cut-off file is complete
    // on disk before the chooser loads it.
    std::filesystem::create_directories(damaged + "res/choosemodel");
    std::ofstream(damaged + ChooseModel::kSheet) << "<plist><dict><key>frames";
    eng::FileUtils::getInstance()->addSearchPath(damaged, true);
    // Frames cached by an earlier load would hide the damage, so they are dropped before the
    // chooser asks for its sheet.
    eng::SpriteFrameCache::getInstance()->removeSpriteFrames();
    tables.addSet(11, 20);
    tables.setTheme(1001, {11});
    show(SCENE_CHOOSE);
    // Guards getPage(0) below: without a page there would be nothing to index.
    ASSERT_GT(chooser()->getPageView()->getPages().size(), 0u);
    eng::Node* card = chooser()->getPageView()->getPage(0)->getChildByTag(11);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(labelWithText(card, "/20"), nullptr);
    tapNode(card);
    auto* battle = currentLayer<BattleLayer>();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getSunModel(), XmlCache::instance()->sunModelMap[11]);
}

TEST_F(ChooseModelTest, PropCountsChangedWhileShownAppearAtOnce) {
    DataManager::getInstance()->setTimeProps(3);
    DataManager::getInstance()->setMaProps(7);
    show(SCENE_CHOOSE);
    const PropCounters& counters = chooser()->getCounters();
    EXPECT_EQ(counters.getTimeLabel()->getString(), "3");
    EXPECT_EQ(counters.getMaLabel()->getString(), "7");
    // A reward from the host goes through the state, which refreshes the running screen.
    int amount = 0;
    // The call returns which prop was granted and writes the amount through its argument. The test
    // accepts either kind: kind 1 with amount 2 must show "5" and "7", kind 2 with amount 2 must
    // show "3" and "9". No frame is stepped before the labels are read, so the refresh has to
    // happen inside the call.
    const int kind = DataManager::getInstance()->adVideoFinish(amount);
    ASSERT_GT(amount, 0);
    EXPECT_EQ(counters.getTimeLabel()->getString(), kind == 1 ? std::to_string(3 + amount) : "3");
    EXPECT_EQ(counters.getMaLabel()->getString(), kind == 2 ? std::to_string(7 + amount) : "7");
}

TEST_F(ChooseModelTest, TabsSwitchThemesAndAlwaysOpenOnFood) {
    for (int id : {11, 12, 13, 14, 21}) tables.addSet(id, 20);
    tables.setTheme(1001, {11, 12, 13, 14});
    tables.setTheme(1002, {21});
    // Theme 1003 is removed to give the third tab a theme that is absent, which is a different
    // case from a theme that is present but lists no sets.
    tables.removeTheme(1003);
    show(SCENE_CHOOSE);
    ChooseModel* screen = chooser();
    EXPECT_TRUE(screen->getTab(0)->isSelected());
    EXPECT_FALSE(screen->getTab(1)->isSelected());

    tapNode(screen->getTab(1));
    EXPECT_EQ(pageTags(screen), (std::vector<std::vector<int>>{{21}}));
    EXPECT_TRUE(screen->getTab(1)->isSelected());
    EXPECT_FALSE(screen->getTab(0)->isSelected());

    // A theme missing from the table empties the strip and leaves the dots as they were.
    tapNode(screen->getTab(2));
    EXPECT_TRUE(screen->getPageView()->getPages().empty());
    // The single dot is left over from theme 1002 and its one page. A theme present with no ids
    // would have cleared the row to 0 dots.
    EXPECT_EQ(screen->getDots().size(), 1u);
    EXPECT_TRUE(screen->getTab(2)->isSelected());

    // The selected tab again rebuilds its pages from the first, with the first dot lit.
    tapNode(screen->getTab(0));
    // Moves the strip off its first page, so that the index 0 expected below can only come from
    // the second tap on the tab.
    screen->getPageView()->setCurrentPageIndex(1);
    tapNode(screen->getTab(0));
    EXPECT_EQ(pageTags(screen), (std::vector<std::vector<int>>{{11, 12, 13}, {14}}));
    EXPECT_EQ(screen->getPageView()->getCurrentPageIndex(), 0);
    EXPECT_TRUE(isLit(screen->getDots()[0]));
    EXPECT_EQ(litDots(screen), 1);

    restart();
    show(SCENE_CHOOSE);
    EXPECT_TRUE(chooser()->getTab(0)->isSelected());
}

TEST_F(ChooseModelTest, BackGoesToTheMainMenuAndTheBattlesBackReturnsHere) {
    tables.addSet(11, 20);
    tables.setTheme(1001, {11});
    show(SCENE_CHOOSE);
    tapNode(chooser()->getPageView()->getPage(0)->getChildByTag(11));
    ASSERT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_BATTLE);
    step(2);
    auto* battle = currentLayer<BattleLayer>();
    ASSERT_NE(battle, nullptr);
    battle->clickBack();  // the battle's back action (its button stays hidden in this mode)
    // The scene id changes with the request, but the new screen runs only from the next frame, and
    // chooser() below needs it running.
    step(1);
    ASSERT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_CHOOSE);
    eng::Node* back = chooser()->getChildByTag(ChooseModel::kBackTag);
    ASSERT_NE(back, nullptr);
    tapNode(back);
    EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), SCENE_WELCOM);
}

TEST_F(ChooseModelTest, TheSkyArrivesAfterAFifthOfASecondAndTheUfoStaysInItsBand) {
    show(SCENE_CHOOSE);
    ChooseModel* screen = chooser();
    // The sky is recognised by its type among the layer's direct children, and the scan is
    // repeated on each call because the child is added later.
    auto hasSky = [screen] {
        for (eng::Node* child : screen->getChildren()) {
            if (dynamic_cast<ChooseModelFly*>(child)) return true;
        }
        return false;
    };
    EXPECT_FALSE(hasSky());
    // Seven frames are the first count past 0.2 s: six make only 0.1875 s.
    step(7);  // 0.22 s
    EXPECT_TRUE(hasSky());
    eng::Node* ufo = nullptr;
    // Searching the children for the pointer proves that the UFO hangs directly on the screen, not
    // inside the sky layer.
    for (eng::Node* child : screen->getChildren()) {
        if (child == screen->getUfo()) ufo = child;
    }
    ASSERT_NE(ufo, nullptr);
    // Its entry from the left edge takes at most 13 s; then it wanders within its band.
    step(32 * 13);
    for (int i = 0; i < 32 * 30; ++i) {
        step(1);
        const eng::Vec2 p = ufo->getPosition();
        EXPECT_GE(p.y, 420 - 1);
        EXPECT_LE(p.y, 730);
        // The allowed x range is 169 to 1155. The loop stops at the first x outside it, since a
        // UFO that has strayed would otherwise report a failure on frame after frame.
        if (p.x < 169 || p.x > 1334 - 179) {
            ADD_FAILURE() << "UFO at x " << p.x;
            break;
        }
    }
}

}  // namespace
