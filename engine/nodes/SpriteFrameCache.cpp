// SPDX-License-Identifier: MIT
#include "engine/nodes/SpriteFrameCache.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/XmlParse.h"
#include "engine/core/FileUtils.h"
#include "engine/nodes/TextureCache.h"

namespace eng {

namespace {

// The value elements of a plist <dict>, by key.
std::map<std::string, const TiXmlElement*> dictEntries(const TiXmlElement* dict) {
    // The values point into the parsed document, so the map is of use only while that document
    // lives.
    std::map<std::string, const TiXmlElement*> out;
    if (!dict) return out;
    for (const TiXmlElement* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::string(e->Value()) != "key") continue;
        const TiXmlElement* value = e->NextSiblingElement();
        if (!value) break;
        // A repeated key keeps its last value, and a key without text is filed under the empty
        // string.
        out[e->GetText() ? e->GetText() : ""] = value;
        // Steps onto the value so that the loop's own advance moves past it to the next key.
        e = value;
    }
    return out;
}

// Tries the keys in the order given and returns the first one present, which lets one call accept
// the different spellings used by sheet formats.
const TiXmlElement* entry(const std::map<std::string, const TiXmlElement*>& d,
                          std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
        auto it = d.find(k);
        if (it != d.end()) return it->second;
    }
    return nullptr;
}

// Null and empty elements both give an empty string, so a failed lookup can be passed straight in.
std::string text(const TiXmlElement* e) { return e && e->GetText() ? e->GetText() : ""; }

