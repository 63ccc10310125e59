// SPDX-License-Identifier: MIT
#include "LayoutFile.h"

#include <cstdio>

namespace art {

namespace {

// Works through the input once, so the ampersands it writes are not escaped again. Apostrophes
// pass unchanged, which is fine because the values are put in double quotes.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Each attribute brings its own leading space, so the caller can append them right after a tag
// name. Only values are escaped; keys must already be valid attribute names.
void writeAttrs(std::string& out, const std::vector<std::pair<std::string, std::string>>& attrs) {
    for (const auto& a : attrs) out += " " + a.first + "=\"" + escape(a.second) + "\"";
}

}  // namespace

std::string formatNumber(double v) {
    char buf[32];
    // Six significant digits without trailing zeros: 400 gives 400 and 551.97 stays as it is, but
    // 1234567 becomes 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

LayoutNode::LayoutNode(const std::string& kind, const std::string& name, double x, double y) {
    set("kind", kind);
    // An unnamed node gets no name attribute at all.
    if (!name.empty()) set("name", name);
    set("x", x);
    set("y", y);
}

// Replaces the value of an existing key where it stands and otherwise appends, so a key occurs
// once and attributes are written in the order they were first set.
LayoutNode& LayoutNode::set(const std::string& key, const std::string& value) {
    for (auto& a : m_attrs) {
        if (a.first == key) {
            a.second = value;
            return *this;
        }
    }
    m_attrs.emplace_back(key, value);
    return *this;
}

// Integers arrive here too, as in setting opacity to 0, because converting to double ranks above
// building a string.
LayoutNode& LayoutNode::set(const std::string& key, double value) { return set(key, formatNumber(value)); }

LayoutNode& LayoutNode::add(LayoutNode child) {
    m_children.push_back(std::move(child));
    // The reference points into the vector, and a later add on the same parent may move its
    // elements. Finish with a child before adding its sibling.
    return m_children.back();
}

// Indents by two spaces per level and recurses one level deeper for the children; a node without
// children closes itself.
void LayoutNode::write(std::string& out, int depth) const {
    const std::string indent(2 * depth, ' ');
    out += indent + "<node";
    writeAttrs(out, m_attrs);
    if (m_children.empty()) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    for (const LayoutNode& c : m_children) c.write(out, depth + 1);
    out += indent + "</node>\n";
}

LayoutNode layoutRoot(double width, double height) {
    LayoutNode n("node", "root", 0, 0);
    n.set("width", width).set("height", height);
    return n;
}

LayoutNode sprite(const std::string& name, double x, double y, const std::string& image) {
    LayoutNode n("sprite", name, x, y);
    n.set("image", image);
    return n;
}

LayoutNode text(const std::string& name, double x, double y, const std::string& value, int fontSize,
                const std::string& color) {
    LayoutNode n("text", name, x, y);
    n.set("text", value).set("fontSize", fontSize).set("color", color);
    return n;
}

LayoutNode button(const std::string& name, double x, double y, const std::string& image) {
    LayoutNode n("button", name, x, y);
    n.set("image", image).set("pressed", "").set("disabled", "");
    return n;
}

LayoutNode group(const std::string& name, double x, double y) { return LayoutNode("node", name, x, y); }

// Writes the tree first, then the timeline, which is left out when the pointer is null. A key's
// frame comes before its other attributes, so a scale key of 1.1 by 0.88 at frame 5 gives frame, x
// and y in that order.
std::string layoutXml(const LayoutNode& root, int fps, const LayoutTimeline* timeline) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<layout version=\"1\" fps=\"" + std::to_string(fps) + "\">\n";
    root.write(out, 1);
    if (timeline) {
        out += "  <timeline duration=\"" + std::to_string(timeline->duration) + "\">\n";
        for (const LayoutTrack& t : timeline->tracks) {
            out += "    <track node=\"" + escape(t.node) + "\" property=\"" + t.property + "\">\n";
            for (const LayoutKey& k : t.keys) {
                out += "      <key frame=\"" + std::to_string(k.frame) + "\"";
                writeAttrs(out, k.attrs);
                out += "/>\n";
            }
            out += "    </track>\n";
        }
        out += "  </timeline>\n";
    }
    out += "</layout>\n";
    return out;
}

}  // namespace art
