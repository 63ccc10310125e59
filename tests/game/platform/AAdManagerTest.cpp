// SPDX-License-Identifier: MIT
#include "platform/AAdManager.h"

#include <gtest/gtest.h>

#include "battle/BattleLayer.h"
#include "dialogs/BattlePause.h"
#include "kit/MainControl.h"
#include "menus/WelcomLayer.h"
#include "platform/JniCall.h"
#include "support/TestEnv.h"

namespace {

// Runs the advert calls without a host and looks at what they change on screen. show() switches
// the scene and steps one frame before handing it back, so a test can take the running layer from
// it. The logo call gets no pointer to a dialog: it acts on the pause dialog of the current battle
// and leaves the menu's children as they were.
class AAdManagerTest : public qbtest::SceneTest {
protected:
    GameScene* show(SceneId id) {
        MainControl::getInstance()->changeScene(id);
        qbtest::stepFrames(1);
        return MainControl::getInstance()->getCurScene();
    }
};

TEST_F(AAdManagerTest, WithoutAHostThereIsNoHalfBannerAndRequestsDoNothing) {
    AAdManager* ads = AAdManager::getInstance();
    EXPECT_FALSE(ads->getIsHaveHalfBanner());
    EXPECT_EQ(getIsHaveHalf(), 0);
    ads->showAds();
    ads->hideAds();
    ads->showInss(1);
    ads->showInss(3);
    ads->showVieos();
}

TEST_F(AAdManagerTest, TheLogoCallHidesThePausePlaceholderWhateverItsValue) {
    GameScene* scene = show(SCENE_BATTLE);
    auto* battle = dynamic_cast<BattleLayer*>(scene->getLayer());
    ASSERT_NE(battle, nullptr);
    // Zero is among the values because the argument is no show or hide switch: the placeholder
    // goes away for each of them.
    for (int value : {1, 0, 5}) {
        BattlePause* pause = BattlePause::create([](DialogCode) {});
        ASSERT_NE(pause, nullptr);
        battle->addChild(pause, 0, BattleLayer::kTagPauseDialog);
        eng::Node* logo = pause->getChildByTag(BattlePause::kTagLogo);
        ASSERT_NE(logo, nullptr) << "no half banner: the placeholder is there";
        ASSERT_TRUE(logo->isVisible());
        setLogoVisiable(value);
        EXPECT_FALSE(logo->isVisible()) << value;
        // Each round needs a new dialog with a visible placeholder, and no older one may stay
        // under the same tag.
        pause->removeFromParent();
    }
}

TEST_F(AAdManagerTest, TheLogoCallDoesNothingOnTheMenu) {
    GameScene* scene = show(SCENE_WELCOM);
    ASSERT_NE(dynamic_cast<WelcomLayer*>(scene->getLayer()), nullptr);
    const size_t children = scene->getLayer()->getChildrenCount();
    setLogoVisiable(1);
    EXPECT_EQ(scene->getLayer()->getChildrenCount(), children);
}

}  // namespace
