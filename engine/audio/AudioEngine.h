// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace eng {

// Sounds by id. Two back ends: SDL_mixer (one channel per effect, one music stream for long
// loops) and a silent one that plays nothing but keeps ids, durations, loops and finish
// callbacks, advancing with the frame clock. Finish callbacks run on the main thread,
// from the director's frame.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };
    enum class Backend { AUTO, MIXER, SILENT };

    // AUTO picks the mixer when an audio device opens, else silent. Call before any play.
    static void setBackend(Backend backend);
    static Backend getActiveBackend();

    // INVALID_AUDIO_ID for a missing or undecodable file (with a log line).
    static int play2d(const std::string& file, bool loop = false, float volume = 1.0f);
    static void stop(int id);
    static void stopAll();
    static void pause(int id);
    static void pauseAll();
    static void resume(int id);
    static void resumeAll();
    static void setVolume(int id, float volume);
    static float getVolume(int id);
    static bool isLoop(int id);
    static float getDuration(int id);  // seconds; -1 when unknown
    static float getCurrentTime(int id);
    static AudioState getState(int id);  // ERROR for an id that is not playing
    static std::string getFile(int id);  // "" for an unknown id
    static int getPlayingAudioCount();
    static void setFinishCallback(int id, const std::function<void(int, const std::string&)>& callback);
    // Called once per frame by the director.
    static void update(float dt);
    static void end();  // stops everything and closes the device
};

}  // namespace eng
