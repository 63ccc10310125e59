// SPDX-License-Identifier: MIT
// Layout files: the XML dialect round-trips, loads into a node tree of the right kinds, and
// its timeline plays frame by frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/layout/CSLoader.h"
#include "engine/layout/LayoutFile.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/TestEnv.h"
#include "tests/engine/TestPictures.h"

using eng::ActionTimeline;
using eng::CSLoader;
using eng::Vec2;
using eng::layout::LayoutDesc;
using eng::layout::NodeDesc;

namespace {

// Takes layouts through three stages: the parser and writer turn XML into a description and back,
// CSLoader builds nodes from a file, and an ActionTimeline moves those nodes as frames are
// stepped. The loader tests that make their own input write it to the scratch directory and load
// it by path. A timeline is first run on the root as an action and then started with
// gotoFrameAndPlay; stepFrames carries it on from there. Refused input has to give null and a log
// line that names the file.
std::string writeText(const std::string& name, const std::string& text) {
    std::string path = qbtest::scratchDir() + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    return path;
}

// Compares field by field so that a failure names the field. Floats are compared exactly, since
// writing and reading must not lose a digit. A failed ASSERT leaves only this helper, not the test
// that called it; it is there to keep the indexing in range.
void expectSameTracks(const std::vector<ActionTimeline::Track>& a, const std::vector<ActionTimeline::Track>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].nodeName, b[i].nodeName);
        EXPECT_EQ(a[i].property, b[i].property);
        ASSERT_EQ(a[i].keys.size(), b[i].keys.size());
        for (size_t k = 0; k < a[i].keys.size(); ++k) {
            const ActionTimeline::Key &x = a[i].keys[k], &y = b[i].keys[k];
            EXPECT_EQ(x.frame, y.frame);
            EXPECT_EQ(x.x, y.x);
            EXPECT_EQ(x.y, y.y);
            EXPECT_EQ(x.value, y.value);
            EXPECT_EQ(x.image, y.image);
            EXPECT_EQ(x.isFrameName, y.isFrameName);
        }
    }
}

class CSLoaderTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The two pictures differ in size, 40 x 30 and 80 x 20, so a sprite's content size tells
        // which one it shows.
        m_pictureA = qbtest::solidPicture("layout_a.png", 40, 30, eng::Color4B(255, 0, 0, 255));
        m_pictureB = qbtest::solidPicture("layout_b.png", 80, 20, eng::Color4B(0, 0, 255, 255));
    }
    std::string m_pictureA, m_pictureB;
};

}  // namespace

TEST_F(CSLoaderTest, EveryAttributeAndKeyRoundTripsThroughTheXml) {
    LayoutDesc d;
    d.fps = 32;
    d.root.name = "root";
    d.root.width = 800;
    d.root.height = 520;
    NodeDesc s;
    s.kind = "sprite";
    s.name = "panel";
    s.tag = 7;
    s.x = 1.5f;
    s.y = -2.25f;
    // The x and y values of a pair differ, so an attribute written or read for the wrong axis is
    // noticed.
    s.anchorX = 0;
    s.anchorY = 1;
    s.scaleX = 0.5f;
    s.scaleY = 2;
    // 33.3 has no exact binary form, so the comparison below passes only if the writer prints
    // enough digits to restore the same float.
    s.rotation = 33.3f;
    s.visible = false;
    s.opacity = 128;
    s.flipX = s.flipY = true;
    s.frame = "sheet_frame.png";
    s.z = -3;
    NodeDesc b;
    b.kind = "button";
    b.name = "Button_1";
    b.image = "res/b.png";
    b.pressed = "res/b2.png";
    b.disabled = "res/b3.png";
    // Holds characters that XML must escape as well as some outside ASCII.
    b.text = "分享 & <more>";
    b.fontSize = 40;
    b.color = eng::Color3B(0x12, 0xab, 0xff);
    // push_back copies, so the button has to be complete before it goes into the sprite, and the
    // sprite before it goes into the root.
    s.children.push_back(b);
    d.root.children.push_back(s);
    d.hasTimeline = true;
    d.duration = 40;
    // A key lists frame, x, y, value, image and isFrameName. Position uses x and y, opacity uses
    // value, and the last flag marks an image that is a sheet frame's name and not a picture file.
    d.tracks = {{"panel", "position", {{0, 1, 2, 0, "", false}, {40, 3.5f, -4, 0, "", false}}},
                {"panel", "opacity", {{0, 0, 0, 0, "", false}, {20, 0, 0, 255, "", false}}},
                {"panel", "frame", {{0, 0, 0, 0, "a.png", false}, {10, 0, 0, 0, "star.png", true}}}};

    LayoutDesc back;
    std::string error;
    std::string xml = eng::layout::writeLayout(d);
    ASSERT_TRUE(eng::layout::parseLayout(xml, back, error)) << error << "\n" << xml;
    EXPECT_EQ(back.fps, 32);
    EXPECT_TRUE(back.root == d.root) << xml;
    EXPECT_TRUE(back.hasTimeline);
    EXPECT_EQ(back.duration, 40);
    expectSameTracks(back.tracks, d.tracks);
    // Writing the parsed layout again must give the same text, so repeated loading and saving does
    // not change a file.
    EXPECT_EQ(eng::layout::writeLayout(back), xml);
}

