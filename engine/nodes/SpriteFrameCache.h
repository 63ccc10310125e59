// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/SpriteFrame.h"

namespace eng {

// Frames by name, from sprite-sheet property lists (docs/formats.md).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    // Returns false (with a log line) for a missing or malformed sheet or texture.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist);  // texture named by the plist
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    std::vector<std::string> frameNamesOfFile(const std::string& plist) const;  // as loaded from it
    void removeSpriteFrames();
    size_t size() const { return m_frames.size(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> m_frames;
    std::map<std::string, std::vector<std::string>> m_framesOfSheet;
};

}  // namespace eng
