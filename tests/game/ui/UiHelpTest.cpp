// SPDX-License-Identifier: MIT
#include "ui/UiHelp.h"

#include <gtest/gtest.h>

#include "engine/nodes/Scene.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "engine/nodes/TextureCache.h"
#include "game/shell/LaunchFixture.h"
#include "game/ui/TinyPng.h"
#include "support/TestEnv.h"
#include "ui/ScreenUtil.h"

namespace {

eng::TextureCache* textures() { return eng::TextureCache::getInstance(); }
eng::SpriteFrameCache* frames() { return eng::SpriteFrameCache::getInstance(); }

// Pictures come either from tiny 2 x 2 PNG files written by the test or from 4 x 4 frames made in
// memory, so the size of a result shows which source it was taken from.
class UiHelpTest : public qbtest::SceneTest {
protected:
    void TearDown() override {
        // A frame wins over a file of the same name, so one left in the shared cache could change
        // what a later test loads.
        frames()->removeSpriteFrames();
        qbtest::SceneTest::TearDown();
    }
    // A 4 x 4 frame of a picture made in memory.
    eng::SpriteFrame* addFrame(const std::string& name) {
        std::vector<uint8_t> rgba(4 * 4 * 4, 255);
        auto* texture = eng::Texture2D::createWithPixels(4, 4, rgba.data());
        auto* frame = eng::SpriteFrame::create(texture, eng::Rect(0, 0, 4, 4));
        frames()->addSpriteFrame(frame, name);
        return frame;
    }
};

// Loading from a file must not fill the texture cache, so two sprites of the same file end up with
// two separate textures.
TEST_F(UiHelpTest, ASpriteFromAFileLeavesNoTextureInTheCacheSoEachLoadReadsTheFile) {
    const std::string file = qbtest::writeTinyPng("loose-sprite.png");
    eng::Sprite* first = UiHelp::createSprite(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textures()->getTextureForKey(file), nullptr);
    eng::Sprite* second = UiHelp::createSprite(file);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(textures()->getTextureForKey(file), nullptr);
    ASSERT_NE(first->getTexture(), nullptr);  // the sprite keeps its own picture
    EXPECT_NE(first->getTexture(), second->getTexture());
    // 2 x 2 is the size of the file's picture, so it was really read.
    EXPECT_EQ(first->getContentSize(), eng::Size(2, 2));
}

TEST_F(UiHelpTest, ASheetFrameOfExactlyThatNameWinsOverTheFile) {
    const std::string file = qbtest::writeTinyPng("framed.png");
    // The frame is registered under the full path of the file, so both sources answer to the same
    // name and the lookup order decides.
    eng::SpriteFrame* frame = addFrame(file);
    eng::Sprite* sprite = UiHelp::createSprite(file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), frame->getTexture());
    // 4 x 4 is the frame; the file would have given 2 x 2.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(4, 4));
}

TEST_F(UiHelpTest, AMissingPictureGivesNullAndOneLogLine) {
    qbtest::LogCapture log;
    auto* parent = eng::Node::create();
    // This form uses one picture for both states. When the normal image fails the item is given up
    // at once, which is why a single log line is expected rather than two.
    EXPECT_EQ(UiHelp::createItem(
                  "no/such.png", {1, 1}, [](eng::Ref*) {}, true),
              nullptr);
    int failures = 0;
    for (const auto& line : log.lines())
        if (line.find("UiHelp::creareSprite failed file = no/such.png") != std::string::npos) ++failures;
    EXPECT_EQ(failures, 1);  // the selected image is never attempted
    EXPECT_EQ(UiHelp::addImage("no/such.png", parent, {1, 1}, true), nullptr);
    EXPECT_EQ(UiHelp::addBgImage("no/such.png", parent, {1, 1}), nullptr);
    // A failed picture must leave nothing behind in the parent.
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// With one picture the pressed state is that picture tinted to 100, 100, 100; with a second
// picture the tint is left out.
TEST_F(UiHelpTest, OnePictureItemsArePressedWithTheSamePictureDarkened) {
    const std::string file = qbtest::writeTinyPng("item.png");
    eng::MenuItemSprite* item = UiHelp::createItem(
        file, {10, 20}, [](eng::Ref*) {}, false);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getPosition(), eng::Vec2(10, 20));
    ASSERT_NE(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getNormalImage()->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(item->getSelectedImage()->getColor(), eng::Color3B(100, 100, 100));

    // A picture made for the pressed state is shown as it is, so its colour stays white.
    const std::string other = qbtest::writeTinyPng("item-on.png");
    eng::MenuItemSprite* two = UiHelp::createItem(
        file, other, {0, 0}, [](eng::Ref*) {}, false);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getSelectedImage()->getColor(), eng::Color3B::WHITE);
    ASSERT_NE(two->getDisabledImage(), nullptr);
    // The disabled state needs a node of its own, even if it shows the same picture as another
    // state.
    EXPECT_NE(two->getDisabledImage(), two->getSelectedImage());
}

