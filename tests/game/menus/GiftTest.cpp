// SPDX-License-Identifier: MIT
// The reward dialog over the real main menu: each row's look before and after a claim,
// the day's limits, the online countdown and its claim, and the floating notice.
#include "menus/Gift.h"

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "game/menus/MenuFixture.h"
#include "menus/WelcomLayer.h"
#include "rewards/OnLineManager.h"
#include "rewards/World.h"
#include "state/DataManager.h"
#include "support/TestEnv.h"
#include "ui/UiText.h"

namespace {

using menu_fixture::currentLayer;
using menu_fixture::tapNode;

// The tests open the dialog by tapping the chest on the menu and follow a claim from the row's
// button to the stored props, the row's look, the menu's counters and the floating notice. Host
// events, such as a watched video or a finished share, are played by calling World directly, and
// the online countdown is set through OnLineManager. look(), count(), notices() and props() reduce
// all this to strings and numbers. The clock is pinned to noon, far from either end of the day, so
// a daily limit changes only when a test moves the clock itself.
constexpr time_t kNoon = 20440 * 86400 + 43200;  // a day in 2025, 12:00 UTC

class GiftTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // Pinned before the menu is shown, so whatever reads the day while the menu is built
        // already sees kNoon.
        eng::sys::pinClock(kNoon);
        show(SCENE_WELCOM);
    }
    // Finds the dialog by its tag, so an earlier one must be removed before the next call. A
    // missing dialog is reported but still returned as null, because a fatal assertion cannot be
    // used in a function that returns a value.
    Gift* open() {
        tapNode(currentLayer<WelcomLayer>()->getChildByTag(WelcomLayer::kChestTag));
        auto* gift = dynamic_cast<Gift*>(currentLayer<WelcomLayer>()->getChildByTag(Gift::kTag));
        EXPECT_NE(gift, nullptr);
        step(1);
        return gift;
    }
    // "ready" (claim caption on reward_btn_3), or the caption of the not-ready look.
    static std::string look(Gift* gift, int tag) {
        eng::MenuItemSprite* button = gift->getButton(tag);
        auto* normal = dynamic_cast<eng::Sprite*>(button->getNormalImage());
        // Needs the dialog's frames in the cache, as they are once a dialog is open. The origin
        // alone is enough to tell one picture in the sheet from another.
        const eng::Rect& ready =
            eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(Gift::kButtonReady)->getRect();
        const bool readyPicture = normal && normal->getTextureRect().origin == ready.origin;
        const std::string caption = gift->getCaption(tag)->getString();
        // The claim picture with any other caption gives "ready/" and that caption, which equals
        // neither "ready" nor a plain caption, so a half-changed button fails the comparison.
        return readyPicture ? (caption == "领取" ? "ready" : "ready/" + caption) : caption;
    }
    static std::string count(Gift* gift, int tag) { return gift->getCountText(tag)->getString(); }
    // Floating notices on the running scene, as "icon-less" texts "X<n>".
    static std::vector<std::string> notices() {
        // Searches the running scene, not the dialog, because that is where a notice hangs. Its
        // text is one level further down, inside the notice node.
        std::vector<std::string> texts;
        for (eng::Node* child : MainControl::getInstance()->getCurScene()->getChildren()) {
            if (child->getLocalZOrder() != Gift::kNoticeZ) continue;
            for (eng::Node* part : child->getChildren()) {
                if (auto* label = dynamic_cast<eng::Label*>(part)) texts.push_back(label->getString());
            }
        }
        return texts;
    }
    // A claim may grant either prop, so the tests compare the sum: one prop granted raises it by 1
    // whichever kind it was.
    static int props() { return DataManager::getInstance()->getTimeProps() + DataManager::getInstance()->getMaProps(); }
};

