// SPDX-License-Identifier: MIT
#include "engine/layout/LayoutFile.h"

#include <tinyxml.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/base/XmlParse.h"

namespace eng::layout {

// [SECTION] attribute reading
// [SECTION] node and timeline parsing
// [SECTION] writing

namespace {

// ---------------------------------------------------------------- [SECTION] attribute reading

// How many bytes follow a lead byte and the range of the first of them; none for a byte
// that cannot start a character.
struct Utf8Lead {
    int more;
    unsigned char low, high;
};

// The special leads narrow the second byte's range. 0xED must be tested before the general
// 0xE1..0xEF line, which would accept it with the full range. Continuation bytes, 0xC0, 0xC1 and
// everything above 0xF4 fall through to the last line.
Utf8Lead utf8Lead(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return {1, 0x80, 0xBF};
    if (c == 0xE0) return {2, 0xA0, 0xBF};  // no overlong forms
    if (c == 0xED) return {2, 0x80, 0x9F};  // no surrogates
    if (c >= 0xE1 && c <= 0xEF) return {2, 0x80, 0xBF};
    if (c == 0xF0) return {3, 0x90, 0xBF};
    if (c == 0xF4) return {3, 0x80, 0x8F};  // nothing past U+10FFFF
    if (c >= 0xF1 && c <= 0xF3) return {3, 0x80, 0xBF};
    return {0, 0, 0};
}

// Walks a zero-terminated string one character at a time. The terminator lies below every allowed
// continuation range, so a sequence cut off at the end fails without reading past it: E2 82
// followed by the terminator passes the first continuation check and is refused at the second.
bool isUtf8(const char* text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char c = *p++;
        if (c < 0x80) continue;
        const Utf8Lead lead = utf8Lead(c);
        // The byte after the lead is held to that lead's own bounds here; the loop then applies
        // the general 0x80..0xBF range to all continuation bytes.
        if (lead.more == 0 || *p < lead.low || *p > lead.high) return false;
        for (int i = 0; i < lead.more; ++i, ++p) {
            if (*p < 0x80 || *p > 0xBF) return false;
        }
    }
    return true;
}

// Reads typed attributes of one element. An absent attribute leaves the output at the value it
// came with, which is how defaults survive. The first bad value records the error and turns the
// later reads into no-ops, so a caller can read a whole row of attributes and test ok() once at
// the end. The element and the error string are held by reference and must outlive the object.
class Attributes {
public:
    Attributes(const TiXmlElement* e, std::string& error) : m_e(e), m_error(error) {}
    bool ok() const { return m_ok; }

