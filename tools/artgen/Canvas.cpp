// SPDX-License-Identifier: MIT
#include "Canvas.h"

#include <cstdio>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>  // Required for: stbi_write_jpg()

namespace art {

// Members are initialised in the order of their declaration, so m_surface must stay declared
// before m_cr, which is created from it. A new ARGB32 surface starts out fully transparent.
Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {}

Canvas::~Canvas() {
    // The checks matter for a canvas that was moved from, whose two pointers are null.
    if (m_cr) cairo_destroy(m_cr);
    if (m_surface) cairo_surface_destroy(m_surface);
}

// Takes over both cairo objects and nulls them in the source, so that each is released once. The
// source keeps its width and height but can no longer be drawn on.
Canvas::Canvas(Canvas&& other) noexcept
    : m_width(other.m_width), m_height(other.m_height), m_surface(other.m_surface), m_cr(other.m_cr) {
    other.m_surface = nullptr;
    other.m_cr = nullptr;
}

bool Canvas::savePng(const std::string& path) const {
    cairo_surface_flush(m_surface);
    if (cairo_surface_write_to_png(m_surface, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool Canvas::saveJpg(const std::string& path, int quality) const {
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    std::vector<unsigned char> rgb(static_cast<size_t>(m_width) * m_height * 3);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Cairo stores premultiplied native-endian 0xAARRGGBB words.
            const uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const unsigned a = px >> 24;
            const unsigned channel[3] = {(px >> 16) & 0xff, (px >> 8) & 0xff, px & 0xff};
            unsigned char* out = &rgb[(static_cast<size_t>(y) * m_width + x) * 3];
            // Lays the pixel over white. The colour is already multiplied by alpha, so adding 255
            // - a is enough: half-transparent red with a = 128 and red = 128 gives 255, 127, 127.
            // A premultiplied channel never exceeds its alpha, so the sum stays within 255.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>(channel[c] + (255 - a));
        }
    }
    if (!stbi_write_jpg(path.c_str(), m_width, m_height, 3, rgb.data(), quality)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace art
