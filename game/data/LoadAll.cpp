// SPDX-License-Identifier: MIT
#include "data/LoadAll.h"

#include "data/XmlCache.h"

void loadAll(const TiXmlNode& node) { loadAll(node, nullptr); }

void loadAll(const TiXmlNode& node, const char* /*name*/) {
    XmlCache::m_strData.clear();
    for (const TiXmlElement* child = node.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // An empty child adds no field, so later fields move up one place.
        if (const char* text = child->GetText()) XmlCache::m_strData.emplace_back(text);
    }
}
