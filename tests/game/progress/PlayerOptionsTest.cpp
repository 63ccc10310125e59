// SPDX-License-Identifier: MIT
#include "progress/PlayerOptions.h"

#include <gtest/gtest.h>

#include "game/state/SaveDirFixture.h"
#include "state/MusicManager.h"

namespace {

// Checks the three player options, stored as one int each in the order effects, relaxed, hint
// shown. A missing or damaged file gives the first-start values. Reading the options also sets the
// effects switch of the MusicManager singleton, so TearDown turns it on again for later tests.
class PlayerOptionsTest : public ::testing::Test {
protected:
    void TearDown() override { MusicManager::getInstance()->setEffectsOn(true); }
    SaveDir dir;
};

TEST_F(PlayerOptionsTest, AFirstStartHasEffectsOnNoRelaxedModeAndTheHintDueAndWritesNothing) {
    PlayerOptions options;
    EXPECT_TRUE(options.effectsOn());
    EXPECT_FALSE(options.relaxed());
    EXPECT_FALSE(options.hintShown());
    EXPECT_TRUE(dir.listFiles().empty());
}

TEST_F(PlayerOptionsTest, EachChoiceIsRememberedInItsOwnInt) {
    {
        PlayerOptions options;
        options.setEffectsOn(false);
        options.setRelaxed(true);
        options.setHintShown(true);
    }
    EXPECT_EQ(dir.readBytes(PlayerOptions::kFileName), SaveDir::le({0, 1, 1}));
    PlayerOptions again;
    EXPECT_FALSE(again.effectsOn());
    EXPECT_FALSE(MusicManager::getInstance()->getEffectsOn());  // the sound hears of it at the read
    EXPECT_TRUE(again.relaxed());
    EXPECT_TRUE(again.hintShown());
}

TEST_F(PlayerOptionsTest, RelaxedForOneRunIsNotWrittenAndEndsWhenSwitchedOff) {
    PlayerOptions options;
    options.relaxForThisRun();
    EXPECT_TRUE(options.relaxed());
    EXPECT_FALSE(dir.exists(PlayerOptions::kFileName));
    // A second object knows only what is on disk, so relaxing for one run stays with the object
    // that was told.
    EXPECT_FALSE(PlayerOptions().relaxed());
    options.setRelaxed(false);
    EXPECT_FALSE(options.relaxed());
}

TEST_F(PlayerOptionsTest, ADamagedFileIsLoggedAndReadAsAFirstStart) {
    // One int too few, a 2 where only 0 or 1 fits, and one too many. Each begins with effects off,
    // yet effectsOn() must be true: the whole file is dropped, not just the bad int.
    for (const std::vector<uint8_t>& bytes : {SaveDir::le({0, 1}), SaveDir::le({0, 2, 1}), SaveDir::le({0, 1, 1, 1})}) {
        dir.writeBytes(PlayerOptions::kFileName, bytes);
        qbtest::LogCapture log;
        PlayerOptions options;
        EXPECT_TRUE(options.effectsOn());
        EXPECT_FALSE(options.relaxed());
        EXPECT_TRUE(log.contains(dir.file(PlayerOptions::kFileName) + ": damaged: ")) << log.text();
    }
}

}  // namespace
