// SPDX-License-Identifier: MIT
// Page views: dragging, flicking and animated turns, with touches through the dispatcher.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "support/TestEnv.h"
#include "tests/engine/TestPictures.h"

using eng::Vec2;
using eng::ui::Layout;
using eng::ui::PageView;

namespace {

// Size of the view and of each page alike, so a page fills the view exactly and page n rests at x
// = n * 1334 while page 0 is shown.
constexpr float kWidth = 1334, kHeight = 438;

class PageViewTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_view = PageView::create();
        m_view->setContentSize(eng::Size(kWidth, kHeight));
        m_view->setPosition(Vec2(0, 100));
        for (int i = 0; i < 3; ++i) {
            Layout* page = Layout::create();
            page->setContentSize(eng::Size(kWidth, kHeight));
            m_view->addPage(page);
        }
        m_button =
            eng::ui::Button::create(qbtest::solidPicture("page_button.png", 300, 200, eng::Color4B(200, 200, 0, 255)));
        // In page coordinates this is the centre of page 0. With the view at y 100 it lands at
        // (667, 319) on screen, the point the tap test touches; drags starting at x 200 or 1000
        // begin beside the button.
        m_button->setPosition(Vec2(667, 219));
        m_button->addClickEventListener([this](eng::Ref*) { ++m_clicks; });
        m_view->getPage(0)->addChild(m_button);
        // Each entry is the page that was current when the event fired, and the length of the list
        // is the number of reports.
        m_view->addEventListener(
            [this](eng::Ref*, PageView::EventType) { m_turns.push_back(m_view->getCurrentPageIndex()); });
        auto* scene = eng::Scene::create();
        scene->addChild(m_view);
        qbtest::runScene(scene);
    }
    // A drag from `from` by dx, in `frames` moves one frame apart.
    void drag(const Vec2& from, float dx, int frames) {
        // The frame count sets the speed: one frame passes before each move, so -800 in 20 frames
        // is 40 points a frame. The last move already reaches from.x + dx, so lifting the touch
        // adds no jump.
        qbtest::touchDown(from);
        for (int i = 1; i <= frames; ++i) {
            qbtest::stepFrames(1);
            qbtest::touchMove(Vec2(from.x + dx * i / frames, from.y));
        }
        qbtest::touchUp(Vec2(from.x + dx, from.y));
    }
    PageView* m_view = nullptr;
    eng::ui::Button* m_button = nullptr;
    std::vector<ssize_t> m_turns;
    int m_clicks = 0;
};

}  // namespace

TEST_F(PageViewTest, PagesSitSideBySide) {
    EXPECT_EQ(m_view->getPages().size(), 3u);
    EXPECT_EQ(m_view->getPage(1)->getPosition(), Vec2(kWidth, 0));
    EXPECT_EQ(m_view->getPage(2)->getPosition(), Vec2(2 * kWidth, 0));
    EXPECT_EQ(m_view->getPage(3), nullptr);
}

TEST_F(PageViewTest, LongDragTurnsToTheNearestPageAndReportsTurning) {
    // 800 is more than half of the 1334 page width, so page 1 is the nearest one at release.
    drag(Vec2(1000, 300), -800, 20);
    EXPECT_TRUE(m_turns.empty());  // reported when it lands
    qbtest::stepFrames(30);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 1);
    EXPECT_EQ(m_turns, std::vector<ssize_t>{1});
    EXPECT_EQ(m_view->getPage(1)->getPosition(), Vec2(0, 0));
}

TEST_F(PageViewTest, ShortSlowDragFallsBackAndQuickFlickTurns) {
    drag(Vec2(1000, 300), -100, 20);  // 20 frames: not a flick
    qbtest::stepFrames(30);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
    EXPECT_EQ(m_view->getPage(0)->getPosition(), Vec2(0, 0));

    // Shorter than the drag that just fell back, but 30 points a frame instead of 5, so here speed
    // turns the page and not distance.
    drag(Vec2(1000, 300), -60, 2);
    qbtest::stepFrames(30);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 1);

    drag(Vec2(200, 300), 60, 2);  // flick right: back one page
    qbtest::stepFrames(30);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, DraggingStopsAtTheFirstAndLastPage) {
    drag(Vec2(200, 300), 600, 20);
    qbtest::stepFrames(30);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
    m_view->setCurrentPageIndex(2);
    // 600 points in two frames is fast enough for a flick, and still the index must not pass the
    // last page.
    drag(Vec2(1000, 300), -600, 2);
    qbtest::stepFrames(30);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 2);
}

TEST_F(PageViewTest, ScrollToPageAnimatesThenReportsOnce) {
    m_view->scrollToPage(2);
    qbtest::stepFrames(1);
    // Page 2 travels from 2 * 1334 = 2668 to 0. A value strictly in between shows that the turn is
    // under way after one frame and did not jump.
    float x = m_view->getPage(2)->getPositionX();
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 2 * kWidth);
    qbtest::stepFrames(40);
    EXPECT_EQ(m_view->getPage(2)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(m_turns, std::vector<ssize_t>{2});
    m_view->setCurrentPageIndex(0);  // at once, no report
    EXPECT_EQ(m_view->getPage(0)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(m_turns.size(), 1u);
}

TEST_F(PageViewTest, TapOnAButtonClicksButADragStartingOnItTurnsThePage) {
    qbtest::tap(Vec2(667, 319));
    EXPECT_EQ(m_clicks, 1);
    // 700 points pass the halfway mark of 667, so the page turns, and the release must not count
    // as a click although the touch began on the button.
    drag(Vec2(667, 319), -700, 20);
    qbtest::stepFrames(30);
    EXPECT_EQ(m_clicks, 1);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 1);
    // The button is now off screen to the left.
    qbtest::tap(Vec2(667, 319));
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(PageViewTest, RemovingPagesKeepsTheIndexInRange) {
    m_view->setCurrentPageIndex(2);
    // The page removed is both the current and the last one, so the index has to fall back from 2
    // to 1.
    m_view->removePageAtIndex(2);
    EXPECT_EQ(m_view->getCurrentPageIndex(), 1);
    m_view->removeAllPages();
    EXPECT_TRUE(m_view->getPages().empty());
    EXPECT_EQ(m_view->getCurrentPageIndex(), 0);
    drag(Vec2(1000, 300), -800, 5);  // an empty view ignores drags
    qbtest::stepFrames(10);
    // This covers the whole test: the direct jump, the removals and the drag must all have
    // reported nothing.
    EXPECT_TRUE(m_turns.empty());
}