// The caption is a child of the state's image, so the normal and the pressed image each need their
// own copy of it.
TEST_F(UiHelpTest, TitledItemsCarryACentredCaptionDarkenedWhenPressed) {
    const std::string file = qbtest::writeTinyPng("titled.png");
    eng::MenuItemSprite* item = UiHelp::createItemTitle(
        file, "go", {3, 4}, [](eng::Ref*) {}, 20, false);
    ASSERT_NE(item, nullptr);
    for (eng::Node* image : {item->getNormalImage(), item->getSelectedImage()}) {
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->getChildrenCount(), 1u);
        auto* caption = dynamic_cast<eng::Label*>(image->getChildren().front());
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), "go");
        EXPECT_FLOAT_EQ(caption->getSystemFontSize(), 20);
        EXPECT_EQ(caption->getPosition(), eng::Vec2(1, 1));  // the middle of a 2 x 2 picture
    }
    EXPECT_EQ(item->getNormalImage()->getChildren().front()->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(item->getSelectedImage()->getColor(), eng::Color3B(100, 100, 100));
    // The caption is checked apart from its picture: darkening the image alone would leave this
    // colour white.
    EXPECT_EQ(item->getSelectedImage()->getChildren().front()->getColor(), eng::Color3B(100, 100, 100));
}

// The same helper takes a file path or a frame name, and the given size replaces the picture's own
// 2 x 2 or 4 x 4.
TEST_F(UiHelpTest, NineSliceHelpersTakeTheGivenSizeFromAFrameOrAFile) {
    const std::string file = qbtest::writeTinyPng("nine.png");
    addFrame("nine-frame");
    auto* parent = eng::Node::create();
    eng::ui::Scale9Sprite* fromFile = UiHelp::createSprite9(file, eng::Size(40, 30));
    // No file has this name, so the sprite can only come from the frame cache. The last argument
    // is the z order in the parent.
    eng::ui::Scale9Sprite* fromFrame = UiHelp::createSprite9("nine-frame", eng::Size(50, 20), parent, {7, 8}, false, 4);
    ASSERT_NE(fromFile, nullptr);
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(fromFrame->getContentSize(), eng::Size(50, 20));
    EXPECT_EQ(fromFrame->getTexture(), frames()->getSpriteFrameByName("nine-frame")->getTexture());
    EXPECT_EQ(fromFrame->getParent(), parent);
    EXPECT_EQ(fromFrame->getLocalZOrder(), 4);
    eng::MenuItemSprite* scaled = UiHelp::createItemScale(
        file, {0, 0}, [](eng::Ref*) {}, eng::Size(60, 60), false);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->getSelectedImage()->getColor(), eng::Color3B(100, 100, 100));
    // With no normal picture there is no item, whatever size was asked for.
    EXPECT_EQ(UiHelp::createItemScale(
                  "no/such.png", {0, 0}, [](eng::Ref*) {}, eng::Size(1, 1), false),
              nullptr);
}

// The settings are split between two nodes: the item takes the tag, colour and scale, while the
// new menu around it takes the position and z order. To move the entry, move the menu.
TEST_F(UiHelpTest, FontMenusSitInANewMenuAtThePositionUnadapted) {
    auto* parent = eng::Node::create();
    eng::MenuItemFont* item = UiHelp::createFontMenu(
        "more", parent, [](eng::Ref*) {}, eng::Color3B(1, 2, 3), 28, {50, 60}, 77, 9);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getTag(), 77);
    EXPECT_EQ(item->getColor(), eng::Color3B(1, 2, 3));
    EXPECT_FLOAT_EQ(item->getScale(), ScreenUtil::standardScale);
    auto* menu = dynamic_cast<eng::Menu*>(item->getParent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getParent(), parent);
    // The position is used as given; only the item's scale follows the screen.
    EXPECT_EQ(menu->getPosition(), eng::Vec2(50, 60));
    EXPECT_EQ(menu->getLocalZOrder(), 9);
}