TEST_F(CSLoaderTest, WhatIsReadIsWrittenBackReadableOrRefusedWhenReading) {
    struct Case {
        const char* name;
        std::string xml;
        // Whether the parser must accept the text. What it accepts has to survive being written
        // and read again; the rest must be refused on reading, before it can be written.
        bool read;
    };
    // 3.4e38 is just under the float limit of about 3.403e38, and -1e-45 rounds to the smallest
    // subnormal, while 1e300 fits only a double. The escaped ampersand before #x41; must be
    // decoded once, giving those characters and not the letter A. The broken UTF-8 covers a lead
    // byte without its continuation, a continuation without a lead, the surrogate U+D800, a slash
    // coded in three bytes, and F8, which starts no sequence.
    const Case cases[] = {
        {"the largest float", "<layout><node x=\"3.4e38\" y=\"-1e-45\"/></layout>", true},
        {"a number only a double holds", "<layout><node x=\"1e300\"/></layout>", false},
        {"a huge fps", "<layout fps=\"1e300\"><node/></layout>", false},
        {"text with entities and UTF-8", "<layout><node name=\"&amp;#x41; &lt;分享&gt; \xF0\x9F\x8E\x81\"/></layout>",
         true},
        {"a cut UTF-8 sequence", "<layout><node name=\"\xC3&quot;x\"/></layout>", false},
        {"a lone continuation byte", "<layout><node kind=\"text\" text=\"a\x80\"/></layout>", false},
        {"a surrogate", "<layout><node name=\"\xED\xA0\x80\"/></layout>", false},
        {"bad UTF-8 in a track's node",
         "<layout><node/><timeline duration=\"1\"><track node=\"\xE0\x80\xAF\" "
         "property=\"scale\"/></timeline></layout>",
         false},
        {"bad UTF-8 in a key's sheet frame",
         "<layout><node/><timeline duration=\"1\"><track node=\"a\" "
         "property=\"frame\"><key frame=\"0\" sheetFrame=\"\xF8\"/></track>"
         "</timeline></layout>",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutDesc first, again;
        std::string error;
        // The error text is printed when the outcome is not the expected one; an ASSERT here ends
        // the whole test and not just this case.
        ASSERT_EQ(eng::layout::parseLayout(c.xml, first, error), c.read) << error;
        if (!c.read) continue;
        const std::string written = eng::layout::writeLayout(first);
        ASSERT_TRUE(eng::layout::parseLayout(written, again, error)) << error << "\n" << written;
        // Compared with the first reading, so a value that changes on its way through the text is
        // caught even when both texts parse.
        EXPECT_TRUE(again.root == first.root) << written;
        EXPECT_EQ(eng::layout::writeLayout(again), written);
    }
}

TEST_F(CSLoaderTest, ATimelineFarFasterThanTheFrameRateShowsOnlyAFewPassesAStep) {
    // At 1e9 frames a second one step of 1/32 s covers 31,250,000 frames, which is as many passes
    // of a one-frame timeline. At 3e38 the count no longer fits an integer. Playing every pass
    // would hang the step, so the number has to be limited.
    for (float fps : {1e9f, 3e38f}) {
        eng::Node* root = eng::Node::create();
        auto* scene = eng::Scene::create();
        scene->addChild(root);
        qbtest::runScene(scene);
        ActionTimeline* timeline = ActionTimeline::create(1, fps, {});
        int passes = 0;
        timeline->setLastFrameCallFunc([&] { ++passes; });
        root->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
        qbtest::stepFrames(2);
        // Two steps must show at least one pass each and no more than eight each on average.
        EXPECT_GE(passes, 2) << fps;
        EXPECT_LE(passes, 16) << fps;
        EXPECT_TRUE(timeline->isPlaying());
        EXPECT_EQ(timeline->getCurrentFrame(), 0);
    }
}

TEST_F(CSLoaderTest, LoadsATreeOfTheNamedKindsWithTheirAttributes) {
    std::string file = writeText("tree.csb", R"(<?xml version="1.0" encoding="UTF-8"?>
<layout version="1" fps="32">
  <node name="root" width="800" height="520">
    <node kind="sprite" name="back" x="400" y="300" image=")" +
                                                 m_pictureA + R"(" scaleX="2" rotation="90" flipX="1">
      <node kind="text" name="Text_use_time" x="30" y="12" text="12.50‘" fontSize="32" color="#ff0000"/>
    </node>
    <node kind="button" name="Button_1" tag="3" x="200" y="40" image=")" +
                                                 m_pictureB + R"(" text="go" fontSize="20" z="5"/>
    <node kind="image" name="img" image=")" + m_pictureB +
                                                 R"(" opacity="100" visible="0"/>
    <node kind="layout" name="panel" width="100" height="50" anchorX="0.5"/>
    <node name="plain" x="-5"/>
  </node>
</layout>)");
    // The paths of the two pictures are spliced into the XML above, so this layout names files
    // that exist.
    eng::Node* root = CSLoader::createNode(file);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), eng::Size(800, 520));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));

    // The cast gives null for a node of another class, so the ASSERT after it checks both that the
    // name is found and that the kind made the right class.
    auto* back = dynamic_cast<eng::Sprite*>(root->getChildByName("back"));
    ASSERT_NE(back, nullptr);
    // The file gives this sprite no size, so it takes that of its picture.
    EXPECT_EQ(back->getContentSize(), eng::Size(40, 30));
    EXPECT_EQ(back->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(back->getPosition(), Vec2(400, 300));
    EXPECT_EQ(back->getScaleX(), 2);
    // Only scaleX is in the file; the other axis stays at 1.
    EXPECT_EQ(back->getScaleY(), 1);
    EXPECT_EQ(back->getRotation(), 90);
    EXPECT_TRUE(back->isFlippedX());

    auto* text = dynamic_cast<eng::ui::Text*>(back->getChildByName("Text_use_time"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "12.50‘");
    EXPECT_EQ(text->getFontSize(), 32);
    // Six hex digits carry no alpha, so the colour has to come out opaque.
    EXPECT_EQ(text->getVirtualRenderer()->getTextColor(), eng::Color4B(255, 0, 0, 255));
    // The size comes from the laid-out text, since the file sets none.
    EXPECT_GT(text->getContentSize().width, 0);
    text->setString("0.00‘");  // the game fills the texts in afterwards
    EXPECT_EQ(text->getString(), "0.00‘");

    auto* button = dynamic_cast<eng::ui::Button*>(root->getChildByName("Button_1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(root->getChildByTag(3), button);
    EXPECT_TRUE(button->hasNormalImage());
    EXPECT_FALSE(button->hasPressedImage());
    EXPECT_EQ(button->getTitleText(), "go");
    EXPECT_EQ(button->getLocalZOrder(), 5);

    auto* img = dynamic_cast<eng::ui::ImageView*>(root->getChildByName("img"));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->getContentSize(), eng::Size(80, 20));
    EXPECT_EQ(img->getOpacity(), 100);
    EXPECT_FALSE(img->isVisible());

    auto* panel = dynamic_cast<eng::ui::Layout*>(root->getChildByName("panel"));
    ASSERT_NE(panel, nullptr);
    // Only anchorX is given. The other half keeps a layout's own default of 0, where a sprite's
    // would be 0.5.
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(panel->getContentSize(), eng::Size(100, 50));

    // Document order; the button's z-order puts it last for drawing only.
    ASSERT_EQ(root->getChildrenCount(), 5u);
    // The text is a child of the sprite, so this search has to go below the root's own children.
    EXPECT_EQ(root->findDescendantByName("Text_use_time"), text);
    EXPECT_EQ(root->getChildByName("plain")->getPositionX(), -5);
    EXPECT_EQ(CSLoader::createTimeline(file), nullptr);  // no timeline in this file
}

TEST_F(CSLoaderTest, MissingPictureLeavesAnEmptySpriteThatCanStillBeFound) {
    std::string file = writeText(
        "nopicture.csb", R"(<layout><node><node kind="sprite" name="star" image="no/such.png"/></node></layout>)");
    // Created before the load, so that it sees the lines the load writes.
    qbtest::LogCapture log;
    eng::Node* root = CSLoader::createNode(file);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<eng::Sprite*>(root->getChildByName("star")), nullptr);
    EXPECT_TRUE(log.contains("no/such.png"));
}

TEST_F(CSLoaderTest, TimelinePlaysLinearKeysFrameByFrameOnce) {
    // The last track names a node that is not in the tree; it must not keep the other tracks from
    // playing.
    std::string file =
        writeText("anim.csb", R"(<layout fps="32">
  <node name="root">
    <node kind="sprite" name="box" image=")" +
                                  m_pictureA + R"("/>
  </node>
  <timeline duration="10">
    <track node="box" property="position"><key frame="0" x="0" y="0"/><key frame="10" x="100" y="50"/></track>
    <track node="box" property="opacity"><key frame="0" value="0"/><key frame="10" value="255"/></track>
    <track node="box" property="visible"><key frame="0" value="0"/><key frame="5" value="1"/></track>
    <track node="box" property="frame"><key frame="0" image=")" +
                                  m_pictureA + R"("/><key frame="6" image=")" + m_pictureB + R"("/></track>
    <track node="missing" property="scale"><key frame="0" x="2" y="2"/></track>
  </timeline>
</layout>)");
    eng::Node* root = CSLoader::createNode(file);
    ASSERT_NE(root, nullptr);
    auto* scene = eng::Scene::create();
    scene->addChild(root);
    qbtest::runScene(scene);
    // Autoreleased: made in the frame that runs it.
    ActionTimeline* timeline = CSLoader::createTimeline(file);
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->getDuration(), 10);
    int lastFrameCalls = 0;
    timeline->setLastFrameCallFunc([&] { ++lastFrameCalls; });
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);

    auto* box = static_cast<eng::Sprite*>(root->getChildByName("box"));
    // No frame has been stepped yet: going to frame 0 applies the first keys at once, which is
    // also why the box is already hidden.
    EXPECT_EQ(box->getPosition(), Vec2(0, 0));
    EXPECT_FALSE(box->isVisible());
    for (int frame = 1; frame <= 10; ++frame) {
        qbtest::stepFrames(1);
        EXPECT_EQ(timeline->getCurrentFrame(), frame);
        EXPECT_NEAR(box->getPositionX(), 10.0f * frame, 1e-3) << "frame " << frame;
        EXPECT_NEAR(box->getPositionY(), 5.0f * frame, 1e-3) << "frame " << frame;
        // 255 over ten frames is 25.5 a frame, but opacity is a whole number. Frame 5 wants 127.5
        // and gets a neighbour, hence the tolerance of just over a half.
        EXPECT_NEAR(box->getOpacity(), 25.5f * frame, 0.51f) << "frame " << frame;
        // Visibility and picture do not blend between keys: they hold the last key's value and
        // switch on the frame of the next, 5 and 6 here.
        EXPECT_EQ(box->isVisible(), frame >= 5) << "frame " << frame;
        EXPECT_EQ(box->getContentSize().width, frame >= 6 ? 80 : 40) << "frame " << frame;
        // The hook runs on the step that reaches the last frame, not on the one after it.
        EXPECT_EQ(lastFrameCalls, frame == 10 ? 1 : 0) << "frame " << frame;
    }
    // Well past the end, the timeline stays on its last frame with the final values and does not
    // call the hook again.
    qbtest::stepFrames(20);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_EQ(lastFrameCalls, 1);
    EXPECT_EQ(box->getPosition(), Vec2(100, 50));
}