// "{{x,y},{w,h}}", "{x,y}": the numbers in order, braces and commas ignored.
std::vector<float> numbers(const std::string& s) {
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            out.push_back(std::strtof(p, &end));
            // Nothing was read, as with a lone minus sign: a 0 has been stored, and stepping on
            // one character keeps the loop from standing still. "{-,5}" gives 0 and 5.
            if (end == p)
                ++p;
            else
                p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// Property lists write a boolean as an element named true or false, so the name is the value; a
// missing entry counts as false.
bool isTrue(const TiXmlElement* e) { return e && std::string(e->Value()) == "true"; }

// Keeps the slash so that a file name can be appended: "ui/menu.plist" gives "ui/", and
// "menu.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Accepts a bare dict as the root as well as one wrapped in an outer element such as plist.
const TiXmlElement* topDict(const TiXmlDocument& doc) {
    const TiXmlElement* root = doc.RootElement();
    if (!root) return nullptr;
    if (std::string(root->Value()) == "dict") return root;
    return root->FirstChildElement("dict");
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();  // lives for the whole process
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addSpriteFramesWithFile(plist, ""); }

// An empty textureFile means: the one the sheet names, next to the sheet first.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    FileUtils* fu = FileUtils::getInstance();
    const std::string fullPlist = fu->fullPathForFilename(plist);
    const std::string content = fullPlist.empty() ? "" : fu->getStringFromFile(fullPlist, file_limit::kPropertyList);
    if (content.empty()) {
        warn("SpriteFrameCache: sheet '%s' missing or empty", plist.c_str());
        return false;
    }
    TiXmlDocument doc;
    // The reason logged when the XML parses but holds no dictionary.
    std::string error = "no dictionary";
    const TiXmlElement* top = parseXml(doc, content, TIXML_DEFAULT_ENCODING, error) ? topDict(doc) : nullptr;
    if (!top) {
        warn("SpriteFrameCache: sheet '%s' is not a property list (%s)", plist.c_str(), error.c_str());
        return false;
    }
    const auto topEntries = dictEntries(top);
    const TiXmlElement* frames = entry(topEntries, {"frames"});
    if (!frames || std::string(frames->Value()) != "dict") {
        warn("SpriteFrameCache: sheet '%s' has no frames", plist.c_str());
        return false;
    }

    std::string texName = textureFile;
    if (texName.empty()) {
        // Without metadata this map is empty, the name stays empty and the check below rejects the
        // sheet.
        const auto meta = dictEntries(entry(topEntries, {"metadata"}));
        texName = text(entry(meta, {"textureFileName", "realTextureFileName"}));
    }
    if (texName.empty()) {
        warn("SpriteFrameCache: sheet '%s' names no texture", plist.c_str());
        return false;
    }
    // Keyed like the sheet's own name (not its resolved path), so a caller that derives the
    // texture name from the sheet name finds it in the texture cache.
    std::string besideSheet = folderOf(plist) + texName;
    // For "ui/menu.plist" naming "menu.png", "ui/menu.png" is tried first. An absolute name, or
    // one not found there, goes to the texture cache as written.
    Texture2D* texture = nullptr;
    if (texName[0] != '/' && fu->isFileExist(besideSheet))
        texture = TextureCache::getInstance()->addImage(besideSheet);
    else
        texture = TextureCache::getInstance()->addImage(texName);
    if (!texture) {
        warn("SpriteFrameCache: texture '%s' of sheet '%s' cannot be loaded", texName.c_str(), plist.c_str());
        return false;
    }

    // Created only once the texture has loaded, so a failed sheet leaves no entry. Loading a sheet
    // again extends the same list, but names still held are skipped below.
    std::vector<std::string>& names = m_framesOfSheet[plist];
    for (const auto& [name, value] : dictEntries(frames)) {
        const auto f = dictEntries(value);
        std::vector<float> r = numbers(text(entry(f, {"frame", "textureRect"})));
        // One bad frame is logged and passed over; the rest still load and the function still
        // returns true.
        if (r.size() < 4 || r[2] <= 0 || r[3] <= 0) {
            warn("SpriteFrameCache: frame '%s' of sheet '%s' has no usable rectangle", name.c_str(), plist.c_str());
            continue;
        }
        std::vector<float> off = numbers(text(entry(f, {"offset", "spriteOffset"})));
        std::vector<float> src = numbers(text(entry(f, {"sourceSize", "spriteSourceSize"})));
        const bool rotated = isTrue(entry(f, {"rotated", "textureRotated"}));
        const Rect rect(r[0], r[1], r[2], r[3]);
        const Vec2 offset = off.size() >= 2 ? Vec2(off[0], off[1]) : Vec2::ZERO;
        const Size original = src.size() >= 2 ? Size(src[0], src[1]) : rect.size;
        if (m_frames.count(name)) continue;  // the first sheet to name a frame keeps it
        SpriteFrame* frame = SpriteFrame::create(texture, rect, rotated, offset, original);
        if (!frame) continue;
        m_frames[name] = frame;
        // Reached only for a frame this sheet supplied. A name already held from another sheet is
        // not listed here, so it is not erased along with this sheet.
        names.push_back(name);
    }
    return true;
}

// Here too the first frame under a name stays. The name is not entered under any sheet.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame && !m_frames.count(name)) m_frames[name] = frame;
}

// The cache keeps its own reference and hands out a plain pointer, so a caller that needs the
// frame after its removal must hold one too.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.get();
}

// Leaves the sheet's list as it is; an unknown name does nothing.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { m_frames.erase(name); }

// The sheet must be named exactly as it was when loaded, since that string is the key. Names
// already removed one by one are harmless to erase again, and the texture cache is not touched.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = m_framesOfSheet.find(plist);
    if (it == m_framesOfSheet.end()) return;
    for (const std::string& name : it->second) m_frames.erase(name);
    m_framesOfSheet.erase(it);
}

// Returns a copy, which may still list frames that were since removed by name; an unknown sheet
// gives an empty list.
std::vector<std::string> SpriteFrameCache::frameNamesOfFile(const std::string& plist) const {
    auto it = m_framesOfSheet.find(plist);
    return it == m_framesOfSheet.end() ? std::vector<std::string>() : it->second;
}

// Both maps go together, so no sheet is left listing frames that are gone.
void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    m_framesOfSheet.clear();
}

}  // namespace eng
