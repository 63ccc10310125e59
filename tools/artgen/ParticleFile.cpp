// SPDX-License-Identifier: MIT
#include "ParticleFile.h"

#include "LayoutFile.h"  // Required for: formatNumber()

namespace art {

// Collects named particle settings and renders them as a property list. set() overwrites a known
// key in place, so each key appears once, in the order first set, and it returns the object so
// that calls can be chained, as the colour helpers do.
ParticleFile& ParticleFile::set(const std::string& key, double value) {
    for (auto& v : m_values) {
        if (v.first == key) {
            v.second = value;
            return *this;
        }
    }
    m_values.emplace_back(key, value);
    return *this;
}

ParticleFile& ParticleFile::startColor(double r, double g, double b, double a) {
    return set("startColorRed", r).set("startColorGreen", g).set("startColorBlue", b).set("startColorAlpha", a);
}

ParticleFile& ParticleFile::finishColor(double r, double g, double b, double a) {
    return set("finishColorRed", r).set("finishColorGreen", g).set("finishColorBlue", b).set("finishColorAlpha", a);
}

std::string ParticleFile::plist() const {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& v : m_values) {
        s += "  <key>" + v.first + "</key><real>" + formatNumber(v.second) + "</real>\n";
    }
    // These two entries are not reals, so they are written here rather than stored through set(),
    // and follow the collected values.
    s += "  <key>emitterType</key><integer>0</integer>\n";
    s += "  <key>textureFileName</key><string>" + m_texture + "</string>\n";
    s += "</dict>\n</plist>\n";
    return s;
}

}  // namespace art
