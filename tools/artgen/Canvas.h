// SPDX-License-Identifier: MIT
// A picture being drawn: a Cairo ARGB surface with its context, saved as PNG or JPEG.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Canvas(Canvas&& other) noexcept;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Both return false (after a message on stderr) when the file cannot be written.
    bool savePng(const std::string& path) const;
    // JPEG has no alpha: transparent pixels come out over white.
    bool saveJpg(const std::string& path, int quality = 85) const;

private:
    int m_width, m_height;
    cairo_surface_t* m_surface;  //!< owned
    cairo_t* m_cr;               //!< owned
};

}  // namespace art
