// SPDX-License-Identifier: MIT
#include "platform/ShareManager.h"

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "game/state/SaveDirFixture.h"
#include "platform/ShareSdk.h"
#include "rewards/World.h"

namespace {

// Stands in for a phone's share SDK: records what the game registered.
class RecordingShareSdk : public ShareSdk {
public:
    // Keeps its own copies, so a test can compare them after the call has returned.
    void registerApp(const std::string& key, const eng::ValueMap& config) override {
        appKey = key;
        platforms = config;
    }
    void showShareMenu(const eng::ValueMap& c, float px, float py, ShareResultHandler h) override {
        content = c;
        x = px;
        y = py;
        handler = h;
    }
    // Starts as a text of its own, so that a registration that never came differs from one with an
    // empty key.
    std::string appKey = "unset";
    eng::ValueMap platforms, content;
    float x = 0, y = 0;
    ShareResultHandler handler = nullptr;
};

// World is a singleton and its claimable flag outlives a test, so the flag is cleared on the way
// in and again on the way out.
class ShareManagerTest : public StateSceneTest {
protected:
    void SetUp() override {
        StateSceneTest::SetUp();
        world()->setIsCanShare(false);
    }
    void TearDown() override {
        // Ends the life of the recorder a test installed; raw pointers to it are valid up to here.
        setShareSdk(nullptr);
        world()->setIsCanShare(false);
        StateSceneTest::TearDown();
    }
    static World* world() { return Singleton<World>::instance(); }
    // Asks World for the share claims left today instead of assuming a number, since earlier
    // claims use them up.
    static bool shareOpenToday() { return world()->getDataNum(world()->getShareData(), World::kShareLimit) > 0; }
};

TEST_F(ShareManagerTest, TheSdkIsRegisteredWithTheBuildsKeyAndTwoPlatforms) {
    auto owned = std::make_unique<RecordingShareSdk>();
    // Taken before the move, because owned is null afterwards and the test still has to read what
    // was recorded.
    RecordingShareSdk* sdk = owned.get();
    setShareSdk(std::move(owned));
    ShareManager::getInstance()->initPlatformConfig();

    EXPECT_EQ(sdk->appKey, build_settings::kShareAppKey);
    ASSERT_EQ(sdk->platforms.size(), 2u);
    const eng::ValueMap& p997 = sdk->platforms.at("997").asValueMap();
    const eng::ValueMap& p10 = sdk->platforms.at("10").asValueMap();
    EXPECT_EQ(p997.at("app_id").asString(), build_settings::kShare997AppId);
    EXPECT_EQ(p997.at("app_secret").asString(), build_settings::kShare997AppSecret);
    EXPECT_EQ(p10.at("api_key").asString(), build_settings::kShare10ApiKey);
    EXPECT_EQ(p10.at("app_secret").asString(), build_settings::kShare10AppSecret);
    // The four lookups above found two keys in each map, so a total of four leaves no room for an
    // extra one.
    EXPECT_EQ(p997.size() + p10.size(), 4u);
}

TEST_F(ShareManagerTest, AShareShowsTheMenuAt100With6ContentKeys) {
    auto owned = std::make_unique<RecordingShareSdk>();
    RecordingShareSdk* sdk = owned.get();
    setShareSdk(std::move(owned));
    ShareManager::getInstance()->share();

    EXPECT_EQ(sdk->x, 100);
    EXPECT_EQ(sdk->y, 100);
    // The menu must report back to the same function that the result test below calls directly.
    EXPECT_EQ(sdk->handler, &shareContentResultHandler);
    const eng::ValueMap expected{{"text", build_settings::kShareText},
                                 {"image", build_settings::kShareImageUrl},
                                 {"title", build_settings::kShareTitle},
                                 {"url", build_settings::kStoreUrl},
                                 {"type", "4"},
                                 {"client_share", "1"}};
    // Equal sizes, together with each expected key being found, rule out keys that nobody expects.
    ASSERT_EQ(sdk->content.size(), expected.size());
    for (const auto& [key, value] : expected) {
        ASSERT_EQ(sdk->content.count(key), 1u) << key;
        // The type is checked apart from the text, so a number 4 in place of the string "4" fails
        // here.
        EXPECT_EQ(sdk->content.at(key).getType(), eng::Value::Type::STRING) << key;
        EXPECT_EQ(sdk->content.at(key).asString(), value.asString()) << key;
    }
}

// A failure logs the keys the share layer returned, never their values (tokens on a phone).
TEST_F(ShareManagerTest, ResultsAreLoggedAndOnlySuccessMakesTheRewardClaimable) {
    qbtest::LogCapture log;
    shareContentResultHandler(1, SHARE_CANCEL, 997, {});
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Cancel"});
    EXPECT_FALSE(world()->getIsCanShare());

    shareContentResultHandler(2, SHARE_FAIL, 10, {{"code", 7}, {"token", "s3cr3t-t0ken"}, {"ratio", 0.5}});
    // The capture keeps growing over the calls, so "Cancel" is still first. The keys come out
    // sorted, with ratio before token, although they were passed the other way round.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Cancel", "Fail", "key = code", "key = ratio", "key = token"}));
    EXPECT_FALSE(world()->getIsCanShare());

    shareContentResultHandler(3, 9, 10, {});
    EXPECT_EQ(log.lines().size(), 5u);  // an unknown state writes nothing

    shareContentResultHandler(4, SHARE_SUCCESS, 997, {});
    EXPECT_EQ(log.lines().back(), "Success");
    // Success alone is not enough: the flag follows whether a share claim is still open today, so
    // the expected value is computed and not fixed to true.
    EXPECT_EQ(world()->getIsCanShare(), shareOpenToday());
}

// Until a host installs its share layer, a share is a failure that says so and grants nothing.
TEST_F(ShareManagerTest, WithoutAHostsShareLayerAShareIsNotAvailable) {
    setShareSdk(nullptr);
    qbtest::LogCapture log;
    ShareManager::getInstance()->share();
    EXPECT_TRUE(log.contains("share: not available"));
    EXPECT_TRUE(log.contains("Fail"));
    EXPECT_TRUE(log.contains("key = error"));
    // The failure passes through the same logging as a real one, but leaves the flag down.
    EXPECT_FALSE(world()->getIsCanShare());
}

}  // namespace