// A width of -1 means no outline, and the label then reports an outline size of 0.
TEST_F(UiHelpTest, LabelsOutlineOnlyWithAPositiveWidth) {
    auto* parent = eng::Node::create();
    FontConfig font{"", 30};
    eng::Label* plain = UiHelp::createLabel("12", {5, 6}, parent, eng::Color4B::BLACK, font, false, -1);
    eng::Label* outlined = UiHelp::createLabel("34", {5, 6}, parent, eng::Color4B::BLACK, font, false, 2);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(plain->getOutlineSize(), 0);
    EXPECT_EQ(outlined->getOutlineSize(), 2);
    EXPECT_FLOAT_EQ(plain->getSystemFontSize(), 30);
    EXPECT_EQ(plain->getParent(), parent);
    EXPECT_EQ(plain->getPosition(), eng::Vec2(5, 6));
}

// The texture's name is made from the sheet's by putting .pvr.ccz in place of the last .plist:
// sheet.plist.plist becomes sheet.plist.pvr.ccz. Replacing the first one too would miss the cached
// texture.
TEST_F(UiHelpTest, RemoveTextureFromPlistReplacesOnlyTheLastPlist) {
    const std::string texture = qbtest::writeTinyPng("sheet.plist.pvr.ccz");  // decoded by content
    const std::string sheet = qbtest::scratchDir() + "sheet.plist.plist";
    // The texture has to be in the cache first, or its absence after the removal would prove
    // nothing.
    ASSERT_NE(textures()->addImage(texture), nullptr);
    // A frame carrying the sheet's own name goes along with the texture, while frames of other
    // names, such as keep.png, stay.
    addFrame(sheet);
    addFrame("keep.png");
    UiHelp::removeTextureFromPlist(sheet);
    EXPECT_EQ(textures()->getTextureForKey(texture), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName(sheet), nullptr);
    EXPECT_NE(frames()->getSpriteFrameByName("keep.png"), nullptr);
}

// The sheet names its texture beside itself; the cache keeps it under the resolved path.
TEST_F(UiHelpTest, RemoveTextureFromPlistFreesTheTextureOfASheetLoadedByName) {
    const std::string sheet = "res/welcom/welcom_png.plist";
    // Only the difference counts, since the cache may already hold textures. Comparing sizes also
    // avoids having to know the resolved path used as the key.
    const size_t before = textures()->size();
    ASSERT_TRUE(frames()->addSpriteFramesWithFile(sheet));
    // Makes sure the sheet really added one texture, so that the return to the old size below
    // means it was freed.
    ASSERT_EQ(textures()->size(), before + 1);
    UiHelp::removeTextureFromPlist(sheet);
    EXPECT_EQ(textures()->size(), before);
}

// The new order is the highest among the children plus one, and the moved child is included in
// that search. So the order grows even for a child already on top: 5 becomes 6, and the next child
// moved gets 7.
TEST_F(UiHelpTest, BringChildToTopGoesOneAboveTheTopMostChildEvenWhenItIsThatChild) {
    auto* parent = eng::Node::create();
    auto* low = eng::Node::create();
    auto* top = eng::Node::create();
    auto* mid = eng::Node::create();
    parent->addChild(low, 0);
    parent->addChild(top, 5);
    parent->addChild(mid, 3);
    EXPECT_TRUE(UiHelp::bringChildToTop(parent, top));
    EXPECT_EQ(top->getLocalZOrder(), 6);
    EXPECT_TRUE(UiHelp::bringChildToTop(parent, low));
    EXPECT_EQ(low->getLocalZOrder(), 7);
    // A missing parent or child is reported as false and changes nothing.
    EXPECT_FALSE(UiHelp::bringChildToTop(nullptr, low));
    EXPECT_FALSE(UiHelp::bringChildToTop(parent, nullptr));
}

