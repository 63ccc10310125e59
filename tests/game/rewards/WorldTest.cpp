// SPDX-License-Identifier: MIT
#include "rewards/World.h"

#include <gtest/gtest.h>

#include "game/state/SaveDirFixture.h"
#include "menus/Gift.h"
#include "menus/WelcomLayer.h"
#include "rewards/RewardDay.h"
#include "state/DataManager.h"

namespace {

// Tests the daily rewards and the file that remembers them. Each kind has a stored day and a
// count: a claim on a later day starts the count again, one on the same day adds to it up to a
// limit, and a stored day ahead of the clock refuses. The tests pin the clock, call World, then
// compare its answers, the props and the bytes of the file. Most build their own World, while the
// props come from the shared DataManager.
constexpr time_t kDay = 86400;
constexpr int kToday = 20440;                             // a day number in 2025
constexpr time_t kNoon = kToday * kDay + kDay / 2;        // 12:00:00 UTC of that day
constexpr time_t kLastSecond = kToday * kDay + kDay - 1;  // 23:59:59 UTC

class WorldTest : public StateSceneTest {
protected:
    void SetUp() override {
        StateSceneTest::SetUp();
        // Noon leaves half a day on both sides, so a test changes day only when it moves the clock
        // itself.
        eng::sys::pinClock(kNoon);
    }
    std::vector<uint8_t> moneyFile() const { return dir.readBytes("testGetMoney.dat"); }
};

TEST(RewardDayTest, DaysChangeAtMidnightUtc) {
    EXPECT_EQ(reward_day::dayNumber(kLastSecond), kToday);
    // One second later the division by 86400 gives the next whole number.
    EXPECT_EQ(reward_day::dayNumber(kLastSecond + 1), kToday + 1);
    EXPECT_EQ(reward_day::dayNumber(0), 0);
}

TEST(RewardDayTest, ClaimsLeftByStoredDayAndCount) {
    struct Case {
        int day, count, left;
    };
    // A count from an earlier day is ignored, so {0, 9} leaves 3. A count of 4 today leaves 0 and
    // not -1, and a day in the future leaves 0 even with nothing claimed.
    const Case cases[] = {
        {0, 0, 3},      {0, 9, 3},      {kToday - 1, 3, 3}, {kToday, 0, 3},
        {kToday, 2, 1}, {kToday, 3, 0}, {kToday, 4, 0},     {kToday + 1, 0, 0},
    };
    for (const Case& c : cases) {
        ShareControlData data{c.day, c.count};
        EXPECT_EQ(reward_day::claimsLeft(data, 3, kToday), c.left) << c.day << "/" << c.count;
        EXPECT_EQ(reward_day::isOpen(data, 3, kToday), c.left > 0);
    }
}

TEST_F(WorldTest, FirstStartCreatesThirtyTwoZeroBytesAndEveryRewardIsOpen) {
    World world;
    // Four pairs of day and count, at 4 bytes an int, make 32 bytes.
    EXPECT_EQ(moneyFile(), std::vector<uint8_t>(32, 0));
    EXPECT_EQ(world.getDataNum(world.getShareData(), World::kShareLimit), 3);
    EXPECT_EQ(world.getDataNum(world.getLoginData(), World::kLoginLimit), 1);
    EXPECT_EQ(world.getDataNum(world.getVideoData(), World::kVideoLimit), 5);
    // Building a World does not raise the dot, even with the login reward open; that takes the
    // check below.
    EXPECT_FALSE(world.getIsRedShow());
    world.checkLoginReward();
    EXPECT_TRUE(world.getIsRedShow());
}

TEST_F(WorldTest, TheFileIsReadInOrderAndAShortOneFillsOnlyItsBytes) {
    // The pairs stand in the order share, login, advert, video, each with its day before its
    // count.
    dir.writeInts("testGetMoney.dat", {kToday, 2, kToday, 1, kToday - 3, 5, kToday, 4});
    World world;
    EXPECT_EQ(world.getShareData().count, 2);
    EXPECT_EQ(world.getLoginData().day, kToday);
    EXPECT_EQ(world.getAdData().day, kToday - 3);
    EXPECT_EQ(world.getVideoData().count, 4);
    world.checkLoginReward();
    EXPECT_FALSE(world.getIsRedShow());  // today's login is taken

    // Three ints fill the share pair and the login day; what follows keeps its zeros.
    dir.writeInts("testGetMoney.dat", {kToday, 3, kToday});
    World shortFile;
    EXPECT_EQ(shortFile.getShareData().count, 3);
    EXPECT_EQ(shortFile.getLoginData().day, kToday);
    EXPECT_EQ(shortFile.getLoginData().count, 0);
    EXPECT_EQ(shortFile.getVideoData().day, 0);
    EXPECT_EQ(dir.readBytes("testGetMoney.dat").size(), 12u);  // read, not rewritten
}

TEST_F(WorldTest, ACountBelowZeroLeavesNoMoreThanTheDailyLimit) {
    // The second count is the smallest int, for which a plain limit minus count would overflow.
    for (int32_t count : {-5, -2147483647 - 1}) {
        dir.writeInts("testGetMoney.dat", {kToday, count, 0, 0, 0, 0, 0, 0});
        World world;
        EXPECT_EQ(world.getDataNum(world.getShareData(), World::kShareLimit), 3) << count;
        int amount = 0, granted = 0;
        // Eight tries give three grants, so counting goes on from 0 and not from the negative
        // number, which would have let more through.
        for (int i = 0; i < 8; ++i) granted += world.shareSucce(amount) > 0 ? 1 : 0;
        EXPECT_EQ(granted, 3) << count;
        EXPECT_EQ(world.getShareData().count, 3);
    }
    EXPECT_EQ(reward_day::claimsLeft({kToday, -2147483647 - 1}, 5, kToday), 5);
}

TEST_F(WorldTest, TheFourthShareOfADayIsRefusedAndTheNextDayStartsOver) {
    World world;
    int amount = 0;
    for (int i = 1; i <= 3; ++i) {
        // Reset each time, so the check below proves that this very call wrote the amount.
        amount = -1;
        EXPECT_GT(world.shareSucce(amount), 0);
        EXPECT_GT(amount, 0);
        EXPECT_EQ(world.getShareData().count, i);
    }
    EXPECT_EQ(moneyFile(), SaveDir::le({kToday, 3, 0, 0, 0, 0, 0, 0}));
    // Taken once the limit is reached, to show that the refused fourth claim leaves the props
    // alone.
    const int clocks = DataManager::getInstance()->getTimeProps();
    const int magnifiers = DataManager::getInstance()->getMaProps();

    // An arbitrary marker: a refused claim must not touch the caller's amount.
    amount = 77;
    EXPECT_EQ(world.shareSucce(amount), -1);
    EXPECT_EQ(amount, 77);
    EXPECT_EQ(DataManager::getInstance()->getTimeProps(), clocks);
    EXPECT_EQ(DataManager::getInstance()->getMaProps(), magnifiers);
    EXPECT_EQ(moneyFile(), SaveDir::le({kToday, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(world.getDataNum(world.getShareData(), 3), 0);

    eng::sys::pinClock(kNoon + kDay);
    EXPECT_GT(world.shareSucce(amount), 0);
    // Yesterday's count of 3 is dropped and the new day begins at 1.
    EXPECT_EQ(moneyFile(), SaveDir::le({kToday + 1, 1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(WorldTest, ClaimsAt235959AndAtMidnightCountOnDifferentDays) {
    World world;
    int amount = 0;
    eng::sys::pinClock(kLastSecond);
    EXPECT_GT(world.loginSucce(amount), 0);
    EXPECT_EQ(world.loginSucce(amount), -1);
    // The two grants are one second apart: what counts is the UTC day, not the time since the last
    // claim.
    eng::sys::pinClock(kLastSecond + 1);
    EXPECT_GT(world.loginSucce(amount), 0);
    EXPECT_EQ(world.getLoginData().day, kToday + 1);
    EXPECT_EQ(world.getLoginData().count, 1);
    EXPECT_EQ(moneyFile(), SaveDir::le({0, 0, kToday + 1, 1, 0, 0, 0, 0}));
}

TEST_F(WorldTest, TheSixthAdvertClickOfADayGrantsNothing) {
    World world;
    // An advert click returns no result, so the stored count has to show that the sixth was
    // refused.
    for (int i = 0; i < 6; ++i) world.adSucce();
    EXPECT_EQ(world.getAdData().count, 5);
    const int clocks = DataManager::getInstance()->getTimeProps();
    const int magnifiers = DataManager::getInstance()->getMaProps();
    world.adSucce();
    EXPECT_EQ(DataManager::getInstance()->getTimeProps(), clocks);
    EXPECT_EQ(DataManager::getInstance()->getMaProps(), magnifiers);
    EXPECT_EQ(moneyFile(), SaveDir::le({0, 0, 0, 0, kToday, 5, 0, 0}));
}

TEST_F(WorldTest, AVideoAfterFiveClaimsDoesNotBecomeClaimable) {
    World world;
    int amount = 0;
    // Each round needs both steps: the finished video makes the reward claimable, and the claim
    // uses it up.
    for (int i = 0; i < 5; ++i) {
        world.showVideoBack();
        EXPECT_TRUE(world.getIsCanVideo());
        EXPECT_GT(world.adVideo(amount), 0);
        EXPECT_FALSE(world.getIsCanVideo());  // cleared by the claim
    }
    // Five claims are already stored for today, so another finished video no longer raises the
    // flag.
    world.showVideoBack();
    EXPECT_FALSE(world.getIsCanVideo());
    EXPECT_EQ(moneyFile(), SaveDir::le({0, 0, 0, 0, 0, 0, kToday, 5}));
}

TEST_F(WorldTest, TwoSharesBeforeClaimingMakeTheRewardClaimableOnce) {
    World world;
    world.shareSucceBack();
    world.shareSucceBack();
    // Claimable is a flag and not a counter, so two shares before a claim still give one reward.
    EXPECT_TRUE(world.getIsCanShare());
    int amount = 0;
    EXPECT_GT(world.shareSucce(amount), 0);
    EXPECT_FALSE(world.getIsCanShare());
    EXPECT_EQ(world.getShareData().count, 1);
}

TEST_F(WorldTest, AClockSetBackBehindTheStoredDayRefusesEverything) {
    // All four kinds were last claimed two days ahead of the pinned clock, each with a count of 1,
    // well under its limit or equal to it.
    dir.writeInts("testGetMoney.dat", {kToday + 2, 1, kToday + 2, 1, kToday + 2, 1, kToday + 2, 1});
    World world;
    int amount = 5;
    EXPECT_EQ(world.shareSucce(amount), -1);
    EXPECT_EQ(world.loginSucce(amount), -1);
    EXPECT_EQ(world.adVideo(amount), -1);
    world.adSucce();
    EXPECT_EQ(amount, 5);
    // The advert click was refused too: the count is still the 1 read from the file.
    EXPECT_EQ(world.getAdData().count, 1);
    for (const ShareControlData* d : {&world.getShareData(), &world.getLoginData(), &world.getVideoData()}) {
        EXPECT_EQ(world.getDataNum(*d, 5), 0);
    }
    world.showVideoBack();
    world.shareSucceBack();
    world.checkLoginReward();
    EXPECT_FALSE(world.getIsCanVideo());
    EXPECT_FALSE(world.getIsCanShare());
    EXPECT_FALSE(world.getIsRedShow());
    EXPECT_EQ(moneyFile(), SaveDir::le({kToday + 2, 1, kToday + 2, 1, kToday + 2, 1, kToday + 2, 1}));

    // Once the clock passes the stored day the rewards open again.
    eng::sys::pinClock(kNoon + 3 * kDay);
    // The clock is now at kToday + 3, one day past the stored kToday + 2.
    EXPECT_GT(world.loginSucce(amount), 0);
    EXPECT_EQ(world.getLoginData().day, kToday + 3);
}

TEST_F(WorldTest, AClaimAfterTheFileVanishedRecordsEveryRewardAgain) {
    dir.writeInts("testGetMoney.dat", {kToday, 2, 0, 0, 0, 0, kToday, 4});
    World world;
    // World has read the file by now, so its memory holds the only copy.
    std::filesystem::remove(dir.file("testGetMoney.dat"));
    int amount = 0;
    EXPECT_GT(world.loginSucce(amount), 0);
    // A claim writes all four pairs from memory, not just its own, so the earlier share and video
    // counts come back with it.
    EXPECT_EQ(moneyFile(), SaveDir::le({kToday, 2, kToday, 1, 0, 0, kToday, 4}));
}

// A claim is saved before its reward; when either cannot be saved (a folder put in the
// file's place), nothing is granted and the claim stays open, in memory and on disk.
TEST_F(WorldTest, AClaimWhoseRecordOrRewardCannotBeSavedGrantsNothingAndStaysOpen) {
    DataManager* data = DataManager::getInstance();
    for (const char* blocked : {"testGetMoney.dat", "props.dat"}) {
        SCOPED_TRACE(blocked);
        dir.writeInts("testGetMoney.dat", {kToday, 1, 0, 0, 0, 0, 0, 0});
        // Clears the props saved by the round before, so that both rounds start without the file.
        std::filesystem::remove_all(dir.file("props.dat"));
        // Built before the path is blocked, so its read succeeds and only the saving fails.
        World world;
        const std::vector<uint8_t> money = moneyFile();
        const int clocks = data->getTimeProps(), magnifiers = data->getMaProps();
        // The file has to go first, because a folder cannot be created under a name that is taken.
        std::filesystem::remove_all(dir.file(blocked));
        std::filesystem::create_directory(dir.file(blocked));

        int amount = 7;
        EXPECT_EQ(world.shareSucce(amount), -1);
        EXPECT_EQ(amount, 7);
        EXPECT_EQ(data->getTimeProps(), clocks);
        EXPECT_EQ(data->getMaProps(), magnifiers);
        // One share was stored as claimed, so 2 of 3 are left, the same as before the failed try.
        EXPECT_EQ(world.getDataNum(world.getShareData(), World::kShareLimit), 2);
        EXPECT_TRUE(std::filesystem::is_directory(dir.file(blocked)));
        // Nothing may have written a props file: either there is none, or the blocking folder is
        // still in its place.
        EXPECT_TRUE(!dir.exists("props.dat") || std::filesystem::is_directory(dir.file("props.dat")));
        if (std::string(blocked) == "props.dat") {
            // With the props blocked, the claim had already reached the disk, so it must be undone
            // there as well as in memory.
            EXPECT_EQ(moneyFile(), money);  // the record put back as it was
            EXPECT_EQ(world.onLineSucce(amount), -1);
            EXPECT_EQ(world.getOnLineNum(), 0);  // an online reward not kept is not counted
        }

        // Once the file can be saved again, the same claim grants once.
        std::filesystem::remove(dir.file(blocked));
        EXPECT_GT(world.shareSucce(amount), 0);
        // The reward may come as clocks or magnifiers, so only the sum of both is compared with
        // the amount.
        EXPECT_EQ(data->getTimeProps() + data->getMaProps(), clocks + magnifiers + amount);
        EXPECT_EQ(moneyFile(), SaveDir::le({kToday, 2, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(WorldTest, ACompletedVideoRaisesTheDotOnTheMenuAndRefreshesAnOpenDialogInstead) {
    World world;
    // Any other scene (the splash): only the flag.
    world.showVideoBack();
    EXPECT_TRUE(world.getIsRedShow());
    // Lowers the flag while no menu is running, so the next check starts from a lowered dot.
    world.setRedHidWithoutUi();

    MainControl::getInstance()->changeScene(SCENE_WELCOM);
    qbtest::stepFrames(1);
    auto* menu = dynamic_cast<WelcomLayer*>(MainControl::getInstance()->getCurScene()->getLayer());
    ASSERT_NE(menu, nullptr);
    world.showVideoBack();
    EXPECT_TRUE(world.getIsRedShow());  // the dialog is closed: the menu shows the dot

    Gift* gift = Gift::create();
    ASSERT_NE(gift, nullptr);
    menu->addChild(gift, 10, 100231);
    world.showVideoBack();
    EXPECT_FALSE(world.getIsRedShow());  // the open dialog refreshes its row instead
    world.setRedShow();
    // While the dialog is open, even a direct request cannot raise the flag; once it is removed,
    // the same call works.
    EXPECT_FALSE(world.getIsRedShow());
    gift->removeFromParent();
    world.setRedShow();
    EXPECT_TRUE(world.getIsRedShow());
    world.setRedHid();
    EXPECT_FALSE(world.getIsRedShow());
}

}  // namespace

namespace {

TEST_F(WorldTest, TheOnlineRewardGrantsAndCountsWithoutADailyLimit) {
    World world;
    const std::vector<uint8_t> file = dir.readBytes("testGetMoney.dat");
    // Seven is more than the 3 shares or 5 videos of a day, so a daily limit of that size would
    // show here.
    for (int n = 1; n <= 7; ++n) {
        int amount = 0;
        EXPECT_GT(world.onLineSucce(amount), 0);
        EXPECT_EQ(world.getOnLineNum(), n);
    }
    EXPECT_EQ(dir.readBytes("testGetMoney.dat"), file);  // counted for this run only
}

}  // namespace
