// SPDX-License-Identifier: MIT
// A small typed value and string-keyed dictionary, for data handed to and from the host
// SDKs (share content, configuration, results).
#pragma once

#include <map>
#include <string>
#include <variant>

namespace eng {

class Value {
public:
    enum class Type { NONE, INTEGER, DOUBLE, STRING, MAP };
    Value() = default;
    Value(int v) : m_data(v) {}                       // NOLINT
    Value(double v) : m_data(v) {}                    // NOLINT
    Value(const char* v) : m_data(std::string(v)) {}  // NOLINT
    Value(std::string v) : m_data(std::move(v)) {}    // NOLINT
    Type getType() const;
    int asInt() const;
    double asDouble() const;
    std::string asString() const;
    const std::map<std::string, Value>& asValueMap() const;
    static Value fromMap(std::map<std::string, Value> m);

private:
    std::variant<std::monostate, int, double, std::string, std::map<std::string, Value>> m_data;
};

using ValueMap = std::map<std::string, Value>;

}  // namespace eng
