// SPDX-License-Identifier: MIT
// The layout dialect of docs/formats.md as plain data: parsed from XML, written back to XML,
// and turned into a node tree by CSLoader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/layout/CSLoader.h"

namespace eng::layout {

struct NodeDesc {
    std::string kind = "node";  // node, sprite, image, button, text, layout
    std::string name;
    int tag = -1;
    float x = 0, y = 0;
    std::optional<float> anchorX, anchorY;  // default by kind
    std::optional<float> width, height;     // default: the picture's size
    float scaleX = 1, scaleY = 1, rotation = 0;
    bool visible = true;
    int opacity = 255;
    bool flipX = false, flipY = false;
    std::string image, frame;  // a picture file, or a sheet frame name
    std::string pressed, disabled;
    std::string text;
    float fontSize = 24;
    Color3B color = Color3B::WHITE;
    int z = 0;
    std::vector<NodeDesc> children;

    bool operator==(const NodeDesc& o) const;
    bool operator!=(const NodeDesc& o) const { return !(*this == o); }
};

struct LayoutDesc {
    int version = 1;
    float fps = 60;
    NodeDesc root;
    bool hasTimeline = false;
    int duration = 0;
    std::vector<ActionTimeline::Track> tracks;
};

bool isKnownKind(const std::string& kind);
// The kind's default anchor: 0 for node and layout, 0.5 otherwise.
float defaultAnchor(const std::string& kind);

// False with a reason for malformed XML, a wrong root, a missing or unknown node kind,
// a number that does not parse, or a key frame outside the timeline.
bool parseLayout(const std::string& xml, LayoutDesc& out, std::string& error);
// Only attributes that differ from their defaults are written.
std::string writeLayout(const LayoutDesc& layout);

bool parseColor(const std::string& text, Color3B& out);  // "#rrggbb"
std::string formatColor(const Color3B& c);

}  // namespace eng::layout
