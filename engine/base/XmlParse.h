// SPDX-License-Identifier: MIT
// The one way every reader hands a text to TinyXML.
//
// TinyXML 2.6.2 needs two guards around its parser:
// - a multi-byte UTF-8 lead byte makes it step over the next bytes unchecked, so a text that
//   ends in a cut sequence is read past its terminating NUL: the text is copied with NUL
//   padding (and ends at its first NUL, where a C string ends anyway);
// - it recurses once per nesting level, so a deep document overflows the stack: the nesting
//   is measured first, walking the text the way TinyXML does, and a document deeper than
//   kMaxXmlDepth never reaches the parser.
#pragma once

#include <tinyxml.h>

#include <string>

namespace eng {

// Far deeper than any of our documents (layouts stop at 64 node levels).
constexpr int kMaxXmlDepth = 256;

// Parses text into doc (emptied first). False when the text is refused or malformed; error
// then says why.
bool parseXml(TiXmlDocument& doc, const std::string& text, TiXmlEncoding encoding, std::string& error);

// The deepest element nesting TinyXML reaches on text, or more: stops counting once it
// passes limit. Only for tests and parseXml.
int xmlNestingDepth(const std::string& text, TiXmlEncoding encoding, int limit = kMaxXmlDepth);

}  // namespace eng
