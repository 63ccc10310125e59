// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace eng {

class ActionTimeline;

// Loads the layout files (.csb) of docs/formats.md.
class CSLoader {
public:
    // Null (with a log line) for a missing or malformed file.
    static Node* createNode(const std::string& file);
    // The file's timeline, or null when it has none.
    static ActionTimeline* createTimeline(const std::string& file);
};

// Plays a layout's key frames on the tree it was loaded with (run it on the tree's root
// with runAction). One frame per 1/fps s.
class ActionTimeline : public Action {
public:
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { m_playing = false; }
    void resume() { m_playing = true; }
    bool isPlaying() const { return m_playing; }
    int getCurrentFrame() const { return m_currentFrame; }
    int getDuration() const { return m_duration; }
    bool isLooping() const { return m_loop; }
    // Called each time the timeline reaches its last frame.
    void setLastFrameCallFunc(const std::function<void()>& fn) { m_lastFrame = fn; }
    void clearLastFrameCallFunc() { m_lastFrame = nullptr; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    struct Key {
        int frame;
        float x, y, value;
        std::string image;  // picture swaps
        bool isFrameName;
    };
    struct Track {
        std::string nodeName;
        std::string property;
        std::vector<Key> keys;
    };
    static ActionTimeline* create(int duration, float fps, std::vector<Track> tracks);

protected:
    ActionTimeline() = default;
    void apply(int frame);
    std::vector<Track> m_tracks;
    int m_duration = 0, m_currentFrame = 0;
    float m_fps = 60, m_time = 0;
    bool m_playing = false, m_loop = false;
    std::function<void()> m_lastFrame;
};

}  // namespace eng