// Sets the child's anchor to its middle and its position to half the parent's size, here (100,
// 50). The child is not attached, so the caller still has to add it.
TEST_F(UiHelpTest, PutNodeMiddleCentresByTheAnchorWithoutAdding) {
    auto* parent = eng::Node::create();
    parent->setContentSize(eng::Size(200, 100));
    auto* child = eng::Node::create();
    // Set on purpose: while a node ignores its anchor, a centred anchor would not centre it, so
    // the helper has to clear this flag.
    child->setIgnoreAnchorPointForPosition(true);
    UiHelp::putNodeMiddle(parent, child);
    EXPECT_FALSE(child->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(child->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(child->getPosition(), eng::Vec2(100, 50));
    EXPECT_EQ(child->getParent(), nullptr);
    UiHelp::putNodeMiddle(nullptr, child);  // either null: nothing happens
    UiHelp::putNodeMiddle(parent, nullptr);
}

using UiHelpAdaptTest = LaunchTest;

// A design position is multiplied by scaleX and scaleY, while the node's own size takes the
// standard scale, so pictures move with the screen but keep their proportions.
TEST_F(UiHelpAdaptTest, AdaptedNodesLandOnTheScaledDesignPositionOnEachFrame) {
    struct Case {
        float frameW, frameH;
        eng::Vec2 design, expected;
    };
    // On 2160 x 1080, x becomes 1046 * 1.124438 = 1176.16 and y stays; on 1024 x 768, y becomes
    // 690 * 1.334 = 920.46 and x stays. The first row is the design size, where nothing moves.
    const Case cases[] = {
        {1334, 750, {1046, 375}, {1046, 375}},
        {2160, 1080, {1046, 375}, {1176.16f, 375}},
        {1024, 768, {82, 690}, {82, 920.46f}},
    };
    const std::string file = qbtest::writeTinyPng("adapt.png");
    for (const Case& c : cases) {
        // The launch sets the ScreenUtil scales that the helpers read, so it must come before any
        // node is made.
        launchOn(c.frameW, c.frameH);
        auto* parent = eng::Node::create();
        eng::Sprite* adapted = UiHelp::addImage(file, parent, c.design, true, 10, 1001);
        ASSERT_NE(adapted, nullptr);
        EXPECT_NEAR(adapted->getPositionX(), c.expected.x, 0.01) << c.frameW;
        EXPECT_NEAR(adapted->getPositionY(), c.expected.y, 0.01) << c.frameW;
        EXPECT_FLOAT_EQ(adapted->getScale(), ScreenUtil::standardScale);
        EXPECT_EQ(adapted->getLocalZOrder(), 10);
        EXPECT_EQ(parent->getChildByTag(1001), adapted);

        // Without adaptation the design position is kept on each frame, even where the scales are
        // not 1.
        eng::Sprite* plain = UiHelp::addImage(file, parent, c.design, false);
        plain->setScale(0.5f);
        EXPECT_EQ(plain->getPosition(), c.design);

        // The list of further pictures is empty, so the button has only its normal one; its
        // position is adapted in the same way as a sprite's.
        eng::ui::Button* button = UiHelp::createButton(file, {}, c.design, true);
        ASSERT_NE(button, nullptr);
        EXPECT_NEAR(button->getPositionX(), c.expected.x, 0.01);
        EXPECT_NEAR(button->getPositionY(), c.expected.y, 0.01);

        // A background is stretched by each axis on its own so that it fills the wider or taller
        // area, at the cost of its proportions: on 2160 x 1080 it is 1.124438 wide and 1 high.
        eng::Sprite* bg = UiHelp::addBgImage(file, parent, c.design);
        EXPECT_FLOAT_EQ(bg->getScaleX(), ScreenUtil::scaleX);
        EXPECT_FLOAT_EQ(bg->getScaleY(), ScreenUtil::scaleY);
        EXPECT_NEAR(bg->getPositionX(), c.expected.x, 0.01);
    }
}

// On this frame scaleX and the standard scale differ, 1.124438 against 1, so the test can tell
// which of them a helper used.
TEST_F(UiHelpAdaptTest, TheAdaptationHelpersApplyTheScalesToANode) {
    launchOn(2160, 1080);
    auto* node = eng::Node::create();
    node->setPosition(100, 200);
    // Changes both position and scale, each axis by its own factor: x goes from 100 to 112.4438
    // and y stays at 200 because scaleY is 1.
    UiHelp::autoXYAdapt(node);
    EXPECT_NEAR(node->getPositionX(), 112.4438, 1e-3);
    EXPECT_FLOAT_EQ(node->getPositionY(), 200);
    EXPECT_NEAR(node->getScaleX(), 1.124438, 1e-6);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
    // Sets the scale instead of multiplying it: the 1.124438 left by the previous call is replaced
    // by the standard scale.
    UiHelp::autoAdapt(node);
    EXPECT_FLOAT_EQ(node->getScaleX(), ScreenUtil::standardScale);
    EXPECT_FLOAT_EQ(node->getScaleY(), ScreenUtil::standardScale);
    UiHelp::adaptationPos(nullptr);  // null nodes are ignored
    UiHelp::autoAdapt(nullptr);
}

}  // namespace
