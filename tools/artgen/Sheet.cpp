// SPDX-License-Identifier: MIT
#include "Sheet.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace art {

namespace {
// Packs drawn frames into rows and writes them out as one texture with a matching property list.
// Frames gather in m_frames through add(); write() asks pack() for positions, copies each canvas
// there and hands the same positions to sheetPlist(), so picture and text agree.
constexpr int kPadding = 2;
}

Canvas& Sheet::add(const std::string& name, int width, int height) {
    // The canvas lives on the heap, so the returned reference stays valid when the vector grows.
    m_frames.emplace_back(name, std::make_unique<Canvas>(width, height));
    return *m_frames.back().second;
}

std::vector<PackedFrame> Sheet::pack(int textureWidth, int* textureHeight) const {
    std::vector<size_t> order(m_frames.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps frames of equal height in the order they were added, so the layout is
    // repeatable.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return m_frames[a].second->height() > m_frames[b].second->height();
    });
    std::vector<PackedFrame> placed;
    int x = kPadding, y = kPadding, shelf = 0;
    for (size_t i : order) {
        const Canvas& c = *m_frames[i].second;
        // In a 1024 texture, 500 px frames go to x = 2 and 504; the third would need 1508 and
        // starts a new row. The x test places an overwide frame at the row start instead of
        // opening an empty row.
        if (x + c.width() + kPadding > textureWidth && x > kPadding) {
            y += shelf + kPadding;
            x = kPadding;
            shelf = 0;
        }
        placed.push_back({m_frames[i].first, x, y, c.width(), c.height()});
        x += c.width() + kPadding;
        shelf = std::max(shelf, c.height());
    }
    *textureHeight = y + shelf + kPadding;
    return placed;
}

void Sheet::write(Output& out, const std::string& plist, const std::string& texture) const {
    int widest = 0;
    for (const auto& f : m_frames) widest = std::max(widest, f.second->width());
    // A widest frame of 1100 gives 1104, so every frame fits with its padding.
    const int width = std::max(1024, widest + 2 * kPadding);
    int height = 0;
    const std::vector<PackedFrame> frames = pack(width, &height);
    Canvas atlas(width, height);
    for (const PackedFrame& f : frames) {
        // Canvases are found again by name, so names must be unique within a sheet.
        const auto it =
            std::find_if(m_frames.begin(), m_frames.end(), [&](const auto& e) { return e.first == f.name; });
        cairo_set_source_surface(atlas.cr(), it->second->surface(), f.x, f.y);
        cairo_paint(atlas.cr());
    }
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    const std::string base = texture.substr(texture.find_last_of('/') + 1);
    atlas.savePng(out.path(texture));
    out.writeText(plist, sheetPlist(frames, base, width, height));
}

std::string sheetPlist(const std::vector<PackedFrame>& frames, const std::string& textureName, int textureWidth,
                       int textureHeight) {
    std::ostringstream s;
    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
      << "  <key>frames</key>\n  <dict>\n";
    for (const PackedFrame& f : frames) {
        s << "    <key>" << f.name << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << f.x << ',' << f.y << "},{" << f.w << ',' << f.h << "}}</string>\n"
          << "      <key>offset</key><string>{0,0}</string>\n"
          << "      <key>rotated</key><false/>\n"
          << "      <key>sourceSize</key><string>{" << f.w << ',' << f.h << "}</string>\n"
          << "    </dict>\n";
    }
    s << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>textureFileName</key><string>" << textureName << "</string>\n"
      << "    <key>size</key><string>{" << textureWidth << ',' << textureHeight << "}</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
    return s.str();
}

}  // namespace art