TEST_F(CSLoaderTest, LoopingTimelineRunsTheHookEveryPass) {
    std::string file = writeText("loop.csb", R"(<layout fps="32"><node name="root"/>
  <timeline duration="8"><track node="root" property="rotation"><key frame="0" value="0"/><key frame="8" value="80"/></track></timeline>
</layout>)");
    eng::Node* root = CSLoader::createNode(file);
    ASSERT_NE(root, nullptr);
    auto* scene = eng::Scene::create();
    scene->addChild(root);
    qbtest::runScene(scene);
    ActionTimeline* timeline = CSLoader::createTimeline(file);
    ASSERT_NE(timeline, nullptr);
    int passes = 0;
    timeline->setLastFrameCallFunc([&] { ++passes; });
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    qbtest::stepFrames(3);
    // 80 degrees over 8 frames is 10 a frame, so three frames give 30.
    EXPECT_NEAR(root->getRotation(), 30, 1e-3);
    qbtest::stepFrames(21);  // 24 frames: three passes
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(timeline->isPlaying());
    qbtest::stepFrames(2);
    // 24 frames end exactly on a pass, so two more are frame 2 of the fourth: 20 degrees, with no
    // drift from the wraps.
    EXPECT_NEAR(root->getRotation(), 20, 1e-3);
    timeline->clearLastFrameCallFunc();
    // Two more full passes, which would raise the count to 5 if the hook were still set.
    qbtest::stepFrames(16);
    EXPECT_EQ(passes, 3);
}

