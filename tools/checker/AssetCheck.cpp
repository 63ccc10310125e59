// SPDX-License-Identifier: MIT
#include "AssetCheck.h"

#include "Picture.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace check {

namespace fs = std::filesystem;

namespace {

// Checks the assets that a manifest names. checkAssets reads the manifest line by line, picks a
// check function by the first word and hands it one Assets object shared by the whole run. Assets
// parses a sheet or layout when it is first asked for and keeps the outcome, failures included, so
// later entries naming the same path reuse it. Problems go to the Report and the next line is
// still checked; an unreadable manifest ends the run. soundReadable stands apart from this state
// and judges the bytes it is given.
struct Sheet {
    // Set at the very end of Assets::sheet, once the texture's size is known. While it is false,
    // error holds the reason, and frames may still hold the names read before the failure.
    bool ok = false;
    std::string error;
    struct Frame {
        // As written in the plist, so w and h are those of the upright picture even when the frame
        // is stored rotated.
        int x = 0, y = 0, w = 0, h = 0;
        bool rotated = false;
    };
    std::map<std::string, Frame> frames;
    std::string texture;  // path under the asset root
    // Measured from the texture file itself, not taken from the plist's metadata.
    int texWidth = 0, texHeight = 0;
};

// The length test comes first because the subtraction would wrap round for an s shorter than tail.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The comparison is case-sensitive: a name ending in ".PNG" is no picture here, and checkFileEntry
// then tests just that it exists.
bool isPictureName(const std::string& p) {
    return endsWith(p, ".png") || endsWith(p, ".jpg") || endsWith(p, ".jpeg") || endsWith(p, ".ccz");
}

// Keeps the slash so that a file name can be appended directly: "res/ui/a.plist" gives "res/ui/",
// and a bare "a.plist" gives an empty string.
std::string parentOf(const std::string& p) {
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? "" : p.substr(0, slash + 1);
}

// The value element that follows <key>name</key> in a plist dict, or null.
const TiXmlElement* dictValue(const TiXmlElement* dict, const char* key) {
    // A plist dict is a flat run of key and value siblings, so the value is the element after the
    // matching key. A null dict gives null, which lets callers pass one lookup's result to the
    // next without testing it.
    for (const TiXmlElement* e = dict ? dict->FirstChildElement("key") : nullptr; e; e = e->NextSiblingElement("key"))
        if (e->GetText() && std::strcmp(e->GetText(), key) == 0) return e->NextSiblingElement();
    return nullptr;
}

// One object serves one manifest run. Caches are keyed by the path exactly as spelled, and the
// Report is held by reference, so it must outlive the object.
class Assets {
public:
    Assets(const std::string& root, Report& report) : m_root(root), m_report(report) {}

    // A folder of that name does not count as existing.
    bool exists(const std::string& p) const { return fs::is_regular_file(m_root + "/" + p); }

    // The engine looks a name up under the asset root, then under res/.
    std::string resolve(const std::string& name) const {
        // The result is a path under the asset root: "battle/a.png" found under res/ comes back as
        // "res/battle/a.png". An empty result means neither place has the file.
        if (exists(name)) return name;
        if (exists("res/" + name)) return "res/" + name;
        return "";
    }

    // The reference stays valid while further sheets are loaded, because a std::map does not move
    // its elements on insertion.
    const Sheet& sheet(const std::string& path);
    // The document belongs to m_layouts and lives as long as this object. Null means failure, with
    // the reason in error.
    const TiXmlDocument* layout(const std::string& path, std::string& error);
    bool anySheetHas(const std::string& frame);
    void checkLayoutReferences(const std::string& path);
    void checkNodeReferences(const std::string& path, const TiXmlElement* node);
    void checkParticle(const std::string& path, const TiXmlElement* dict);