    void number(const char* name, float& out) {
        const char* v = m_e->Attribute(name);
        if (!v || !m_ok) return;
        char* end = nullptr;
        errno = 0;
        double d = std::strtod(v, &end);
        // Checked as the float it becomes: 1e300 is a finite double but an infinite float.
        if (end == v || *end != '\0' || errno == ERANGE || !std::isfinite(float(d))) return fail(name, v);
        out = float(d);
    }
    // The optional is filled only when the attribute is present, which keeps "not given" apart
    // from an explicit 0. After a bad value it may hold 0, so ok() has to be tested before the
    // result is used.
    void number(const char* name, std::optional<float>& out) {
        if (!m_e->Attribute(name)) return;
        float f = 0;
        number(name, f);
        out = f;
    }
    void integer(const char* name, int& out) {
        const char* v = m_e->Attribute(name);
        if (!v || !m_ok) return;
        char* end = nullptr;
        errno = 0;
        long l = std::strtol(v, &end, 10);
        // The whole text must be a number, so "12px" is refused. The explicit bounds are needed
        // where long is wider than int; they also exclude -2147483648.
        if (end == v || *end != '\0' || errno == ERANGE || l < -2147483647L || l > 2147483647L) return fail(name, v);
        out = int(l);
    }
    void flag(const char* name, bool& out) {
        // Seeded from the current value so that an absent attribute keeps the default. Any nonzero
        // integer counts as true.
        int i = out ? 1 : 0;
        integer(name, i);
        out = i != 0;
    }
    // Only well-formed UTF-8: the parser copies a cut sequence together with the bytes
    // after it, which the writer could not give back as they were.
    void text(const char* name, std::string& out) {
        const char* v = m_e->Attribute(name);
        if (!v || !m_ok) return;
        if (!isUtf8(v)) return fail(name, v);
        out = v;
    }
    void color(const char* name, Color3B& out) {
        const char* v = m_e->Attribute(name);
        // parseColor leaves its output untouched when it fails, so a bad colour does not replace
        // the default.
        if (v && m_ok && !parseColor(v, out)) fail(name, v);
    }

private:
    void fail(const char* name, const char* value) {
        m_ok = false;
        m_error = std::string("bad ") + name + "=\"" + value + "\" on line " + std::to_string(m_e->Row());
    }
    const TiXmlElement* m_e;
    std::string& m_error;
    bool m_ok = true;
};

// ---------------------------------------------------------------- [SECTION] node and timeline parsing

bool parseNode(const TiXmlElement* e, NodeDesc& out, std::string& error, int depth) {
    // The root is depth 0, so 65 levels are accepted. The limit bounds this recursion and also
    // that of later walks over the parsed tree, such as building or writing it.
    if (depth > 64) {
        error = "nodes nested too deeply";
        return false;
    }
    Attributes a(e, error);
    a.text("kind", out.kind);
    if (!isKnownKind(out.kind)) {
        error = "unknown node kind \"" + out.kind + "\" on line " + std::to_string(e->Row());
        return false;
    }
    a.text("name", out.name);
    a.integer("tag", out.tag);
    a.number("x", out.x);
    a.number("y", out.y);
    a.number("anchorX", out.anchorX);
    a.number("anchorY", out.anchorY);
    a.number("width", out.width);
    a.number("height", out.height);
    a.number("scaleX", out.scaleX);
    a.number("scaleY", out.scaleY);
    a.number("rotation", out.rotation);
    a.flag("visible", out.visible);
    a.integer("opacity", out.opacity);
    a.flag("flipX", out.flipX);
    a.flag("flipY", out.flipY);
    a.text("image", out.image);
    a.text("frame", out.frame);
    a.text("pressed", out.pressed);
    a.text("disabled", out.disabled);
    a.text("text", out.text);
    a.number("fontSize", out.fontSize);
    a.color("color", out.color);
    a.integer("z", out.z);
    // One test covers all the reads above, since a failure in any of them sticks.
    if (!a.ok()) return false;
    // The field is an int and could hold any number, while the node's opacity is a single byte;
    // refusing the value here keeps it from wrapping later.
    if (out.opacity < 0 || out.opacity > 255) {
        error = "opacity out of 0..255 on line " + std::to_string(e->Row());
        return false;
    }
    for (const TiXmlElement* c = e->FirstChildElement("node"); c; c = c->NextSiblingElement("node")) {
        // The child is parsed in place at the end of the vector. The reference stays valid during
        // the call because the recursion adds only to the child's own list.
        out.children.emplace_back();
        // A failure leaves the description partly filled, so callers must not use it after a false
        // result.
        if (!parseNode(c, out.children.back(), error, depth + 1)) return false;
    }
    return true;
}

// The names match those applyKey acts on; a property added to one has to be added to the other.
// The set is built on first use and then shared.
const std::set<std::string>& knownProperties() {
    static const std::set<std::string> p = {"position", "scale", "rotation", "opacity", "visible", "frame"};
    return p;
}

// A key keeps only the attributes its property plays (and the writer writes), so a stray
// "value" on a scale key does not make a layout read back differently from how it was read.
void keepWhatThePropertyPlays(const std::string& property, ActionTimeline::Key& key) {
    // For a rotation key only value survives: x and y become 0 and the image is cleared. A
    // position key keeps x and y, and a frame key keeps the image with its sheet flag.
    const bool usesXY = property == "position" || property == "scale";
    const bool usesImage = property == "frame";
    if (!usesXY) key.x = key.y = 0;
    if (usesXY || usesImage) key.value = 0;
    if (!usesImage) {
        key.image.clear();
        key.isFrameName = false;
    }
}

// Reads one track and requires strictly rising key frames within the duration. Playback depends on
// that order, as it searches for the last key at or before a frame.
bool parseTrack(const TiXmlElement* t, int duration, ActionTimeline::Track& out, std::string& error) {
    Attributes a(t, error);
    a.text("node", out.nodeName);
    a.text("property", out.property);
    if (!a.ok()) return false;
    if (!knownProperties().count(out.property)) {
        error = "unknown track property \"" + out.property + "\" on line " + std::to_string(t->Row());
        return false;
    }
    // Starting at -1 lets the first key sit on frame 0.
    int last = -1;
    for (const TiXmlElement* k = t->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        ActionTimeline::Key key{0, 0, 0, 0, "", false};
        Attributes ka(k, error);
        ka.integer("frame", key.frame);
        ka.number("x", key.x);
        ka.number("y", key.y);
        ka.number("value", key.value);
        ka.text("image", key.image);
        // A key's "frame" attribute is its frame number, so a sheet frame is named by "sheetFrame".
        if (k->Attribute("sheetFrame")) {
            // Read after "image", so when a key has both the sheet frame is the one kept.
            ka.text("sheetFrame", key.image);
            key.isFrameName = true;
        }
        if (!ka.ok()) return false;
        // Runs only after the attributes were found valid, so a malformed number is an error even
        // on a property that would drop it.
        keepWhatThePropertyPlays(out.property, key);
        // The last test also refuses duplicates: keys at 0, 20 and 20 fail on the third.
        if (key.frame < 0 || key.frame > duration || key.frame <= last) {
            error = "key frame " + std::to_string(key.frame) + " out of order or outside the timeline on line " +
                    std::to_string(k->Row());
            return false;
        }
        last = key.frame;
        out.keys.push_back(key);
    }
    return true;
}

bool parseTimeline(const TiXmlElement* t, LayoutDesc& out, std::string& error) {
    Attributes a(t, error);
    // The duration is read before the tracks because every key is checked against it.
    a.integer("duration", out.duration);
    if (!a.ok()) return false;
    if (out.duration < 0) {
        error = "negative timeline duration";
        return false;
    }
    // Set even when no track follows, so an empty timeline is still told apart from none and is
    // written back.
    out.hasTimeline = true;
    for (const TiXmlElement* tr = t->FirstChildElement("track"); tr; tr = tr->NextSiblingElement("track")) {
        out.tracks.emplace_back();
        if (!parseTrack(tr, out.duration, out.tracks.back(), error)) return false;
    }
    return true;
}

// ---------------------------------------------------------------- [SECTION] writing

std::string num(float f) {
    char buf[32];
    // Nine significant digits are enough to read back the same float: 0.1f is written as
    // 0.100000001. The longest result fits the buffer easily.
    std::snprintf(buf, sizeof buf, "%.9g", double(f));
    return buf;
}

// Writes only what differs from the defaults, counting on parseNode to restore the rest. Tests
// against plain constants, such as opacity 255 or scale 1, must agree with the defaults in
// NodeDesc; if one of those changed, a value equal to the old default would be lost on writing.
void writeNode(const NodeDesc& n, TiXmlElement& e) {
    const NodeDesc d;
    if (n.kind != d.kind) e.SetAttribute("kind", n.kind);
    if (!n.name.empty()) e.SetAttribute("name", n.name);
    if (n.tag != d.tag) e.SetAttribute("tag", n.tag);
    if (n.x != 0) e.SetAttribute("x", num(n.x));
    if (n.y != 0) e.SetAttribute("y", num(n.y));
    // Optional values are written whenever they are set, even at 0, because leaving one out means
    // something else: the kind's default anchor or the natural size.
    if (n.anchorX) e.SetAttribute("anchorX", num(*n.anchorX));
    if (n.anchorY) e.SetAttribute("anchorY", num(*n.anchorY));
    if (n.width) e.SetAttribute("width", num(*n.width));
    if (n.height) e.SetAttribute("height", num(*n.height));
    if (n.scaleX != 1) e.SetAttribute("scaleX", num(n.scaleX));
    if (n.scaleY != 1) e.SetAttribute("scaleY", num(n.scaleY));
    if (n.rotation != 0) e.SetAttribute("rotation", num(n.rotation));
    if (!n.visible) e.SetAttribute("visible", 0);
    if (n.opacity != 255) e.SetAttribute("opacity", n.opacity);
    if (n.flipX) e.SetAttribute("flipX", 1);
    if (n.flipY) e.SetAttribute("flipY", 1);
    if (!n.image.empty()) e.SetAttribute("image", n.image);
    if (!n.frame.empty()) e.SetAttribute("frame", n.frame);
    if (!n.pressed.empty()) e.SetAttribute("pressed", n.pressed);
    if (!n.disabled.empty()) e.SetAttribute("disabled", n.disabled);
    if (!n.text.empty()) e.SetAttribute("text", n.text);
    if (n.fontSize != d.fontSize) e.SetAttribute("fontSize", num(n.fontSize));
    if (n.color != d.color) e.SetAttribute("color", formatColor(n.color));
    if (n.z != 0) e.SetAttribute("z", n.z);
    for (const NodeDesc& c : n.children) {
        TiXmlElement child("node");
        writeNode(c, child);
        // InsertEndChild stores a copy, so the child has to be complete, its own children
        // included, before this call.
        e.InsertEndChild(child);
    }
}

// Writes the same attributes that keepWhatThePropertyPlays retains; the two must change together
// for a layout to survive writing and reading.
void writeKey(const std::string& property, const ActionTimeline::Key& k, TiXmlElement& e) {
    e.SetAttribute("frame", k.frame);
    if (property == "position" || property == "scale") {
        e.SetAttribute("x", num(k.x));
        e.SetAttribute("y", num(k.y));
    } else if (property == "frame") {
        // The attribute name carries isFrameName, which parseTrack sets again when it sees
        // "sheetFrame".
        e.SetAttribute(k.isFrameName ? "sheetFrame" : "image", k.image);
    } else {
        e.SetAttribute("value", num(k.value));
    }
}

}  // namespace

