// SPDX-License-Identifier: MIT
// Labels: the system font covers Chinese, the content size follows the text at once, and a
// headless frame shows the glyphs as real pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "support/TestEnv.h"
#include "tests/engine/TestPictures.h"

using eng::Label;
using eng::Size;
using eng::Vec2;

namespace {

class LabelTest : public qbtest::SceneTest {};

// Lit pixels of a label's box in the frame drawn last, row by row.
std::vector<bool> litMask(const Label* label) {
    std::vector<bool> mask;
    eng::Rect box = label->getBoundingBox();
    const qbtest::Frame frame;
    for (int y = 0; y < int(box.size.height); ++y)
        for (int x = 0; x < int(box.size.width); ++x) {
            eng::Color4B p = frame.at(Vec2(box.getMinX() + x + 0.5f, box.getMinY() + y + 0.5f));
            mask.push_back(p.r > 128 && p.g > 128 && p.b > 128);
        }
    return mask;
}

// The brightest pixel of a label's box in the frame drawn last.
eng::Color4B brightestIn(const Label* label) {
    eng::Color4B best(0, 0, 0, 0);
    eng::Rect box = label->getBoundingBox();
    const qbtest::Frame frame;
    for (int y = 0; y < int(box.size.height); y += 2)
        for (int x = 0; x < int(box.size.width); x += 2) {
            eng::Color4B p = frame.at(Vec2(box.getMinX() + x + 0.5f, box.getMinY() + y + 0.5f));
            if (p.r + p.g + p.b > best.r + best.g + best.b) best = p;
        }
    return best;
}

size_t countLit(const std::vector<bool>& mask) {
    size_t n = 0;
    for (bool b : mask) n += b;
    return n;
}

}  // namespace

TEST_F(LabelTest, SystemFontIsFoundAndCoversChinese) {
    std::string path = Label::systemFontPath();
    ASSERT_FALSE(path.empty());
    // The Latin fallback (DejaVu) would mean a wrong language query.
    EXPECT_EQ(path.find("DejaVu"), std::string::npos) << path;
}

TEST_F(LabelTest, ContentSizeFollowsTextSizeOutlineAndBoldAtOnce) {
    Label* l = Label::createWithSystemFont("12", "", 32);
    ASSERT_NE(l, nullptr);
    Size two = l->getContentSize();
    EXPECT_GT(two.width, 0);
    EXPECT_GT(two.height, 20);

    l->setString("1234");
    Size four = l->getContentSize();
    EXPECT_GT(four.width, two.width * 1.5f);
    EXPECT_EQ(four.height, two.height);

    l->setSystemFontSize(64);
    EXPECT_GT(l->getContentSize().height, two.height * 1.7f);

    l->setSystemFontSize(32);
    l->enableOutline(eng::Color4B::BLACK, 2);
    EXPECT_EQ(l->getOutlineSize(), 2);
    EXPECT_EQ(l->getContentSize().width, four.width + 4);
    EXPECT_EQ(l->getContentSize().height, four.height + 4);
    l->enableOutline(eng::Color4B::BLACK, -1);  // what the game passes for "no outline"
    EXPECT_EQ(l->getOutlineSize(), 0);
    EXPECT_EQ(l->getContentSize(), four);

    l->enableBold();
    EXPECT_TRUE(l->isBold());
    EXPECT_GE(l->getContentSize().width, four.width);

    l->setString("");
    EXPECT_EQ(l->getContentSize(), Size(0, 0));
    l->setDimensions(200, 50);
    EXPECT_EQ(l->getContentSize(), Size(200, 50));
}

TEST_F(LabelTest, AMaxWidthShrinksTheFontOfALineTooWideAlsoAfterATranslation) {
    Label* l = Label::createWithSystemFont("More games", "", 40);
    ASSERT_NE(l, nullptr);
    const Size full = l->getContentSize();
    l->setMaxWidth(full.width + 10);
    EXPECT_EQ(l->getContentSize(), full);  // fits: unchanged
    l->setMaxWidth(full.width * 0.6f);
    EXPECT_LE(l->getContentSize().width, full.width * 0.6f);
    EXPECT_GT(l->getContentSize().width, full.width * 0.45f);  // the largest size that fits
    EXPECT_LT(l->getContentSize().height, full.height);
    EXPECT_EQ(l->getSystemFontSize(), 40);  // the size asked for stays

    // A translation that makes it longer is shrunk when it is next drawn.
    l->setString("ab");
    const Size shortText = l->getContentSize();
    Label::setTranslator([](const std::string& t) { return t == "ab" ? std::string("More games, more fun") : t; });
    auto* scene = eng::Scene::create();
    scene->addChild(l);
    qbtest::runScene(scene);
    qbtest::pixelAt(Vec2(0, 0));  // draws the frame
    Label::setTranslator(nullptr);
    EXPECT_GT(l->getContentSize().width, shortText.width);
    EXPECT_LE(l->getContentSize().width, full.width * 0.6f);
}

