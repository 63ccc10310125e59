// SPDX-License-Identifier: MIT
// Flattens one record element into XmlCache::m_strData: the texts of its child elements
// that have text, in document order. The system TinyXML cannot take an added member, so
// this free function stands in for TiXmlNode::loadAll.
#pragma once

#include <tinyxml.h>

void loadAll(const TiXmlNode& node);
void loadAll(const TiXmlNode& node, const char* name);  // name has no effect