TEST_F(CSLoaderTest, BadFilesGiveNullWithALogLine) {
    // Each text breaks one rule: the XML itself, the root element, exactly one top node, a known
    // kind, plain numbers, hex colours, opacity up to 255, an fps above zero, keys within the
    // duration (9 lies beyond 5) and known track properties.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"empty.csb", ""},
        {"notxml.csb", "this is not xml"},
        {"unclosed.csb", "<layout><node>"},
        {"wrongroot.csb", "<plist><node/></plist>"},
        {"nonode.csb", "<layout fps=\"32\"/>"},
        {"twonodes.csb", "<layout><node/><node/></layout>"},
        {"kind.csb", "<layout><node kind=\"rocket\"/></layout>"},
        {"number.csb", "<layout><node x=\"12px\"/></layout>"},
        {"color.csb", "<layout><node kind=\"text\" color=\"red\"/></layout>"},
        {"opacity.csb", "<layout><node opacity=\"300\"/></layout>"},
        {"fps.csb", "<layout fps=\"0\"><node/></layout>"},
        {"key.csb",
         "<layout><node/><timeline duration=\"5\"><track node=\"a\" property=\"scale\">"
         "<key frame=\"9\" x=\"1\" y=\"1\"/></track></timeline></layout>"},
        {"property.csb",
         "<layout><node/><timeline duration=\"5\"><track node=\"a\" property=\"colour\"/></timeline></layout>"},
    };
    for (const auto& f : files) {
        std::string path = writeText(f.first, f.second);
        qbtest::LogCapture log;
        EXPECT_EQ(CSLoader::createNode(path), nullptr) << f.first;
        EXPECT_EQ(CSLoader::createTimeline(path), nullptr) << f.first;
        // Needed besides the nulls, because createTimeline also returns null for a good file that
        // has no timeline. The written path ends in the short name, so a message with the path
        // contains it.
        EXPECT_TRUE(log.contains(f.first)) << f.first;
    }
    // A file that does not exist follows the same rule. The inner captures are gone by now, so
    // this one sees only the last load.
    qbtest::LogCapture log;
    EXPECT_EQ(CSLoader::createNode("res/no_such_layout.csb"), nullptr);
    EXPECT_TRUE(log.contains("no_such_layout.csb"));
}

