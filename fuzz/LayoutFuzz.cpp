// SPDX-License-Identifier: MIT
#include <string>

#include "FuzzEnv.h"
#include "FuzzTargets.h"
#include "engine/base/Ref.h"
#include "engine/core/FileUtils.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/LayoutFile.h"
#include "engine/nodes/TextureCache.h"

namespace fuzz {

namespace {

using eng::ActionTimeline;
using eng::layout::LayoutDesc;

// Numbers are compared exactly, without a tolerance, so the writer has to print them precisely
// enough to read back as the same value.
bool sameKeys(const ActionTimeline::Key& a, const ActionTimeline::Key& b) {
    return a.frame == b.frame && a.x == b.x && a.y == b.y && a.value == b.value && a.image == b.image &&
           a.isFrameName == b.isFrameName;
}

// Order counts: track i is compared with track i. Each size is compared before its elements, which
// keeps the indexing into b within range.
bool sameTracks(const std::vector<ActionTimeline::Track>& a, const std::vector<ActionTimeline::Track>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].nodeName != b[i].nodeName || a[i].property != b[i].property) return false;
        if (a[i].keys.size() != b[i].keys.size()) return false;
        for (size_t k = 0; k < a[i].keys.size(); ++k)
            if (!sameKeys(a[i].keys[k], b[i].keys[k])) return false;
    }
    return true;
}

// What was read is written so that reading it again gives the same layout.
void checkRoundTrip(const LayoutDesc& read) {
    const std::string written = eng::layout::writeLayout(read);
    LayoutDesc again;
    std::string error;
    check(eng::layout::parseLayout(written, again, error), "a written layout does not read back: " + error);
    check(again.version == read.version && again.fps == read.fps && again.hasTimeline == read.hasTimeline &&
              again.duration == read.duration,
          "the layout's header changes in a write and read");
    check(again.root == read.root, "the node tree changes in a write and read");
    check(sameTracks(again.tracks, read.tracks), "the timeline changes in a write and read");
}

// Builds the tree as the dialogs do, plays its timeline for a few frames, looping, and draws
// what it came to.
void buildAndPlay(const std::string& file) {
    eng::Node* node = eng::CSLoader::createNode(file);
    if (!node) return;
    if (ActionTimeline* timeline = eng::CSLoader::createTimeline(file)) {
        timeline->startWithTarget(node);
        timeline->gotoFrameAndPlay(0, true);
        for (int frame = 0; frame < 4; ++frame) timeline->step(1.0f / 32);
        const int current = timeline->getCurrentFrame();
        check(current >= 0 && current <= timeline->getDuration(), "the timeline plays outside its frames");
    }
    drawOneFrame(node);
    eng::AutoreleasePool::getInstance()->clear();
    // Pictures named by one input must not pile up over millions of inputs.
    eng::TextureCache::getInstance()->removeUnusedTextures();
}

}  // namespace

void layout(const uint8_t* data, size_t size) {
    if (namesSpecialFile(data, size)) return;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    LayoutDesc read;
    std::string error;
    if (!eng::layout::parseLayout(xml, read, error)) return;
    checkRoundTrip(read);

    // The loader gets the input's own bytes, not the text that the round trip wrote.
    const std::string file = scratchDir() + "layout.csb";
    writeFile(file, data, size);
    // The packaged pictures resolve, so sprites and buttons load real textures.
    eng::FileUtils::getInstance()->setDefaultResourceRootPath(sourceDir());
    eng::FileUtils::getInstance()->setSearchPaths({"res"});
    buildAndPlay(file);
}

}  // namespace fuzz