    const std::string m_root;
    Report& m_report;

private:
    // Holds failed sheets too, with ok false and their error.
    std::map<std::string, Sheet> m_sheets;
    std::map<std::string, std::unique_ptr<TiXmlDocument>> m_layouts;
    // Layouts that failed, by path, so that a repeated request gives the same reason without
    // reading the file again.
    std::map<std::string, std::string> m_layoutErrors;
    // Frame names from all the sheets found under res/, without regard to which sheet has them.
    // Filled by the first anySheetHas call.
    std::set<std::string> m_allFrames;
    bool m_scanned = false;
    // Layouts whose pictures and frames were already looked up, so a bad reference is not reported
    // again for each manifest entry on that layout.
    std::set<std::string> m_referencesChecked;
};

// Returns false with error filled when the file cannot be read or parsed; on success error is left
// untouched.
bool parseXmlFile(const std::string& full, TiXmlDocument& doc, std::string& error) {
    std::string bytes;
    if (!readFile(full, bytes)) {
        error = "missing";
        return false;
    }
    doc.Parse(bytes.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    // A document without a root element is refused as well, so callers use RootElement() without a
    // null test.
    if (doc.Error() || !doc.RootElement()) {
        error = std::string("does not parse: ") + doc.ErrorDesc();
        return false;
    }
    return true;
}

// Fills the cache entry step by step and returns it at the first step that fails, with ok still
// false. Nothing is reported here; the caller decides whether a failure matters.
const Sheet& Assets::sheet(const std::string& path) {
    auto found = m_sheets.find(path);
    if (found != m_sheets.end()) return found->second;
    // The entry enters the map before parsing starts, which is what makes a failed sheet
    // remembered. s refers to that entry, so every later assignment lands in the cache.
    Sheet& s = m_sheets[path];
    TiXmlDocument doc;
    if (!parseXmlFile(m_root + "/" + path, doc, s.error)) return s;
    const TiXmlElement* top = doc.RootElement()->FirstChildElement("dict");
    const TiXmlElement* frames = dictValue(top, "frames");
    const TiXmlElement* meta = dictValue(top, "metadata");
    const TiXmlElement* texName = dictValue(meta, "textureFileName");
    if (!frames || !texName || !texName->GetText()) {
        s.error = "is not a sprite sheet (no frames or no textureFileName)";
        return s;
    }
    for (const TiXmlElement* k = frames->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        const TiXmlElement* d = k->NextSiblingElement();
        const TiXmlElement* rect = dictValue(d, "frame");
        const TiXmlElement* rotated = dictValue(d, "rotated");
        Sheet::Frame f;
        // All four numbers must be read: "{{2,4},{30,20}}" gives x 2, y 4, w 30, h 20. One frame
        // without a readable rect fails the whole sheet, though frames read before it stay in the
        // map.
        if (!k->GetText() || !rect || !rect->GetText() ||
            std::sscanf(rect->GetText(), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.w, &f.h) != 4) {
            s.error = std::string("frame ") + (k->GetText() ? k->GetText() : "?") + " has no readable rect";
            return s;
        }
        // A plist boolean is the element's own name, <true/> or <false/>, so Value() is compared
        // and not the text. A missing key counts as not rotated.
        f.rotated = rotated && std::strcmp(rotated->Value(), "true") == 0;
        s.frames[k->GetText()] = f;
    }
    // The folder of the sheet is tried before the engine's lookup: "res/ui/a.plist" naming "a.png"
    // tries "res/ui/a.png", then "a.png", then "res/a.png".
    std::string texture = parentOf(path) + texName->GetText();
    s.texture = exists(texture) ? texture : resolve(texName->GetText());
    std::string error;
    // The empty test must come first, or the asset root folder itself would be handed to
    // pictureSize.
    if (s.texture.empty() || !pictureSize(m_root + "/" + s.texture, s.texWidth, s.texHeight, error)) {
        s.error = std::string("texture ") + texName->GetText() + " " + (s.texture.empty() ? "missing" : error);
        return s;
    }
    s.ok = true;
    return s;
}

// A path that has been asked for ends in exactly one of the two maps: m_layoutErrors after a
// failure, m_layouts after a success.
const TiXmlDocument* Assets::layout(const std::string& path, std::string& error) {
    if (m_layoutErrors.count(path)) {
        error = m_layoutErrors[path];
        return nullptr;
    }
    auto found = m_layouts.find(path);
    if (found != m_layouts.end()) return found->second.get();
    auto doc = std::make_unique<TiXmlDocument>();
    if (!parseXmlFile(m_root + "/" + path, *doc, error)) {
        m_layoutErrors[path] = error;
        return nullptr;
    }
    // Later code takes the root node from an accepted layout and dereferences it without a test,
    // so a layout without one must not get past this point.
    if (std::strcmp(doc->RootElement()->Value(), "layout") != 0 || !doc->RootElement()->FirstChildElement("node")) {
        error = "is not a layout (no <layout> with a root <node>)";
        m_layoutErrors[path] = error;
        return nullptr;
    }
    // Taken before the move below, which leaves doc empty.
    const TiXmlDocument* result = doc.get();
    m_layouts[path] = std::move(doc);
    return result;
}

// The first call loads the plists under res/, which can be slow; later calls are a set lookup.
bool Assets::anySheetHas(const std::string& frame) {
    if (!m_scanned) {
        // Set before the scan, so a tree that yields no frames is not scanned again on the next
        // call.
        m_scanned = true;
        std::error_code ec;
        // The error_code forms make a missing res/ or a failed step end the loop instead of
        // throwing; the names gathered so far are kept.
        for (auto it = fs::recursive_directory_iterator(m_root + "/res", ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            if (it->path().extension() != ".plist") continue;
            std::string rel = fs::relative(it->path(), m_root).generic_string();
            // Particle plists pass through here too. They come back without frames and are not
            // reported, since this is a search and not a check of the sheet.
            const Sheet& s = sheet(rel);
            // ok is not consulted, so a sheet whose texture is missing still contributes its frame
            // names.
            for (const auto& f : s.frames) m_allFrames.insert(f.first);
        }
    }
    return m_allFrames.count(frame) > 0;
}

// Walks the node and everything below it. Nodes without a name add nothing, but their children are
// still visited, and repeated names collapse into one.
void collectNames(const TiXmlElement* node, std::set<std::string>& names) {
    if (const char* n = node->Attribute("name")) names.insert(n);
    for (const TiXmlElement* c = node->FirstChildElement("node"); c; c = c->NextSiblingElement("node"))
        collectNames(c, names);
}

// Recurses through the whole tree, so one call on the root node covers the layout and reports each
// bad reference under the name of its node.
void Assets::checkNodeReferences(const std::string& path, const TiXmlElement* node) {
    std::string who = std::string("node ") + (node->Attribute("name") ? node->Attribute("name") : "(unnamed)");
    for (const char* attr : {"image", "pressed", "disabled"}) {
        const char* v = node->Attribute(attr);
        // An empty attribute is taken as no picture.
        if (v && *v && resolve(v).empty())
            m_report.problem(path, who + " names the picture " + v + ", which does not exist");
    }
    const char* frame = node->Attribute("frame");
    if (frame && *frame && !anySheetHas(frame))
        m_report.problem(path, who + " names the frame " + frame + ", which no sheet under res/ has");
    for (const TiXmlElement* c = node->FirstChildElement("node"); c; c = c->NextSiblingElement("node"))
        checkNodeReferences(path, c);
}

void Assets::checkLayoutReferences(const std::string& path) {
    // insert tells whether the path was new and marks it in the same step.
    if (!m_referencesChecked.insert(path).second) return;
    std::string error;
    const TiXmlDocument* doc = layout(path, error);
    // Silent because the callers ask layout() themselves and report its error.
    if (!doc) return;
    checkNodeReferences(path, doc->RootElement()->FirstChildElement("node"));
    // A key's "frame" attribute is its frame number; a picture swap names its picture in "image".
    const TiXmlElement* timeline = doc->RootElement()->FirstChildElement("timeline");
    for (const TiXmlElement* t = timeline ? timeline->FirstChildElement("track") : nullptr; t;
         t = t->NextSiblingElement("track"))
        for (const TiXmlElement* k = t->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
            const char* v = k->Attribute("image");
            if (v && *v && resolve(v).empty())
                m_report.problem(path,
                                 std::string("timeline key swaps to the picture ") + v + ", which does not exist");
        }
}

// A particle file that names no texture passes without a report.
void Assets::checkParticle(const std::string& path, const TiXmlElement* dict) {
    const TiXmlElement* tex = dictValue(dict, "textureFileName");
    if (!tex || !tex->GetText()) return;
    std::string name = tex->GetText();
    // Same order as for a sheet's texture: beside the plist first, then the engine's lookup.
    if (!exists(parentOf(path) + name) && resolve(name).empty())
        m_report.problem(path, "particle texture " + name + " does not exist");
}

// Reads the four-byte header of an MPEG audio frame and works out in length how many bytes lie
// between this frame's start and the next one's. length is meaningful only when the result is
// true.
bool mp3FrameAt(const unsigned char* p, size_t left, size_t& length) {
    // A frame starts with eleven set bits: the whole first byte and the top three bits of the
    // second.
    if (left < 4 || p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    // In the header's coding, version 3 is MPEG-1, 2 is MPEG-2, 0 is MPEG-2.5 and 1 is reserved;
    // layer 1 stands for Layer III.
    int version = (p[1] >> 3) & 3, layer = (p[1] >> 1) & 3, bitrate = (p[2] >> 4) & 15, rate = (p[2] >> 2) & 3;
    if (version == 1 || layer != 1 || bitrate == 0 || bitrate == 15 || rate == 3)
        return false;  // reserved values, or not layer III
    static const int kBitratesV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kBitratesV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int kRates[3] = {44100, 48000, 32000};
    bool v1 = version == 3;
    // kRates holds the MPEG-1 rates; MPEG-2 halves them and MPEG-2.5 quarters them, so 44100
    // becomes 22050 or 11025.
    int sampleRate = kRates[rate] >> (v1 ? 0 : version == 2 ? 1 : 2);
    int kbps = v1 ? kBitratesV1[bitrate] : kBitratesV2[bitrate];
    // The last term is the padding bit, which lengthens the frame by one byte. MPEG-1 at 128 kbps
    // and 44100 Hz gives 144 * 128 * 1000 / 44100 = 417 bytes, or 418 with padding.
    length = size_t((v1 ? 144 : 72) * kbps * 1000 / sampleRate + ((p[2] >> 1) & 1));
    return length > 4;
}

}  // namespace

// Looks at headers and chunk sizes and decodes no audio. Bytes with a RIFF/WAVE header are judged
// as WAV alone; anything else must pass as MP3.
bool soundReadable(const std::string& bytes, std::string& error) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    if (n >= 12 && std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WAVE", 4) == 0) {
        bool fmt = false;
        for (size_t at = 12; at + 8 <= n;) {
            // Chunk sizes are little-endian; joining the bytes by hand gives the same value on any
            // machine and needs no alignment.
            uint32_t size =
                uint32_t(p[at + 4]) | uint32_t(p[at + 5]) << 8 | uint32_t(p[at + 6]) << 16 | uint32_t(p[at + 7]) << 24;
            if (std::memcmp(p + at, "fmt ", 4) == 0) fmt = size >= 16;
            // The data chunk counts when a usable format chunk came before it, it is not empty and
            // it ends within the file, so a truncated recording is refused.
            if (std::memcmp(p + at, "data", 4) == 0 && fmt && size > 0 && at + 8 + size <= n) return true;
            at += 8 + size + (size & 1);
        }
        error = "is a WAV file without a format and a complete data chunk";
        return false;
    }
    size_t at = 0;
    // An ID3v2 tag may precede the audio. Its size is stored seven bits to a byte and leaves out
    // the ten-byte header: size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the audio is sought at
    // 267.
    if (n >= 10 && std::memcmp(p, "ID3", 3) == 0)
        at = 10 +
             (size_t(p[6] & 0x7F) << 21 | size_t(p[7] & 0x7F) << 14 | size_t(p[8] & 0x7F) << 7 | size_t(p[9] & 0x7F));
    size_t len = 0, next = 0;
    // Two frames in a row: a stray 0xFFE pattern in other data rarely repeats at the right distance.
    if (at < n && mp3FrameAt(p + at, n - at, len) && at + len < n && mp3FrameAt(p + at + len, n - at - len, next))
        return true;
    error = "reads neither as MP3 (two frames in a row) nor as WAV";
    return false;
}

namespace {

// checkAssets compares the number of words with what the kind needs before it calls a check, so
// the checks index words without testing its size.
struct Entry {
    std::vector<std::string> words;  // kind, path, and the name or node path when the kind takes one
    std::string at;                  // manifest file and line, for messages
};

// The file's extension chooses how deep the check goes; a file with none of the known extensions
// merely has to exist.
void checkFileEntry(Assets& assets, const Entry& e) {
    const std::string& path = e.words[1];
    std::string error;
    Picture picture;
    if (!assets.exists(path)) {
        assets.m_report.problem(path, "missing (" + e.at + ")");
    } else if (isPictureName(path)) {
        if (!loadPicture(assets.m_root + "/" + path, picture, error)) assets.m_report.problem(path, error);
    } else if (endsWith(path, ".csb")) {
        if (!assets.layout(path, error)) assets.m_report.problem(path, error);
        // Also reached after a failed layout, where it returns without adding a second report.
        assets.checkLayoutReferences(path);
    } else if (endsWith(path, ".plist")) {
        TiXmlDocument doc;
        if (!parseXmlFile(assets.m_root + "/" + path, doc, error)) {
            assets.m_report.problem(path, error);
            return;
        }
        const TiXmlElement* top = doc.RootElement()->FirstChildElement("dict");
        // The frames key tells a sheet from a particle file, for both use the .plist extension.
        if (!dictValue(top, "frames"))
            assets.checkParticle(path, top);
        else if (!assets.sheet(path).ok)
            assets.m_report.problem(path, assets.sheet(path).error);
    }
}

// Reports the first thing that is wrong: the sheet, then the missing name, then the frame's
// position.
void checkFrameEntry(Assets& assets, const Entry& e) {
    const std::string& path = e.words[1];
    const std::string& name = e.words[2];
    const Sheet& s = assets.sheet(path);
    auto f = s.frames.find(name);
    if (!s.ok) {
        assets.m_report.problem(path, s.error);
    } else if (f == s.frames.end()) {
        assets.m_report.problem(path, "has no frame " + name);
    } else {
        const Sheet::Frame& r = f->second;
        // A rotated frame {{10,20},{30,50}} covers 50 across and 30 down, from 10,20 to 60,50 in
        // the texture.
        int w = r.rotated ? r.h : r.w, h = r.rotated ? r.w : r.h;  // a rotated frame is stored turned
        if (r.x < 0 || r.y < 0 || r.x + w > s.texWidth || r.y + h > s.texHeight)
            assets.m_report.problem(path, "frame " + name + " lies outside its texture " + s.texture);
    }
}

// The node at that path by name from the layout's root node; null (reported) when absent.
const TiXmlElement* checkNodePath(Assets& assets, const std::string& path, const TiXmlElement* node,
                                  const std::string& nodePath) {
    // The part of the path found so far, kept for the message. The root node's own name is not
    // part of a node path.
    std::string walked;
    std::istringstream parts(nodePath);
    // Takes one name per round and goes one level down. A step that fails sets node to null, which
    // ends the loop, so one path gives at most one report.
    for (std::string part; node && std::getline(parts, part, '/');) {
        const TiXmlElement* next = nullptr;
        // Where siblings share a name, the first one is followed.
        for (const TiXmlElement* c = node->FirstChildElement("node"); c && !next; c = c->NextSiblingElement("node"))
            if (c->Attribute("name") && part == c->Attribute("name")) next = c;
        if (!next)
            assets.m_report.problem(path, "has no node " + nodePath + " (no " + part + " under " +
                                              (walked.empty() ? "the root node" : walked) + ")");
        walked += (walked.empty() ? "" : "/") + part;
        node = next;
    }
    return node;
}

// "name=value": the node's attribute must read exactly value (a game that finds a node by
// its tag, or relies on a layout's own picture).
void checkAttribute(Assets& assets, const std::string& path, const TiXmlElement* node, const Entry& e) {
    const std::string& want = e.words[3];
    // The first equals sign divides the word, so the value may hold more of them: "text=a=b" asks
    // for the value "a=b". "text=" asks for an attribute that is present but empty.
    const size_t eq = want.find('=');
    if (eq == std::string::npos || eq == 0) {
        // Filed under the manifest line instead of the layout, because the entry itself is
        // unreadable.
        assets.m_report.problem(e.at, "cannot read the attribute \"" + want + "\" (name=value)");
        return;
    }
    const std::string name = want.substr(0, eq), value = want.substr(eq + 1);
    const char* have = node->Attribute(name.c_str());
    // Compared as text, so "1.0" does not match "1".
    if (!have || value != have)
        assets.m_report.problem(path, "node " + e.words[2] + " has " + name + " " +
                                          (have ? std::string("\"") + have + "\"" : std::string("unset")) + ", not \"" +
                                          value + "\"");
}

void checkTimeline(Assets& assets, const std::string& path, const TiXmlDocument& doc) {
    const TiXmlElement* timeline = doc.RootElement()->FirstChildElement("timeline");
    int duration = 0;
    if (!timeline || timeline->QueryIntAttribute("duration", &duration) != TIXML_SUCCESS || duration <= 0 ||
        !timeline->FirstChildElement("track")) {
        assets.m_report.problem(path, "has no timeline with a duration and tracks");
        return;
    }
    // Tracks refer to nodes by bare name, not by path, so the names of the whole tree, root
    // included, go into one set.
    std::set<std::string> names;
    collectNames(doc.RootElement()->FirstChildElement("node"), names);
    for (const TiXmlElement* t = timeline->FirstChildElement("track"); t; t = t->NextSiblingElement("track"))
        if (!t->Attribute("node") || !names.count(t->Attribute("node")))
            assets.m_report.problem(path, std::string("timeline track names the node ") +
                                              (t->Attribute("node") ? t->Attribute("node") : "(none)") +
                                              ", which the layout lacks");
}

// Serves the kinds node, attr and timeline, which all need a parsed layout and have its references
// searched.
void checkLayoutEntry(Assets& assets, const Entry& e) {
    const std::string& path = e.words[1];
    std::string error;
    const TiXmlDocument* doc = assets.layout(path, error);
    if (!doc) {
        assets.m_report.problem(path, error + " (" + e.at + ")");
        return;
    }
    assets.checkLayoutReferences(path);
    // Must leave before words[2] is read, since a timeline entry has just two words.
    if (e.words[0] == "timeline") {
        checkTimeline(assets, path, *doc);
        return;
    }
    const TiXmlElement* node = checkNodePath(assets, path, doc->RootElement()->FirstChildElement("node"), e.words[2]);
    // A null node was already reported by checkNodePath.
    if (node && e.words[0] == "attr") checkAttribute(assets, path, node, e);
}

void checkSoundEntry(Assets& assets, const Entry& e) {
    const std::string& path = e.words[1];
    std::string bytes, error;
    if (!readFile(assets.m_root + "/" + path, bytes))
        assets.m_report.problem(path, "sound missing (" + e.at + ")");
    else if (!soundReadable(bytes, error))
        assets.m_report.problem(path, "sound " + error);
}

// Splits a manifest line into words; false for a line that is blank or a comment.
bool readEntry(std::string line, Entry& e) {
    // The mark starts a comment anywhere in the line, so no path or name in the manifest can
    // contain it.
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    // The caller reuses one Entry for all lines, so the words of the line before have to go.
    e.words.clear();
    for (std::string w; words >> w;) e.words.push_back(w);
    return !e.words.empty();
}

}  // namespace

void checkAssets(const std::string& root, const std::string& manifestPath, Report& report) {
    std::string text;
    if (!readFile(manifestPath, text)) {
        report.problem(manifestPath, "manifest missing");
        return;
    }
    using Check = void (*)(Assets&, const Entry&);
    // The number is the count of words an entry must have, the kind included. A new kind needs a
    // row here and a check that reads no more words than that.
    const std::map<std::string, std::pair<size_t, Check>> kinds = {
        {"file", {2, checkFileEntry}},   {"frame", {3, checkFrameEntry}},     {"node", {3, checkLayoutEntry}},
        {"attr", {4, checkLayoutEntry}}, {"timeline", {2, checkLayoutEntry}}, {"sound", {2, checkSoundEntry}}};
    // Shared by all lines so that sheets, layouts and the frame scan are loaded once for the run.
    Assets assets(root, report);
    std::istringstream lines(text);
    std::string line;
    Entry e;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!readEntry(line, e)) continue;
        // Blank and comment lines are counted too, so the number matches the manifest in an
        // editor. For a manifest path without a slash, rfind gives npos, and adding 1 wraps to 0,
        // which keeps the whole name.
        e.at = manifestPath.substr(manifestPath.rfind('/') + 1) + ":" + std::to_string(number);
        auto kind = kinds.find(e.words[0]);
        if (kind == kinds.end() || e.words.size() != kind->second.first)
            report.problem(e.at, "cannot read the entry \"" + line + "\"");
        else
            kind->second.second(assets, e);
    }
}

}  // namespace check
