// SPDX-License-Identifier: MIT
#include "engine/base/XmlParse.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace eng {

// [SECTION] the padded copy
// [SECTION] measuring the nesting the way TinyXML walks a text
// [SECTION] parsing

namespace {

// ---------------------------------------------------------------- [SECTION] the padded copy

// A 4-byte lead byte as the last character makes TinyXML land 3 bytes past the end and
// look at the bytes there; twice that is a comfortable margin.
constexpr size_t kPadding = 8;

// The text up to its first NUL, followed by kPadding NULs.
std::vector<char> paddedCopy(const std::string& text) {
    const size_t length = std::strlen(text.c_str());
    std::vector<char> buffer(length + kPadding, '\0');
    std::memcpy(buffer.data(), text.data(), length);
    return buffer;
}

// ---------------------------------------------------------------- [SECTION] measuring the nesting

using Byte = unsigned char;

// TinyXML's own character classes: every byte from 127 up counts as a letter.
bool isSpace(Byte c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isAlpha(Byte c) { return c >= 127 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAlnum(Byte c) { return isAlpha(c) || (c >= '0' && c <= '9'); }
bool isNameChar(Byte c) { return isAlnum(c) || c == '_' || c == '-' || c == '.' || c == ':'; }
Byte lower(Byte c) { return c >= 'A' && c <= 'Z' ? Byte(c - 'A' + 'a') : c; }

// The number of bytes TinyXML steps over for a character starting with b (no checks of
// the bytes it steps over: that is how it runs past the end of a cut sequence).
int utf8Step(Byte b) {
    if (b < 0xC2) return 1;
    if (b < 0xE0) return 2;
    if (b < 0xF0) return 3;
    if (b < 0xF5) return 4;
    return 1;
}

bool startsWith(const Byte* p, const char* tag, bool ignoreCase = false) {
    for (; *tag; ++p, ++tag) {
        if (!*p) return false;
        if (ignoreCase ? lower(*p) != lower(Byte(*tag)) : *p != Byte(*tag)) return false;
    }
    return true;
}

int hexDigit(Byte c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Walks a padded text as TinyXML's parser does and counts how deep its elements nest.
// Every function returns where TinyXML goes on, or null where it stops with an error.
// Past a point where TinyXML stops, the walk may go on: that only ever counts more.
class NestingScan {
public:
    NestingScan(const char* text, TiXmlEncoding encoding, int limit)
        : m_text(reinterpret_cast<const Byte*>(text)),
          m_utf8(encoding == TIXML_ENCODING_UTF8),
          m_unknown(encoding == TIXML_ENCODING_UNKNOWN),
          m_limit(limit) {}

    int run() {
        const Byte* p = m_text;
        if (m_unknown && startsWith(p, "\xEF\xBB\xBF")) setEncoding(true);
        p = skipSpace(p);
        while (p && *p == '<' && m_deepest <= m_limit) {
            const Kind kind = identify(p);
            if (kind == Kind::Declaration) {
                std::string encoding;
                p = declaration(p, &encoding);
                // Only the first declaration of the document decides, as in TinyXML.
                if (m_unknown)
                    setEncoding(encoding.c_str()[0] == '\0' || startsWith(asBytes(encoding), "utf-8", true) ||
                                startsWith(asBytes(encoding), "utf8", true));
            } else {
                p = node(kind, p);
            }
            if (p) p = skipSpace(p);
        }
        return m_deepest;
    }

private:
    enum class Kind { Declaration, Comment, Cdata, Unknown, Element };

    static const Byte* asBytes(const std::string& s) { return reinterpret_cast<const Byte*>(s.c_str()); }

    void setEncoding(bool utf8) {
        m_unknown = false;
        m_utf8 = utf8;
    }

    const Byte* skipSpace(const Byte* p) const {
        while (*p) {
            // In UTF-8 TinyXML skips byte-order marks and two non-characters like blanks.
            if (m_utf8 &&
                (startsWith(p, "\xEF\xBB\xBF") || startsWith(p, "\xEF\xBF\xBE") || startsWith(p, "\xEF\xBF\xBF"))) {
                p += 3;
            } else if (isSpace(*p)) {
                ++p;
            } else {
                break;
            }
        }
        return p;
    }

    static Kind identify(const Byte* p) {
        if (startsWith(p, "<?xml", true)) return Kind::Declaration;
        if (startsWith(p, "<!--")) return Kind::Comment;
        if (startsWith(p, "<![CDATA[")) return Kind::Cdata;
        if (startsWith(p, "<!")) return Kind::Unknown;
        if (isAlpha(p[1]) || p[1] == '_') return Kind::Element;
        return Kind::Unknown;
    }

    const Byte* node(Kind kind, const Byte* p) {
        switch (kind) {
            case Kind::Declaration: return declaration(p, nullptr);
            case Kind::Comment: return comment(p);
            case Kind::Cdata: return cdata(p);
            case Kind::Unknown: return unknown(p);
            case Kind::Element: return element(p);
        }
        return nullptr;
    }

    // One character of a text or an attribute value; appends its value to out (only
    // needed, and only exact, outside UTF-8: the declaration's encoding).
    const Byte* character(const Byte* p, std::string* out) const {
        const int step = m_utf8 ? utf8Step(*p) : 1;
        if (step > 1) return p + step;
        if (*p == '&') return entity(p, out);
        if (out) out->push_back(char(*p));
        return p + 1;
    }

    // TinyXML takes "&#" ... ";" as one character once the digits between the last "x" (or
    // "#") and the ";" check out, whatever lies before them.
    const Byte* entity(const Byte* p, std::string* out) const {
        if (p[1] == '#' && p[2]) {
            const bool hex = p[2] == 'x';
            if (hex && !p[3]) return nullptr;
            const Byte* end = reinterpret_cast<const Byte*>(std::strchr(reinterpret_cast<const char*>(p + 2), ';'));
            if (!end) return nullptr;
            unsigned long code = 0;
            unsigned mult = 1;
            for (const Byte* q = end - 1; *q != (hex ? 'x' : '#'); --q) {
                const int digit = hex ? hexDigit(*q) : (*q >= '0' && *q <= '9' ? *q - '0' : -1);
                if (digit < 0) return nullptr;
                code += mult * unsigned(digit);
                mult *= hex ? 16 : 10;
            }
            if (out) out->push_back(char(code));
            return end + 1;
        }
        static const struct {
            const char* text;
            char value;
        } named[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& e : named) {
            if (startsWith(p, e.text)) {
                if (out) out->push_back(e.value);
                return p + std::strlen(e.text);
            }
        }
        if (out) out->push_back('&');
        return p + 1;
    }

    static const Byte* name(const Byte* p) {
        if (!isAlpha(*p) && *p != '_') return nullptr;
        while (isNameChar(*p)) ++p;
        return p;
    }

    const Byte* quoted(const Byte* p, Byte quote, std::string* out) const {
        while (*p && *p != quote) {
            p = character(p, out);
            if (!p) return nullptr;
        }
        if (!*p || !p[1]) return nullptr;  // TinyXML wants something after the closing quote
        return p + 1;
    }

    const Byte* attribute(const Byte* p, std::string* value) const {
        p = name(skipSpace(p));
        if (!p || !*p) return nullptr;
        p = skipSpace(p);
        if (*p != '=') return nullptr;
        p = skipSpace(p + 1);
        if (*p == '\'' || *p == '"') return quoted(p + 1, *p, value);
        for (; *p && !isSpace(*p) && *p != '/' && *p != '>'; ++p) {
            if (*p == '\'' || *p == '"') return nullptr;
            if (value) value->push_back(char(*p));
        }
        return *p ? p : nullptr;
    }

    // "<?xml ... >": the three known attributes are read as attributes (so a '>' inside
    // their quotes does not end it), anything else word by word.
    const Byte* declaration(const Byte* p, std::string* encoding) const {
        p += 5;
        while (p && *p) {
            if (*p == '>') return p + 1;
            p = skipSpace(p);
            if (startsWith(p, "version", true)) {
                p = attribute(p, nullptr);
            } else if (startsWith(p, "encoding", true)) {
                std::string value;
                p = attribute(p, &value);
                if (encoding) *encoding = value;
            } else if (startsWith(p, "standalone", true)) {
                p = attribute(p, nullptr);
            } else {
                while (*p && *p != '>' && !isSpace(*p)) ++p;
            }
        }
        return nullptr;
    }

    static const Byte* comment(const Byte* p) {
        for (p += 4; *p && !startsWith(p, "-->"); ++p) {
        }
        return *p ? p + 3 : p;
    }

    static const Byte* cdata(const Byte* p) {
        for (p += 9; *p && !startsWith(p, "]]>"); ++p) {
        }
        if (!*p || !p[3]) return nullptr;
        return p + 3;
    }

    static const Byte* unknown(const Byte* p) {
        for (++p; *p && *p != '>'; ++p) {
        }
        return *p ? p + 1 : p;
    }

    // Text in an element, up to the '<' that ends it.
    const Byte* text(const Byte* p) const {
        for (p = skipSpace(p); *p && *p != '<';) {
            p = isSpace(*p) ? p + 1 : character(p, nullptr);
            if (!p) return nullptr;
        }
        if (!*p || !p[1]) return nullptr;
        return p;
    }

    // The tag of an element opened at p: null on an error, else where it ends, with
    // selfClosed telling "<a/>" from "<a>".
    const Byte* openTag(const Byte* p, bool& selfClosed) const {
        p = name(skipSpace(p + 1));
        if (!p || !*p) return nullptr;
        for (;;) {
            p = skipSpace(p);
            if (!*p) return nullptr;
            if (*p == '/') {
                selfClosed = true;
                return p[1] == '>' ? p + 2 : nullptr;
            }
            if (*p == '>') {
                selfClosed = false;
                return p + 1;
            }
            p = attribute(p, nullptr);
            if (!p) return nullptr;
        }
    }

    // An element and everything inside it, without recursion: TinyXML recurses once per
    // level, this walk only counts.
    const Byte* element(const Byte* p) {
        int depth = 0;
        for (;;) {
            m_deepest = std::max(m_deepest, ++depth);
            if (m_deepest > m_limit) return nullptr;
            bool selfClosed = false;
            p = openTag(p, selfClosed);
            if (!p) return nullptr;
            if (selfClosed) --depth;
            bool opensChild = false;
            while (depth > 0 && !opensChild) {
                p = skipSpace(p);
                if (!*p) return nullptr;
                if (*p != '<') {
                    p = text(p);
                } else if (p[1] == '/') {
                    // A valid end tag is "</name", blanks, '>'; any other is TinyXML's error.
                    for (p += 2; *p && *p != '>'; ++p) {
                    }
                    if (!*p) return nullptr;
                    ++p;
                    --depth;
                } else {
                    const Kind kind = identify(p);
                    opensChild = kind == Kind::Element;
                    if (!opensChild) p = node(kind, p);
                }
                if (!p) return nullptr;
            }
            if (depth == 0) return p;
        }
    }

    const Byte* m_text;
    bool m_utf8;
    bool m_unknown;  // TinyXML decides at the first declaration
    int m_limit;
    int m_deepest = 0;
};

}  // namespace

// ---------------------------------------------------------------- [SECTION] parsing

int xmlNestingDepth(const std::string& text, TiXmlEncoding encoding, int limit) {
    const std::vector<char> buffer = paddedCopy(text);
    return NestingScan(buffer.data(), encoding, limit).run();
}

bool parseXml(TiXmlDocument& doc, const std::string& text, TiXmlEncoding encoding, std::string& error) {
    doc.Clear();
    doc.ClearError();
    const std::vector<char> buffer = paddedCopy(text);
    if (NestingScan(buffer.data(), encoding, kMaxXmlDepth).run() > kMaxXmlDepth) {
        error = "elements nested deeper than " + std::to_string(kMaxXmlDepth);
        return false;
    }
    doc.Parse(buffer.data(), nullptr, encoding);
    if (doc.Error()) {
        error = std::string("XML error: ") + doc.ErrorDesc() + " on line " + std::to_string(doc.ErrorRow());
        return false;
    }
    return true;
}

}  // namespace eng
