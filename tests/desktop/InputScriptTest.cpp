// SPDX-License-Identifier: MIT
#include "InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"

namespace {

using Phase = InputEvent::Phase;

TEST(InputScriptTest, ParsesEventsSkippingBlankAndCommentLines) {
    InputScript script;
    std::string error;
    // The text also covers leading spaces, a Windows line end and a missing touch id, none of
    // which may cause an error.
    ASSERT_TRUE(
        script.parse("# a tap and a drag\n"
                     "10 down 100 200\n"
                     "\n"
                     "  11 move 110.5 -20\r\n"
                     "12 up 120 200 1\n",
                     error))
        << error;
    const auto& e = script.events();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].frame, 10);
    EXPECT_EQ(e[0].phase, Phase::DOWN);
    EXPECT_EQ(e[0].location, eng::Vec2(100, 200));
    // The line gave no touch id, so it defaults to 0; the third event sets it to 1.
    EXPECT_EQ(e[0].touchId, 0);
    EXPECT_EQ(e[1].phase, Phase::MOVE);
    // Fractions and negative coordinates are kept as given, so a drag may leave the window.
    EXPECT_EQ(e[1].location, eng::Vec2(110.5f, -20));
    EXPECT_EQ(e[2].phase, Phase::UP);
    EXPECT_EQ(e[2].touchId, 1);
}

TEST(InputScriptTest, AMalformedLineIsReportedWithItsNumber) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {"1 down 1 2\n2 tap 1 2\n", "line 2: bad phase 'tap'"},
        {"x down 1 2\n", "line 1: bad frame 'x'"},
        {"-1 down 1 2\n", "line 1: bad frame '-1'"},
        {"# c\n\n3 down 1\n", "line 3: expected"},
        {"3 down 1 y\n", "line 1: bad coordinate 'y'"},
        {"3 down 1 2px\n", "line 1: bad coordinate '2px'"},
        {"3 down nan 2\n", "line 1: bad coordinate 'nan'"},
        {"3 down 1 2 -1\n", "line 1: bad touch id '-1'"},
        {"3 down 1 2 0 extra\n", "line 1: unexpected text"},
        {"5 down 1 2\n4 up 1 2\n", "line 2: frame 4 comes after frame 5"},
        {"3 wheel 1 2\n", "line 1: bad wheel turn ''"},
        {"3 wheel 1 2 0\n", "line 1: bad wheel turn '0'"},
        {"3 wheel 1 2 up\n", "line 1: bad wheel turn 'up'"},
    };
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(c.text, error)) << c.text;
        // rfind with position 0 can match only at the start, so this tests for a prefix and leaves
        // the rest of the message open.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
        // A failed parse keeps nothing, not even the valid first line of "1 down 1 2\n2 tap 1
        // 2\n".
        EXPECT_TRUE(script.events().empty());
    }
}

TEST(InputScriptTest, LoadNamesAMissingFile) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.load("/nonexistent/quibbet-input.txt", error));
    EXPECT_NE(error.find("/nonexistent/quibbet-input.txt"), std::string::npos);
}

// Events go through the real dispatcher, each before its own frame and only once.
TEST(InputScriptTest, FeedDeliversEachFramesEventsThroughTheDispatcher) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("0 down 5 6\n2 move 7 8\n2 up 7 8\n3 wheel 9 4 -2\n", error)) << error;

    eng::EventDispatcher dispatcher;
    // The callbacks log here in the order they run, so a single comparison checks both what was
    // delivered and in which sequence.
    std::vector<std::string> seen;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        // The cast to int drops the decimals that to_string would print for a float, giving "down
        // 5".
        seen.push_back("down " + std::to_string(int(t->getLocation().x)));
        return true;
    };
    listener->onTouchMoved = [&](eng::Touch* t, eng::Event*) {
        seen.push_back("move " + std::to_string(int(t->getLocation().x)));
    };
    listener->onTouchEnded = [&](eng::Touch*, eng::Event*) { seen.push_back("up"); };
    dispatcher.addEventListenerWithFixedPriority(listener, 1);
    auto* wheel = eng::EventListenerMouse::create();
    wheel->onMouseScroll = [&](const eng::Vec2& at, float delta, eng::Event*) {
        seen.push_back("wheel " + std::to_string(int(at.x)) + " " + std::to_string(int(delta)));
    };
    dispatcher.addEventListenerWithFixedPriority(wheel, 2);

    script.feed(0, dispatcher);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 5"}));
    script.feed(1, dispatcher);
    // Frame 1 has no events, and those of frame 2 must not arrive early.
    EXPECT_EQ(seen.size(), 1u);
    script.feed(2, dispatcher);
    // The repeated call must add nothing: the script remembers what it has delivered, so "move 7"
    // and "up" appear once.
    script.feed(2, dispatcher);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 5", "move 7", "up"}));
    script.feed(3, dispatcher);
    // The turn keeps its sign on the way through the dispatcher, so scrolling in either direction
    // can be scripted.
    EXPECT_EQ(seen.back(), "wheel 9 -2");
    // The callbacks hold references to seen, which is declared after the dispatcher and so
    // destroyed before it. Removing them here means none outlives the log it writes to.
    dispatcher.removeAllEventListeners();
}

}  // namespace
