// SPDX-License-Identifier: MIT
// The desktop's share layer: the text and the store address go to the clipboard.
#include "DesktopShareSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "Clipboard.h"
#include "game/state/SaveDirFixture.h"
#include "platform/ShareManager.h"
#include "platform/ShareSdk.h"
#include "rewards/World.h"

namespace {

// Shares through ShareManager with the desktop layer installed and a lambda in place of the system
// clipboard. The text runs from the manager through the layer to the writer, and the outcome comes
// back as log lines and as World's can-share flag. The layer and the writer are process-wide, so
// each test sets the writer it needs and TearDown removes both. The text building is a static
// function and is tested on its own, without the fixture.
class DesktopShareTest : public StateSceneTest {
protected:
    void SetUp() override {
        StateSceneTest::SetUp();
        world()->setIsCanShare(false);
        setShareSdk(std::make_unique<DesktopShareSdk>());
    }
    void TearDown() override {
        // A test's writer may capture its local variables by reference, and those are gone by now,
        // so the writer must not outlive the test.
        setClipboardWriter(nullptr);
        setShareSdk(nullptr);
        world()->setIsCanShare(false);
        StateSceneTest::TearDown();
    }
    static World* world() { return Singleton<World>::instance(); }
    // True while the count under the share limit is above 0. The flag after a successful share is
    // compared with this, not with a fixed true.
    static bool shareOpenToday() { return world()->getDataNum(world()->getShareData(), World::kShareLimit) > 0; }
};

TEST_F(DesktopShareTest, OnTheDesktopAShareCopiesTheTextAndAddressAndReportsSuccess) {
    std::vector<std::string> copied;
    setClipboardWriter([&copied](const std::string& text) {
        copied.push_back(text);
        return true;
    });
    qbtest::LogCapture log;
    ShareManager::getInstance()->share();

    // One share must write the clipboard exactly once.
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0], DesktopShareSdk::clipboardText(ShareManager::shareContent()));
    // The check above builds its expected text with the same functions as the share itself, so
    // this one ties the result to the configured text independently.
    EXPECT_NE(copied[0].find(build_settings::kShareText), std::string::npos);
    EXPECT_TRUE(log.contains("Success"));
    EXPECT_EQ(world()->getIsCanShare(), shareOpenToday());
}

TEST_F(DesktopShareTest, OnTheDesktopAClipboardThatRefusesIsAFailureThatGrantsNothing) {
    setClipboardWriter([](const std::string&) { return false; });
    qbtest::LogCapture log;
    ShareManager::getInstance()->share();
    EXPECT_TRUE(log.contains("Fail"));
    EXPECT_TRUE(log.contains("key = error"));
    EXPECT_FALSE(log.contains("clipboard unavailable")) << "values stay out of the log";
    EXPECT_FALSE(world()->getIsCanShare());

    // Without a writer, copyToClipboard has to report false and not call an empty function.
    setClipboardWriter(nullptr);  // no clipboard at all
    EXPECT_FALSE(copyToClipboard("x"));
}

TEST(DesktopShareSdkTest, TheClipboardTextIsTheTextThenTheAddress) {
    EXPECT_EQ(DesktopShareSdk::clipboardText({{"text", "Play"}, {"url", "https://example.org/q"}}),
              "Play\nhttps://example.org/q");
    // The newline only joins two parts that are both there: an empty address leaves none at the
    // end, and a missing text leaves none at the start.
    EXPECT_EQ(DesktopShareSdk::clipboardText({{"text", "Play"}, {"url", ""}}), "Play");
    EXPECT_EQ(DesktopShareSdk::clipboardText({{"url", "https://example.org/q"}}), "https://example.org/q");
}

}  // namespace
