// SPDX-License-Identifier: MIT
// Builds layout files (.csb, docs/formats.md): a node tree and an optional timeline.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace art {

// Owns its attributes and its whole subtree by value, so copying a node copies everything below
// it. The setters return the node itself for chaining, while add returns the new child.
class LayoutNode {
public:
    LayoutNode(const std::string& kind, const std::string& name, double x, double y);
    LayoutNode& set(const std::string& key, const std::string& value);
    LayoutNode& set(const std::string& key, double value);
    // Adds a child and returns it, so nested trees read top-down.
    LayoutNode& add(LayoutNode child);
    void write(std::string& out, int depth) const;

private:
    // A list rather than a map, which keeps the order for the output; set sees to it that keys
    // stay unique.
    std::vector<std::pair<std::string, std::string>> m_attrs;
    std::vector<LayoutNode> m_children;
};

LayoutNode layoutRoot(double width, double height);
LayoutNode sprite(const std::string& name, double x, double y, const std::string& image);
LayoutNode text(const std::string& name, double x, double y, const std::string& value, int fontSize,
                const std::string& color);
LayoutNode button(const std::string& name, double x, double y, const std::string& image);
LayoutNode group(const std::string& name, double x, double y);

// The attributes depend on the property: x and y for a position or scale, a single value for a
// rotation or opacity.
struct LayoutKey {
    int frame;
    std::vector<std::pair<std::string, std::string>> attrs;
};

// Drives one property of one node, which it refers to by name.
struct LayoutTrack {
    std::string node, property;
    std::vector<LayoutKey> keys;
};

struct LayoutTimeline {
    // Counted in frames, so the length in seconds depends on the fps given to layoutXml.
    int duration = 0;
    std::vector<LayoutTrack> tracks;
};

std::string layoutXml(const LayoutNode& root, int fps, const LayoutTimeline* timeline);
std::string formatNumber(double v);

}  // namespace art