// Compares every field and then the children in order, recursively. Floats are compared exactly,
// and an unset optional differs from one set to the default value. A field added to NodeDesc has
// to be added here too, or differences in it go unnoticed.
bool NodeDesc::operator==(const NodeDesc& o) const {
    return kind == o.kind && name == o.name && tag == o.tag && x == o.x && y == o.y && anchorX == o.anchorX &&
           anchorY == o.anchorY && width == o.width && height == o.height && scaleX == o.scaleX && scaleY == o.scaleY &&
           rotation == o.rotation && visible == o.visible && opacity == o.opacity && flipX == o.flipX &&
           flipY == o.flipY && image == o.image && frame == o.frame && pressed == o.pressed && disabled == o.disabled &&
           text == o.text && fontSize == o.fontSize && color == o.color && z == o.z && children == o.children;
}

// The kinds listed here are the ones the loader can build. One added only here would pass the
// parser and come out as a plain node.
bool isKnownKind(const std::string& kind) {
    return kind == "node" || kind == "sprite" || kind == "image" || kind == "button" || kind == "text" ||
           kind == "layout";
}

// Plain nodes and layouts are anchored at their corner, the other kinds at their centre. The value
// applies to each axis for which the file gives no anchor.
float defaultAnchor(const std::string& kind) { return (kind == "node" || kind == "layout") ? 0.0f : 0.5f; }