TEST_F(GiftTest, RowsOpenWithTheirLimitsCountsAndLooks) {
    Gift* gift = open();
    EXPECT_EQ(look(gift, Gift::kVideoTag), "观看");
    EXPECT_EQ(look(gift, Gift::kShareTag), "分享");
    EXPECT_EQ(look(gift, Gift::kLoginTag), "ready");
    for (int tag : {Gift::kVideoTag, Gift::kShareTag, Gift::kLoginTag, Gift::kOnlineTag}) {
        EXPECT_EQ(count(gift, tag), "0") << tag;
    }
    // Every row's button starts enabled except the online one, which counts down.
    EXPECT_TRUE(gift->getButton(Gift::kLoginTag)->isEnabled());
    EXPECT_FALSE(gift->getButton(Gift::kOnlineTag)->isEnabled());
}

// A claim grants a row's clocks or its magnifiers: each prize box says "or" between them,
// clear of both.
TEST_F(GiftTest, EveryRowSaysOrBetweenItsTwoPrizes) {
    Gift* gift = open();
    // The loaded layout is the dialog's last child; the rows and the close button are looked up by
    // name beneath it.
    eng::Node* root = gift->getChildren().back();
    for (const char* rowName : {"Node_2", "Node_2_0", "Node_2_0_0", "Node_2_0_0_0"}) {
        SCOPED_TRACE(rowName);
        eng::Node* row = root->getChildByName(rowName);
        ASSERT_NE(row, nullptr);
        // The prize box is named "Node_1" in the first row and "Node_1_0" in the other three.
        eng::Node* box = row->getChildByName(row == root->getChildByName("Node_2") ? "Node_1" : "Node_1_0");
        ASSERT_NE(box, nullptr);
        eng::Label* orLabel = nullptr;
        for (eng::Node* child : box->getChildren()) {
            auto* label = dynamic_cast<eng::Label*>(child);
            if (label && label->getString() == UI_TEXT[kTextOr]) orLabel = label;
        }
        ASSERT_NE(orLabel, nullptr);
        // World boxes put the label and its neighbours into one space. The comparisons are strict,
        // so boxes that merely touch count as a failure too.
        const eng::Rect said = qbtest::worldBox(orLabel);
        EXPECT_GT(said.getMinX(), qbtest::worldBox(box->getChildByName("text_num_0")).getMaxX());
        EXPECT_LT(said.getMaxX(), qbtest::worldBox(box->getChildByName("icon_magnifier")).getMinX());
    }
}

// Without adverts on this host the watch button says so instead of doing nothing.
TEST_F(GiftTest, WatchWithoutAdvertsTipsThatItIsNotAvailableHere) {
    Gift* gift = open();
    tapNode(gift->getButton(Gift::kVideoTag));
    std::vector<std::string> tips;
    // A tip is a label placed directly on the scene. A floating notice keeps its label one level
    // lower and is not collected here. Comparing the whole list also demands that there is exactly
    // one tip.
    for (eng::Node* child : MainControl::getInstance()->getCurScene()->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) tips.push_back(label->getString());
    }
    EXPECT_EQ(tips, std::vector<std::string>{UI_TEXT[kTextNotAvailable]});
    EXPECT_EQ(look(gift, Gift::kVideoTag), "观看");
    EXPECT_EQ(count(gift, Gift::kVideoTag), "0");
}

TEST_F(GiftTest, TheLoginRewardIsClaimedOnceADay) {
    Gift* gift = open();
    const int before = props();
    tapNode(gift->getButton(Gift::kLoginTag));
    EXPECT_EQ(count(gift, Gift::kLoginTag), "1");
    EXPECT_EQ(look(gift, Gift::kLoginTag), "完成");
    EXPECT_FALSE(gift->getButton(Gift::kLoginTag)->isEnabled());
    EXPECT_EQ(props(), before + 1);
    EXPECT_EQ(notices(), std::vector<std::string>{"X1"});
    // The menu's counters follow the grant.
    const PropCounters& counters = currentLayer<WelcomLayer>()->getCounters();
    EXPECT_EQ(counters.getTimeLabel()->getString(), std::to_string(DataManager::getInstance()->getTimeProps()));
    EXPECT_EQ(counters.getMaLabel()->getString(), std::to_string(DataManager::getInstance()->getMaProps()));

    // Reopened the same day the row is done; the next day it is open again.
    tapNode(gift->getButton(Gift::kLoginTag));
    // The row is done and its button disabled, so this second tap must leave the props alone.
    EXPECT_EQ(props(), before + 1);
    gift->removeFromParent();
    gift = open();
    EXPECT_EQ(look(gift, Gift::kLoginTag), "完成");
    EXPECT_FALSE(gift->getButton(Gift::kLoginTag)->isEnabled());
    gift->removeFromParent();
    // Exactly one day later. The dialog is opened again after the change, so the row is judged by
    // the new day from the start.
    eng::sys::pinClock(kNoon + 86400);
    gift = open();
    EXPECT_EQ(look(gift, Gift::kLoginTag), "ready");
    EXPECT_EQ(count(gift, Gift::kLoginTag), "0");
}

