// SPDX-License-Identifier: MIT
#include "engine/base/Value.h"

#include <cstdlib>
#include <string>

namespace eng {

// Holds one of several kinds of data and converts it to whatever type the caller asks for. Each
// getter tests which alternative the variant holds and falls back to zero, an empty string or an
// empty map, so asking for the wrong type is no error. The case numbers follow the order of the
// alternatives in m_data, with 0 as the empty state, so reordering that list means changing them
// too.
Value::Type Value::getType() const {
    switch (m_data.index()) {
        case 1: return Type::INTEGER;
        case 2: return Type::DOUBLE;
        case 3: return Type::STRING;
        case 4: return Type::MAP;
        default: return Type::NONE;
    }
}

int Value::asInt() const {
    if (auto* i = std::get_if<int>(&m_data)) return *i;
    if (auto* d = std::get_if<double>(&m_data)) return int(*d);
    // Reads a leading number and ignores the rest: "12abc" gives 12, "abc" gives 0.
    if (auto* s = std::get_if<std::string>(&m_data)) return std::atoi(s->c_str());
    return 0;
}

double Value::asDouble() const {
    if (auto* i = std::get_if<int>(&m_data)) return *i;
    if (auto* d = std::get_if<double>(&m_data)) return *d;
    if (auto* s = std::get_if<std::string>(&m_data)) return std::atof(s->c_str());
    return 0;
}

std::string Value::asString() const {
    if (auto* i = std::get_if<int>(&m_data)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&m_data)) {
        std::string s = std::to_string(*d);
        // "1.500000" -> "1.5", "2.000000" -> "2"
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    if (auto* s = std::get_if<std::string>(&m_data)) return *s;
    return "";
}

const std::map<std::string, Value>& Value::asValueMap() const {
    // Static, so the returned reference stays valid after the call.
    static const std::map<std::string, Value> empty;
    if (auto* m = std::get_if<std::map<std::string, Value>>(&m_data)) return *m;
    return empty;
}

Value Value::fromMap(std::map<std::string, Value> m) {
    Value v;
    v.m_data = std::move(m);
    return v;
}

}  // namespace eng