TEST_F(CSLoaderTest, EveryPackagedLayoutLoads) {
    const char* layouts[] = {"res/battle_win.csb",        "res/battle_faied.csb", "res/challege_result.csb",
                             "res/battle_two_player.csb", "res/reward.csb",       "res/animation/libao/libao.csb"};
    for (const char* file : layouts) {
        qbtest::LogCapture log;
        eng::Node* root = CSLoader::createNode(file);
        // An EXPECT, so one bad layout does not hide the state of the others.
        EXPECT_NE(root, nullptr) << file;
        EXPECT_FALSE(log.contains("not found")) << file;  // every picture a layout names exists
    }
    EXPECT_NE(CSLoader::createTimeline("res/animation/libao/libao.csb"), nullptr);
}

TEST_F(CSLoaderTest, MangledFilesLoadOrFailWithALogLine) {
    // The pictures a.png, b.png and f.png are not made by this test. A missing picture costs only
    // a log line, so it does not make a layout count as refused.
    const std::string good = R"(<layout fps="32"><node name="root" width="10">
  <node kind="sprite" name="s" image=")" +
                             m_pictureA + R"(" x="1" y="2"><node kind="text" text="t" color="#102030"/></node>
  <node kind="button" name="b" image=")" +
                             m_pictureB + R"(" text="go"/><node kind="image" frame="f.png"/>
</node><timeline duration="4"><track node="s" property="frame"><key frame="0" image="a.png"/>
<key frame="2" sheetFrame="b.png"/></track><track node="s" property="position"><key frame="0" x="0" y="0"/>
<key frame="4" x="1" y="1"/></track></timeline></layout>)";
    // A fixed seed with plain remainders repeats the same random numbers on every run and with
    // every library, which the standard distributions would not promise.
    std::mt19937 random(7);
    int loaded = 0, rejected = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text = good;
        int edits = 1 + int(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // Four edits remove at most 32 characters, far fewer than the text has, so its size
            // never reaches zero in this remainder.
            size_t at = random() % text.size();
            switch (random() % 3) {
                // Any ASCII code, a zero byte and control characters included.
                case 0: text[at] = char(random() % 128); break;
                // erase stops at the end of the string by itself, so a count that runs over is
                // fine.
                case 1: text.erase(at, 1 + random() % 8); break;
                // One of the nine characters in the literal, most of which mean something to the
                // XML or number parsing.
                default: text.insert(at, 1, "<>\"=/ #9-"[random() % 9]); break;
            }
        }
        std::string path = writeText("mangled.csb", text);
        qbtest::LogCapture log;
        eng::Node* root = CSLoader::createNode(path);
        if (root) {
            ++loaded;
        } else {
            ++rejected;
            EXPECT_TRUE(log.contains("mangled.csb")) << text;  // every refusal says why
        }
        // Called even when the node tree was refused, because it reads the file on its own and has
        // to cope with the same damage.
        ActionTimeline* timeline = CSLoader::createTimeline(path);
        if (root && timeline) {
            root->runAction(timeline);
            timeline->gotoFrameAndPlay(0, true);
            qbtest::stepFrames(5);
        }
    }
    // Both outcomes happen, so both paths ran (under the sanitizers, without a fault).
    EXPECT_GT(loaded, 10);
    // Low bounds out of 300 rounds: they only make sure that the edits are neither all harmless
    // nor all fatal.
    EXPECT_GT(rejected, 10);
}