TEST_F(GiftTest, AWatchedVideoIsClaimableUntilTheDaysFifthClaim) {
    Gift* gift = open();
    World* world = Singleton<World>::instance();
    for (int claim = 1; claim <= 5; ++claim) {
        SCOPED_TRACE(claim);
        // One report opens one claim: after the claim the row falls back to its watch look, so the
        // report is repeated in each round.
        world->showVideoBack();  // the host reports a watched video
        EXPECT_EQ(look(gift, Gift::kVideoTag), "ready");
        tapNode(gift->getButton(Gift::kVideoTag));
        EXPECT_EQ(look(gift, Gift::kVideoTag), "观看");
        EXPECT_EQ(count(gift, Gift::kVideoTag), std::to_string(claim));
    }
    // A sixth video grants nothing: the row stays as it is.
    world->showVideoBack();
    // After five claims the report no longer opens the row, and both the flag and the look must
    // say so.
    EXPECT_FALSE(world->getIsCanVideo());
    EXPECT_EQ(look(gift, Gift::kVideoTag), "观看");
    EXPECT_EQ(count(gift, Gift::kVideoTag), "5");
}

TEST_F(GiftTest, AShareIsClaimedOnlyAfterTheShareSucceeded) {
    Gift* gift = open();
    const int before = props();
    // Reports a finished share without tapping the share button, which is enough to open the
    // claim.
    Singleton<World>::instance()->shareSucceBack();
    EXPECT_EQ(look(gift, Gift::kShareTag), "ready");
    tapNode(gift->getButton(Gift::kShareTag));
    // Unlike the login row, which ends the day as done after one claim, this one returns to its
    // share look with a count of 1.
    EXPECT_EQ(look(gift, Gift::kShareTag), "分享");
    EXPECT_EQ(count(gift, Gift::kShareTag), "1");
    EXPECT_GT(props(), before);
}

TEST_F(GiftTest, AClaimAtThePropCapCountsTheClaimAndShowsWhatWasAdded) {
    // Both props are filled to the cap because the prize can be either kind.
    DataManager::getInstance()->setTimeProps(99);
    DataManager::getInstance()->setMaProps(99);
    Gift* gift = open();
    tapNode(gift->getButton(Gift::kLoginTag));
    EXPECT_EQ(count(gift, Gift::kLoginTag), "1");
    EXPECT_EQ(DataManager::getInstance()->getTimeProps(), 99);
    EXPECT_EQ(DataManager::getInstance()->getMaProps(), 99);
    // The notice names what was really added: one more on top of 99 stays 99, so it reads "X0",
    // though the day's claim is used up.
    EXPECT_EQ(notices(), std::vector<std::string>{"X0"});
}

TEST(GiftCountdownTest, TheOnlineCaptionShowsMinutesAndSeconds) {
    // Minutes and seconds are both padded to two digits: 125 is 2 * 60 + 5 and gives "02:05". 60
    // and 59 stand on either side of the change of minute.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{179, "02:59"}, {125, "02:05"}, {60, "01:00"}, {59, "00:59"}, {0, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(Gift::formatCountdown(c.seconds), c.text) << c.seconds;
}

