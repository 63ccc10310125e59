// SPDX-License-Identifier: MIT
// Reads one packaged XML table at a time into a single reused TinyXML document.
// Used only on the content load thread: one document, so never two loads at once.
#pragma once

#include <tinyxml.h>

#include <string>

#include "kit/Singleton.h"

class CLoadXml : public Singleton<CLoadXml> {
public:
    virtual ~CLoadXml();

    // The document's root element, or null when the file is missing, empty or broken.
    // Lifetime: valid until the next load_xml or clear_element.
    TiXmlElement* load_xml(const std::string& path);
    void clear_element();

    // Hooks kept for subclasses; they do nothing.
    virtual void load_data(const std::string& path);
    virtual void destroy_data();
    virtual void reload_data(const std::string& path);

    // Texts of e's first child element called name, or of e's attribute name;
    // 0 or "" when e or name is null, or the child, its text or the attribute is missing.
    int get_node_value_int(TiXmlElement* e, const char* name);
    float get_node_value_float(TiXmlElement* e, const char* name);
    std::string get_node_value_string(TiXmlElement* e, const char* name);
    int get_attribute_value_int(TiXmlElement* e, const char* name);
    float get_attribute_value_float(TiXmlElement* e, const char* name);
    std::string get_attribute_value_string(TiXmlElement* e, const char* name);

private:
    bool loadDocument(const std::string& path);

    TiXmlDocument document;
};

// Line ends become LF: CR LF and a lone CR alike.
void normaliseLineEnds(std::string& text);
