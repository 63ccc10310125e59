// SPDX-License-Identifier: MIT
// SDL_mixer: one channel per sound, and the music stream for one long loop (decoded as it
// plays instead of all at once). The channel-finished hook runs on the audio thread; it only
// queues the id, and update() hands the ids to the main thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace eng::audio {

class MixerAudioBackend : public AudioBackend {
public:
    // Null when no audio device opens.
    static std::unique_ptr<MixerAudioBackend> open();
    ~MixerAudioBackend() override;

    bool play(int id, const std::string& path, const std::vector<uint8_t>& bytes, bool loop, float volume,
              float& duration) override;
    void stop(int id) override;
    void pause(int id) override;
    void resume(int id) override;
    void setVolume(int id, float volume) override;
    std::vector<int> update(float dt) override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* chunkFor(const std::string& path, const std::vector<uint8_t>& bytes);
    bool playMusic(int id, const std::vector<uint8_t>& bytes, float volume, float& duration);
    void stopMusic();
    int freeChannel();
    int channelOf(int id) const;
    static void onChannelFinished(int channel);

    std::map<std::string, Mix_Chunk*> m_chunks;  // owned, decoded once per file
    int m_bytesPerSecond = 0;
    int m_musicId = -1;                 // the sound on the music stream, -1 when none
    _Mix_Music* m_music = nullptr;      // owned
    std::vector<uint8_t> m_musicBytes;  // read by the stream while it plays

    // Shared with the audio thread, under s_mutex.
    static std::mutex s_mutex;
    static MixerAudioBackend* s_active;  // observed; the open back end, null once closed
    std::vector<int> m_owner;            // id playing on each channel, -1 when free
    std::vector<int> m_ended;            // ids that ended since the last update()
};

}  // namespace eng::audio
