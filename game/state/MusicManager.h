// SPDX-License-Identifier: MIT
// The game's sounds: one looping background track and any number of short effects, all
// through the engine's audio engine, under one switch kept in "test.dat" (4 bytes).
// Main thread only.
#pragma once

#include <string>

class MusicManager {
public:
    static MusicManager* getInstance();
    MusicManager();  // reads "test.dat"; tests build their own
    virtual ~MusicManager() = default;

    void playBackGround(const char* path);  // replaces the current background track
    void playEffect(const char* path);
    // Pauses the background track while path plays once.
    void playEffectPausBg(const char* path);
    void finishPlay(int audioId, const std::string& path);

    bool getIsPlay() const { return isPlay != 0; }
    void setIsPlay(bool on);
    // Short effects alone, under the sound switch: the settings panel keeps this choice.
    bool getEffectsOn() const { return effectsOn; }
    void setEffectsOn(bool on) { effectsOn = on; }
    // Switches sound on (the track that fits the running scene) or off (everything stops),
    // and saves the switch.
    void setMusicState(bool on);
    void writeFile();

    int getBgAudioId() const { return bgAudioId; }
    // The screen now shown, told by the scene switch: switching sound on plays its track.
    void followScene(int sceneId) { m_sceneId = sceneId; }
    // The background track for a scene: a random battle track in the battles, else the
    // menu track.
    static const char* trackForScene(int sceneId);

private:
    int bgAudioId = -1;
    int isPlay = 1;
    int m_sceneId = -1;  // no screen yet: the menu track

    static MusicManager* m_instance;
    bool effectsOn = true;  // short effects, under the sound switch
};
