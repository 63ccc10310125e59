// SPDX-License-Identifier: MIT
#include "LayoutFile.h"

#include <gtest/gtest.h>

#include "engine/layout/LayoutFile.h"

namespace {

// Builds a layout with the art helpers, writes it as XML in memory and checks that the engine's
// parser gives back the same tree and timeline. The parsed nodes are looked up with child, which
// searches direct children only and returns a pointer into the description, or null, so each
// result is asserted before use. A second test pins the way numbers are printed.
const eng::layout::NodeDesc* child(const eng::layout::NodeDesc& n, const std::string& name) {
    for (const auto& c : n.children)
        if (c.name == name) return &c;
    return nullptr;
}

// What artgen writes must be read by the engine exactly as meant: names, kinds, tags,
// anchors, nesting, texts that need escaping, and the timeline's keys.
TEST(LayoutFileTest, EngineReadsTheTreeAndTimelineArtgenWrites) {
    art::LayoutNode root = art::layoutRoot(800, 560);
    art::LayoutNode& panel = root.add(art::sprite("panel", 400, 270, "res/p.png"));
    // The text mixes a character outside ASCII with the three that XML markup uses. The label is
    // added before root gets its next child, so panel is not used after root has grown.
    panel.add(art::text("Text_use_time", 262, 180, "0.00\u2018 <&>", 38, "#8a4b1f")).set("anchorX", 0);
    art::LayoutNode& group = root.add(art::group("record_panel", 400, 470));
    group.set("tag", 137);
    root.add(art::button("Button_1", 150, 5, "res/b.png"));
    art::LayoutTimeline tl;
    tl.duration = 64;
    // Scale keys carry an x and a y, opacity keys a single value; the checks at the end read them
    // back from the matching fields.
    tl.tracks.push_back({"panel", "scale", {{0, {{"x", "1"}, {"y", "1"}}}, {10, {{"x", "1.2"}, {"y", "0.9"}}}}});
    tl.tracks.push_back({"panel", "opacity", {{0, {{"value", "0"}}}, {64, {{"value", "255"}}}}});

    eng::layout::LayoutDesc desc;
    std::string error;
    ASSERT_TRUE(eng::layout::parseLayout(art::layoutXml(root, 32, &tl), desc, error)) << error;
    EXPECT_EQ(desc.fps, 32);
    EXPECT_EQ(*desc.root.width, 800);
    const auto* p = child(desc.root, "panel");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, "sprite");
    EXPECT_EQ(p->image, "res/p.png");
    const auto* t = child(*p, "Text_use_time");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, "text");
    EXPECT_EQ(t->text, "0.00\u2018 <&>");
    // Zero must arrive as a value that was set, not as an absent anchor, hence the dereference.
    EXPECT_EQ(*t->anchorX, 0);
    EXPECT_EQ(t->fontSize, 38);
    EXPECT_EQ(t->color, eng::Color3B(0x8a, 0x4b, 0x1f));
    const auto* g = child(desc.root, "record_panel");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->tag, 137);
    const auto* b = child(desc.root, "Button_1");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->kind, "button");
    EXPECT_EQ(b->y, 5);

    ASSERT_TRUE(desc.hasTimeline);
    EXPECT_EQ(desc.duration, 64);
    // The sizes are asserted, not just expected, because the lines below index into both lists.
    ASSERT_EQ(desc.tracks.size(), 2u);
    ASSERT_EQ(desc.tracks[0].keys.size(), 2u);
    EXPECT_EQ(desc.tracks[0].keys[1].frame, 10);
    EXPECT_FLOAT_EQ(desc.tracks[0].keys[1].x, 1.2f);
    EXPECT_FLOAT_EQ(desc.tracks[1].keys[1].value, 255);
}

TEST(LayoutFileTest, NumbersAreWrittenWithoutTrailingNoise) {
    EXPECT_EQ(art::formatNumber(503.67), "503.67");
    EXPECT_EQ(art::formatNumber(137), "137");
    EXPECT_EQ(art::formatNumber(-0.5), "-0.5");
}

}  // namespace
