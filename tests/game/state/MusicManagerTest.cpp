// SPDX-License-Identifier: MIT
#include "state/MusicManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/audio/AudioEngine.h"
#include "game/state/SaveDirFixture.h"
#include "kit/MainControl.h"

namespace {

using eng::AudioEngine;

// Checks how MusicManager turns its sound switch and its play requests into audio engine state,
// using a silent backend and short sound files in a temporary folder. The switch is stored in
// test.dat as one 32-bit number, and a newly constructed MusicManager shows what a next start
// would read. The engine's state is static and outlives a test, so everything is stopped before
// and after each one; the exact counts of playing sounds depend on that. The last test uses the
// shared instance together with real scenes.
class MusicManagerTest : public StateSceneTest {
protected:
    void SetUp() override {
        StateSceneTest::SetUp();
        AudioEngine::setBackend(AudioEngine::Backend::SILENT);
        AudioEngine::stopAll();
        // The names end in .mp3, but the content is a WAV of one second, a length the test of the
        // paused background relies on.
        for (const char* name : {"music/welcom_bg.mp3", "music/battle_bg_1.mp3", "music/find.mp3"})
            dir.writeSound(name);
    }
    void TearDown() override {
        AudioEngine::stopAll();
        StateSceneTest::TearDown();
    }
};

TEST_F(MusicManagerTest, SoundIsOnAtFirstStartAndTheSwitchFileAppearsOnlyWhenUsed) {
    MusicManager music;
    EXPECT_TRUE(music.getIsPlay());
    EXPECT_EQ(music.getBgAudioId(), -1);
    EXPECT_FALSE(dir.exists("test.dat"));

    music.setIsPlay(false);
    EXPECT_EQ(dir.readBytes("test.dat"), SaveDir::le({0}));
    // A new object has to read the file, so this checks the stored switch and not the value in
    // memory.
    EXPECT_FALSE(MusicManager().getIsPlay());

    music.setIsPlay(true);
    EXPECT_EQ(dir.readBytes("test.dat"), SaveDir::le({1}));
    EXPECT_TRUE(MusicManager().getIsPlay());
}

TEST_F(MusicManagerTest, AShortSwitchFileKeepsSoundOn) {
    // The bytes are laid over a starting value of 1, so an empty file leaves sound on, whereas an
    // empty props.dat gives counts of 0.
    dir.writeBytes("test.dat", {});
    EXPECT_TRUE(MusicManager().getIsPlay());
    dir.writeBytes("test.dat", {0x00, 0x00});  // clears only the low bytes of 1
    EXPECT_FALSE(MusicManager().getIsPlay());
}

TEST_F(MusicManagerTest, TheBackgroundTrackLoopsAndReplacesTheLastOne) {
    MusicManager music;
    music.playBackGround("music/welcom_bg.mp3");
    const int first = music.getBgAudioId();
    ASSERT_GE(first, 0);
    EXPECT_TRUE(AudioEngine::isLoop(first));
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(first), 0.7f);

    music.playBackGround("music/battle_bg_1.mp3");
    EXPECT_NE(music.getBgAudioId(), first);
    // The engine reports ERROR for an id it no longer plays, so this is how a stopped track shows.
    EXPECT_EQ(AudioEngine::getState(first), AudioEngine::AudioState::ERROR);  // stopped
    EXPECT_EQ(AudioEngine::getFile(music.getBgAudioId()), "music/battle_bg_1.mp3");
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 1);
}

TEST_F(MusicManagerTest, SwitchingOffCutsEffectsAndSilencesLaterRequests) {
    MusicManager music;
    music.playBackGround("music/welcom_bg.mp3");
    music.playEffect("music/find.mp3");
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 2);

    music.setIsPlay(false);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    EXPECT_EQ(music.getBgAudioId(), -1);
    // Requests made while the switch is off are dropped for all three ways of playing, so the
    // count stays 0.
    music.playBackGround("music/welcom_bg.mp3");
    music.playEffect("music/find.mp3");
    music.playEffectPausBg("music/find.mp3");
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
}

TEST_F(MusicManagerTest, AnEffectThatPausesTheBackgroundResumesItWhenItEnds) {
    MusicManager music;
    music.playBackGround("music/welcom_bg.mp3");
    const int bg = music.getBgAudioId();
    music.playEffectPausBg("music/find.mp3");
    EXPECT_EQ(AudioEngine::getState(bg), AudioEngine::AudioState::PAUSED);
    // 40 steps of 1/32 s make 1.25 s, enough for the effect to end and the background to resume.
    for (int frame = 0; frame < 40; ++frame) AudioEngine::update(1.0f / 32);  // past the 1 s effect
    EXPECT_EQ(AudioEngine::getState(bg), AudioEngine::AudioState::PLAYING);
}

TEST_F(MusicManagerTest, BattleScenesDrawOneOfTheFourBattleTracksAndOthersTakeTheMenuTrack) {
    // The fixed seed makes the 600 draws below repeatable. Comparing whole sets demands that each
    // of the four tracks turns up and that no other does.
    srand48(7);
    std::set<std::string> battle;
    for (int i = 0; i < 200; ++i) {
        for (int scene : {3, 4, 5}) battle.insert(MusicManager::trackForScene(scene));
    }
    EXPECT_EQ(battle, (std::set<std::string>{"music/battle_bg_1.mp3", "music/battle_bg_2.mp3", "music/battle_bg_3.mp3",
                                             "music/battle_bg_4.mp3"}));
    for (int scene : {-1, 1, 2, 6}) EXPECT_STREQ(MusicManager::trackForScene(scene), "music/welcom_bg.mp3");
}

TEST_F(MusicManagerTest, WithSoundOffABattlePlaysNothingAndSwitchingOnThereStartsABattleTrack) {
    // The battle track is drawn at random, so all four files must exist; the fixture wrote just
    // the first.
    for (const char* name : {"music/battle_bg_2.mp3", "music/battle_bg_3.mp3", "music/battle_bg_4.mp3",
                             "music/button.mp3", "music/open_master.mp3"}) {
        dir.writeSound(name);
    }
    MusicManager* music = MusicManager::getInstance();  // the one the screens use
    // The shared instance outlives this test, so its switch is put back at the end.
    const bool wasOn = music->getIsPlay();
    for (SceneId id : {SCENE_BATTLE, SCENE_CHALLEGE, SCENE_TWO_PLAYER}) {
        // Sound goes off before the scene changes, so the scene's own start is what must stay
        // silent.
        music->setIsPlay(false);
        MainControl::getInstance()->changeScene(id);
        qbtest::stepFrames(2);
        EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0) << id;
        music->setIsPlay(true);
        // Searching backwards from position 0 can match only at the start, so this accepts any of
        // the four battle tracks.
        EXPECT_EQ(AudioEngine::getFile(music->getBgAudioId()).rfind("music/battle_bg_", 0), 0u) << id;
    }
    MainControl::getInstance()->changeScene(SCENE_WELCOM);
    qbtest::stepFrames(1);
    // Switching off and on makes the manager choose again for the scene now showing, which gives
    // the menu track.
    music->setIsPlay(false);
    music->setIsPlay(true);
    EXPECT_EQ(AudioEngine::getFile(music->getBgAudioId()), "music/welcom_bg.mp3");
    EXPECT_EQ(dir.readBytes("test.dat"), SaveDir::le({1}));
    music->setIsPlay(wasOn);
}

}  // namespace
