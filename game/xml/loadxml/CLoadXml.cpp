// SPDX-License-Identifier: MIT
#include "xml/loadxml/CLoadXml.h"

#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/XmlParse.h"
#include "engine/core/FileUtils.h"

namespace {
// The tables are a few kilobytes; room for a hundredfold more sets.
constexpr size_t kMostTableBytes = 8 * eng::file_limit::kMiB;
}  // namespace

// Reads one XML table at a time into the member document and answers typed look-ups on its
// elements. load_xml fetches the bytes, turns the line ends into LF, parses the text and hands out
// the root element, which stays owned by the document. The get_ methods use no state of the
// object: they work on the element they are given and return a number or a copied string, so those
// results outlive the document while an element pointer does not.
CLoadXml::~CLoadXml() = default;

// Works in place: out never runs ahead of in, so no unread character is overwritten. For a, CR,
// LF, b, CR, c the first CR is skipped, the second becomes LF, and the length goes from 6 to 5.
void normaliseLineEnds(std::string& text) {
    size_t out = 0;
    for (size_t in = 0; in < text.size(); ++in) {
        char c = text[in];
        if (c == '\r') {
            // The bounds test has to come first: a CR that ends the text has no next character and
            // becomes LF.
            if (in + 1 < text.size() && text[in + 1] == '\n') continue;  // the LF follows
            c = '\n';
        }
        text[out++] = c;
    }
    text.resize(out);
}

bool CLoadXml::loadDocument(const std::string& path) {
    // A fresh document every time: nothing of an earlier (even a failed) load survives.
    std::vector<uint8_t> bytes = eng::FileUtils::getInstance()->getDataFromFile(path, kMostTableBytes);
    std::string text(bytes.begin(), bytes.end());
    normaliseLineEnds(text);
    std::string error;
    return eng::parseXml(document, text, TIXML_ENCODING_UNKNOWN, error);
}

TiXmlElement* CLoadXml::load_xml(const std::string& path) {
    bool ok = loadDocument(path);
    if (!ok) eng::log("load %s fail !!!!", path.c_str());
    eng::log(" --- load xml : %s", path.c_str());
    if (!ok) {
        // Drops whatever a failed parse left behind, so that memory is not held until the next
        // load.
        document.Clear();
        return nullptr;
    }
    return document.RootElement();
}

void CLoadXml::clear_element() { document.Clear(); }

void CLoadXml::load_data(const std::string& /*path*/) {}
void CLoadXml::destroy_data() {}
void CLoadXml::reload_data(const std::string& /*path*/) {}

namespace {

// The result points into the document's own text, so the callers convert or copy it at once. Where
// several children share the name, the first one counts.
const char* childText(TiXmlElement* e, const char* name) {
    if (!e || !name) return nullptr;
    TiXmlElement* child = e->FirstChildElement(name);
    return child ? child->GetText() : nullptr;
}

const char* attributeText(TiXmlElement* e, const char* name) {
    if (!e || !name) return nullptr;
    return e->Attribute(name);
}

}  // namespace

int CLoadXml::get_node_value_int(TiXmlElement* e, const char* name) {
    const char* text = childText(e, name);
    // atoi stops at the first character that does not fit: "12px" gives 12 and "px" gives 0, which
    // a caller cannot tell from a missing child.
    return text ? atoi(text) : 0;
}

float CLoadXml::get_node_value_float(TiXmlElement* e, const char* name) {
    const char* text = childText(e, name);
    // strtod follows the C locale's decimal point: under one that uses a comma, "1.5" would read
    // as 1.
    return text ? static_cast<float>(strtod(text, nullptr)) : 0.0f;
}

std::string CLoadXml::get_node_value_string(TiXmlElement* e, const char* name) {
    const char* text = childText(e, name);
    return text ? std::string(text) : std::string();
}

int CLoadXml::get_attribute_value_int(TiXmlElement* e, const char* name) {
    const char* text = attributeText(e, name);
    return text ? atoi(text) : 0;
}

float CLoadXml::get_attribute_value_float(TiXmlElement* e, const char* name) {
    const char* text = attributeText(e, name);
    return text ? static_cast<float>(strtod(text, nullptr)) : 0.0f;
}

std::string CLoadXml::get_attribute_value_string(TiXmlElement* e, const char* name) {
    const char* text = attributeText(e, name);
    return text ? std::string(text) : std::string();
}