TEST_F(LabelTest, HeadlessFrameShowsTwoDifferentChineseGlyphs) {
    auto* scene = eng::Scene::create();
    Label* ni = Label::createWithSystemFont("你", "", 64);
    Label* hao = Label::createWithSystemFont("好", "", 64);
    ni->setPosition(Vec2(400, 375));
    hao->setPosition(Vec2(900, 375));
    scene->addChild(ni);
    scene->addChild(hao);
    qbtest::runScene(scene);
    qbtest::pixelAt(Vec2(0, 0));  // draws the frame
    qbtest::keepScreenshot("label_chinese.png");

    ASSERT_EQ(ni->getContentSize(), hao->getContentSize());
    std::vector<bool> a = litMask(ni), b = litMask(hao);
    size_t area = a.size();
    EXPECT_GT(countLit(a), area / 20);
    EXPECT_GT(countLit(b), area / 20);
    // A missing glyph draws the same box for both characters.
    size_t differing = 0;
    for (size_t i = 0; i < area; ++i) differing += a[i] != b[i];
    EXPECT_GT(differing, area / 20);
}

TEST_F(LabelTest, TextColourAndNodeColourBothReachThePixels) {
    auto* scene = eng::Scene::create();
    Label* l = Label::createWithSystemFont("国国", "", 80);
    l->setTextColor(eng::Color4B(255, 0, 0, 255));
    l->setPosition(Vec2(667, 375));
    scene->addChild(l);
    qbtest::runScene(scene);

    qbtest::pixelAt(Vec2(0, 0));
    eng::Color4B red = brightestIn(l);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 40);
    EXPECT_LT(red.b, 40);

    l->setTextColor(eng::Color4B::WHITE);
    l->setColor(eng::Color3B(0, 0, 255));  // the node's tint multiplies the text colour
    qbtest::pixelAt(Vec2(0, 0));
    eng::Color4B blue = brightestIn(l);
    EXPECT_LT(blue.r, 40);
    EXPECT_GT(blue.b, 200);
}

TEST_F(LabelTest, DimensionsWrapLongTextIntoLines) {
    Label* one = Label::createWithSystemFont("多", "", 30);
    Label* wrapped = Label::createWithSystemFont("找不同的游戏一共有五处不同，点击它们吧", "", 30, Size(200, 0),
                                                 eng::TextHAlignment::CENTER);
    EXPECT_EQ(wrapped->getContentSize().width, 200);
    EXPECT_GE(wrapped->getContentSize().height, 3 * one->getContentSize().height - 1);
    Label* lines = Label::createWithSystemFont("a\nb", "", 30);
    EXPECT_GE(lines->getContentSize().height, 2 * one->getContentSize().height - 1);
}

// The translator and the font language are process-wide: each test puts them back.
class LabelLocalisationTest : public LabelTest {
protected:
    void TearDown() override {
        Label::setTranslator(nullptr);
        Label::setSystemFontLanguage("zh-cn");
        LabelTest::TearDown();
    }
};

TEST_F(LabelLocalisationTest, TranslatorChangesWhatIsDrawnAndRelaysOutLabelsAlreadyMade) {
    auto* scene = eng::Scene::create();
    Label* label = Label::createWithSystemFont("继续", "", 32);
    scene->addChild(label);
    qbtest::runScene(scene);
    const float chineseWidth = label->getContentSize().width;
    Label::setTranslator([](const std::string& t) { return t == "继续" ? std::string("Continue") : t; });
    EXPECT_EQ(label->getString(), "继续");  // the text stays; only what is drawn changes
    EXPECT_EQ(label->getShownString(), "Continue");
    qbtest::pixelAt(Vec2(0, 0));  // draws the frame
    EXPECT_GT(label->getContentSize().width, chineseWidth * 1.5f);
    Label* other = Label::createWithSystemFont("12", "", 32);
    EXPECT_EQ(other->getShownString(), "12");
}

TEST_F(LabelLocalisationTest, EnglishAsksFontconfigForALatinFontButChineseTextKeepsItsGlyphs) {
    const std::string chinese = Label::systemFontPath();
    Label::setSystemFontLanguage("en");
    const std::string latin = Label::systemFontPath();
    ASSERT_FALSE(latin.empty());
    EXPECT_NE(latin, chinese);
    // An untranslated Chinese text is still drawn with a font that has its glyphs: two
    // different characters give two different pictures, not two equal boxes.
    auto* scene = eng::Scene::create();
    Label* a = Label::createWithSystemFont("继", "", 40);
    Label* b = Label::createWithSystemFont("续", "", 40);
    a->setPosition(100, 100);
    b->setPosition(300, 100);
    scene->addChild(a);
    scene->addChild(b);
    qbtest::runScene(scene);
    qbtest::pixelAt(Vec2(0, 0));
    ASSERT_EQ(a->getContentSize(), b->getContentSize());
    EXPECT_GT(countLit(litMask(a)), litMask(a).size() / 20);
    EXPECT_NE(litMask(a), litMask(b));
}
