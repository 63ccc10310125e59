// SPDX-License-Identifier: MIT
// A node that plays an editor-made timeline: "res/animation/<name>/<name>.csb", its tree
// and its key frames, from frame 0, once or looping.
#pragma once

#include <functional>
#include <string>

#include "engine/layout/CSLoader.h"
#include "engine/nodes/Node.h"

class AnimalNode : public eng::Node {
public:
    using EndCallback = std::function<void(AnimalNode*)>;

    // Null when the file has no tree or no timeline.
    static AnimalNode* create(const std::string& name, bool loop, const EndCallback& callback = nullptr,
                              bool removeAtEnd = false);
    virtual bool init(const std::string& name, bool loop);
    // At each end of the timeline: the callback first, then the removal when asked for.
    void lastFrameBack();

    static std::string fileFor(const std::string& name);
    eng::ActionTimeline* getTimeline() const { return m_timeline; }

protected:
    AnimalNode(const EndCallback& callback, bool removeAtEnd) : m_callback(callback), m_removeAtEnd(removeAtEnd) {}
    using eng::Node::init;

    EndCallback m_callback;
    bool m_removeAtEnd;
    eng::ActionTimeline* m_timeline = nullptr;  // observed; run by the loaded tree
};
