// SPDX-License-Identifier: MIT
// The menus in an upright frame: the screen built for landscape sits whole in the area's
// middle, unstretched, over a picture that covers the rest; its buttons, the reward
// dialog and the web panel are pressed where they are drawn.
#include <gtest/gtest.h>

#include "engine/nodes/Sprite.h"
#include "game/menus/MenuFixture.h"
#include "kit/Arrangement.h"
#include "menus/Gift.h"
#include "menus/MyWebView.h"
#include "menus/WelcomLayer.h"
#include "shell/ScreenTurn.h"
#include "ui/MaskLayer.h"
#include "ui/ScreenUtil.h"

namespace {

using menu_fixture::currentLayer;
using menu_fixture::findByName;
using menu_fixture::tapNode;

class MenuPortraitTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        battle_fixture::setUpView(600, 1000);
        eng::FileUtils::getInstance()->setWritablePath(dataDir + "/");
    }
    void TearDown() override {
        MenuSceneTest::TearDown();
        battle_fixture::setUpView(1334, 750);
    }
    WelcomLayer* menu() { return currentLayer<WelcomLayer>(); }
    template <class T>
    T* overlay() {
        for (eng::Node* child : menu()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
};

TEST_F(MenuPortraitTest, TheMenuSitsWholeInTheMiddleAndItsButtonsOpenTheirScreens) {
    const eng::Size area = Arrangement::area();
    ASSERT_GT(area.height, area.width);
    const struct {
        int tag;
        SceneId scene;
    } cases[] = {{WelcomLayer::kSingleTag, SCENE_CHOOSE},
                 {WelcomLayer::kChallengeTag, SCENE_CHALLEGE},
                 {WelcomLayer::kTwoPlayerTag, SCENE_TWO_PLAYER}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        show(SCENE_WELCOM);
        EXPECT_EQ(menu()->getPosition(), eng::Vec2(0, (area.height - 750) / 2));
        EXPECT_FLOAT_EQ(menu()->getScale(), 1);  // the width fits as it is: nothing is stretched
        GameScene* scene = MainControl::getInstance()->getCurScene();
        auto* surround = dynamic_cast<eng::Sprite*>(scene->getChildByTag(screen_turn::kTagSurround));
        ASSERT_NE(surround, nullptr);
        EXPECT_GE(surround->getContentSize().height * surround->getScale(), area.height);
        EXPECT_FLOAT_EQ(surround->getScaleX(), surround->getScaleY());
        tapNode(menu()->getChildByTag(c.tag));
        EXPECT_EQ(MainControl::getInstance()->getCurSceneId(), c.scene);
        step(1);
        restart();
    }
}

TEST_F(MenuPortraitTest, TheRewardDialogAndTheWebPanelCoverTheWholeAreaAndClose) {
    const eng::Size area = Arrangement::area();
    show(SCENE_WELCOM);
    tapNode(menu()->getChildByTag(WelcomLayer::kChestTag));
    step(1);
    Gift* gift = overlay<Gift>();
    ASSERT_NE(gift, nullptr);
    // The dim reaches the area's corners, far beyond the box the dialog is built in.
    MaskLayer* mask = nullptr;
    for (eng::Node* child : gift->getChildren()) {
        if (auto* m = dynamic_cast<MaskLayer*>(child)) mask = m;
    }
    ASSERT_NE(mask, nullptr);
    ASSERT_FALSE(mask->getChildren().empty());
    eng::Node* dim = mask->getChildren().front();
    const eng::Size pic = dim->getContentSize();
    const eng::Vec2 low = dim->convertToWorldSpace(eng::Vec2(0, 0));
    const eng::Vec2 high = dim->convertToWorldSpace(eng::Vec2(pic.width, pic.height));
    EXPECT_NEAR(low.x, 0, 0.5f);
    EXPECT_NEAR(low.y, 0, 0.5f);
    EXPECT_NEAR(high.x, area.width, 0.5f);
    EXPECT_NEAR(high.y, area.height, 0.5f);
    eng::Node* close = findByName(gift, "Button_1");
    ASSERT_NE(close, nullptr);
    step(battle_fixture::kDialogGuardFrames);
    tapNode(close);
    step(1);
    EXPECT_EQ(overlay<Gift>(), nullptr);

    // The page fills the area; its close button is at the area's top right.
    tapNode(menu()->getChildByTag(WelcomLayer::kMoreGamesTag));
    step(2);
    MyWebView* panel = overlay<MyWebView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->convertToWorldSpace(eng::Vec2(0, 0)), eng::Vec2(0, 0));
    EXPECT_EQ(panel->getContentSize(), area);
    qbtest::tap(eng::Vec2(area.width - 50, area.height - 40), 9);
    EXPECT_EQ(overlay<MyWebView>(), nullptr);
}

}  // namespace