// Accepts exactly '#' and six hex digits of either case. "#ff8000" splits into "ff", "80" and "00"
// and gives 255, 128 and 0. The output is written only after all three parts have passed.
bool parseColor(const std::string& text, Color3B& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned v[3];
    for (int i = 0; i < 3; ++i) {
        std::string part = text.substr(size_t(1 + 2 * i), 2);
        char* end = nullptr;
        unsigned long c = std::strtoul(part.c_str(), &end, 16);
        // strtoul alone would take a leading sign or space, as in "+f", so the first character
        // must itself be a hex digit. The end test covers the second one.
        if (*end != '\0' || !std::isxdigit(static_cast<unsigned char>(part[0]))) return false;
        v[i] = unsigned(c);
    }
    out = Color3B(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]));
    return true;
}

std::string formatColor(const Color3B& c) {
    // Holds '#', six digits and the terminator, which is exactly eight bytes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// Parses a whole layout, stopping at the first problem with a message in error. The header comes
// first, then the node tree, then the optional timeline. On false the output may be partly filled
// and must not be used.
bool parseLayout(const std::string& xml, LayoutDesc& out, std::string& error) {
    // Reset first, so nothing from an earlier use of the object shows through where the file
    // leaves an attribute out.
    out = LayoutDesc();
    if (xml.empty()) {
        error = "empty file";
        return false;
    }
    TiXmlDocument doc;
    if (!parseXml(doc, xml, TIXML_ENCODING_UTF8, error)) return false;
    const TiXmlElement* root = doc.RootElement();
    if (!root || std::string(root->Value()) != "layout") {
        error = "the root element is not <layout>";
        return false;
    }
    Attributes a(root, error);
    a.integer("version", out.version);
    a.number("fps", out.fps);
    if (!a.ok()) return false;
    // Zero is refused along with negative rates, because playback divides by it.
    if (!(out.fps > 0)) {
        error = "fps must be positive";
        return false;
    }
    const TiXmlElement* node = root->FirstChildElement("node");
    // A second root node is an error instead of being ignored, so no content is dropped in
    // silence.
    if (!node || node->NextSiblingElement("node")) {
        error = "a layout holds exactly one root <node>";
        return false;
    }
    if (!parseNode(node, out.root, error, 0)) return false;
    const TiXmlElement* timeline = root->FirstChildElement("timeline");
    if (timeline && timeline->NextSiblingElement("timeline")) {
        error = "a layout holds at most one <timeline>";
        return false;
    }
    // A missing timeline is a success; hasTimeline then stays as the reset left it.
    return !timeline || parseTimeline(timeline, out, error);
}

// The counterpart of parseLayout: builds the document in memory and prints it. Elements are filled
// from the inside out, because each insertion copies what it is given and later changes to the
// local element would not reach the document.
std::string writeLayout(const LayoutDesc& layout) {
    TiXmlDocument doc;
    doc.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement root("layout");
    root.SetAttribute("version", layout.version);
    root.SetAttribute("fps", num(layout.fps));
    TiXmlElement node("node");
    writeNode(layout.root, node);
    root.InsertEndChild(node);
    // Decided by the flag rather than by the tracks, so a timeline with a duration but no tracks
    // is kept.
    if (layout.hasTimeline) {
        TiXmlElement timeline("timeline");
        timeline.SetAttribute("duration", layout.duration);
        for (const ActionTimeline::Track& t : layout.tracks) {
            TiXmlElement track("track");
            track.SetAttribute("node", t.nodeName);
            track.SetAttribute("property", t.property);
            for (const ActionTimeline::Key& k : t.keys) {
                TiXmlElement key("key");
                writeKey(t.property, k, key);
                track.InsertEndChild(key);
            }
            timeline.InsertEndChild(track);
        }
        root.InsertEndChild(timeline);
    }
    doc.InsertEndChild(root);
    TiXmlPrinter printer;
    printer.SetIndent("  ");
    doc.Accept(&printer);
    // The text belongs to the printer, which goes away on return; the std::string result takes its
    // own copy first.
    return printer.CStr();
}

}  // namespace eng::layout