TEST_F(GiftTest, TheOnlineRowCountsDownThenClaimsAndStartsOver) {
    // Set before the dialog opens, because the dialog takes its starting value then and counts
    // down by itself afterwards.
    OnLineManager::getInstance()->setNum(3);
    Gift* gift = open();
    EXPECT_EQ(gift->getCaption(Gift::kOnlineTag)->getString(), "00:03");
    EXPECT_FALSE(gift->getButton(Gift::kOnlineTag)->isEnabled());
    step(32);
    EXPECT_EQ(gift->getCaption(Gift::kOnlineTag)->getString(), "00:02");
    // Two more seconds take the row from 00:02 to nothing, where the claim look replaces the time.
    step(64);
    EXPECT_EQ(look(gift, Gift::kOnlineTag), "ready");
    EXPECT_TRUE(gift->getButton(Gift::kOnlineTag)->isEnabled());

    // The real countdown has more than 3 s left (nobody lowered it): the claim follows it
    // and grants nothing.
    OnLineManager::getInstance()->setNum(5);
    const int before = props();
    tapNode(gift->getButton(Gift::kOnlineTag));
    EXPECT_EQ(props(), before);
    EXPECT_EQ(gift->getCaption(Gift::kOnlineTag)->getString(), "00:05");
    EXPECT_FALSE(gift->getButton(Gift::kOnlineTag)->isEnabled());

    // Once it has run out the claim grants, counts and restarts the countdown at 180 s.
    OnLineManager::getInstance()->setNum(0);
    // The manager is at 0, but the row is still counting from 5, so its own five seconds have to
    // pass before the button opens.
    step(32 * 5);
    ASSERT_EQ(look(gift, Gift::kOnlineTag), "ready");
    tapNode(gift->getButton(Gift::kOnlineTag));
    EXPECT_EQ(props(), before + 1);
    EXPECT_EQ(count(gift, Gift::kOnlineTag), "1");
    EXPECT_EQ(OnLineManager::getInstance()->getCurNum(), 180);
    EXPECT_FALSE(gift->getButton(Gift::kOnlineTag)->isEnabled());
    // The claim disables the button at once but leaves the caption until the next tick. A second
    // later it reads 179 s, "02:59".
    EXPECT_EQ(gift->getCaption(Gift::kOnlineTag)->getString(), "领取");
    step(32);
    EXPECT_EQ(gift->getCaption(Gift::kOnlineTag)->getString(), "02:59");
    const PropCounters& counters = currentLayer<WelcomLayer>()->getCounters();
    EXPECT_EQ(counters.getTimeLabel()->getString(), std::to_string(DataManager::getInstance()->getTimeProps()));
    EXPECT_EQ(counters.getMaLabel()->getString(), std::to_string(DataManager::getInstance()->getMaProps()));
}

TEST_F(GiftTest, WithTheCountdownOverTheOnlineRowIsReadyAtOnce) {
    // This value stands for a countdown that is already over, so the row opens ready without
    // counting.
    OnLineManager::getInstance()->setNum(WelcomLayer::kOnlineHandled);
    Gift* gift = open();
    EXPECT_EQ(look(gift, Gift::kOnlineTag), "ready");
    EXPECT_TRUE(gift->getButton(Gift::kOnlineTag)->isEnabled());
    // Two seconds would be enough for a running tick to replace the claim caption with a time.
    step(64);
    EXPECT_EQ(look(gift, Gift::kOnlineTag), "ready");  // no tick runs
}

TEST_F(GiftTest, TheCloseButtonRemovesTheDialogAndAFloatingNoticeFinishesOnItsOwn) {
    Gift* gift = open();
    tapNode(gift->getButton(Gift::kLoginTag));
    ASSERT_EQ(notices().size(), 1u);
    eng::Node* close = gift->getChildren().back()->getChildByName("Button_1");
    ASSERT_NE(close, nullptr);
    step(10);  // past the dialog's tap guard
    tapNode(close);
    step(1);
    // Asks the menu by tag and leaves the gift pointer alone, since closing may have freed the
    // dialog.
    EXPECT_EQ(currentLayer<WelcomLayer>()->getChildByTag(Gift::kTag), nullptr);
    // The notice belongs to the scene, so closing the dialog does not take it away.
    EXPECT_EQ(notices().size(), 1u);
    // Evaluated from left to right this is 48 frames, 1.5 s, which covers the 1.4 s of the notice
    // even without the frames already stepped.
    step(32 * 3 / 2);  // 1 s wait, 0.4 s rise
    EXPECT_TRUE(notices().empty());
}

}  // namespace
