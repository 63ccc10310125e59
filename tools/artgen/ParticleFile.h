// SPDX-License-Identifier: MIT
// Builds gravity-mode emitter property lists (docs/formats.md).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace art {

// Collects numeric emitter settings as key and value pairs, plus one texture name. The setters
// return a ParticleFile reference so that calls can be chained, and plist() gives the result as
// text.
class ParticleFile {
public:
    ParticleFile& set(const std::string& key, double value);
    ParticleFile& startColor(double r, double g, double b, double a);
    ParticleFile& finishColor(double r, double g, double b, double a);
    ParticleFile& texture(const std::string& file) {
        m_texture = file;
        return *this;
    }
    std::string plist() const;

private:
    std::vector<std::pair<std::string, double>> m_values;
    std::string m_texture;
};

}  // namespace art
