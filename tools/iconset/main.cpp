// SPDX-License-Identifier: MIT
// iconset: writes the program's icon into a hicolor icon theme tree.
//
//   iconset <folder> SIZE...   <folder>/SIZExSIZE/apps/quibbet.png for each SIZE, and
//                              <folder>/scalable/apps/quibbet.svg
#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Art.h"

namespace {

// Renders the icon at one pixel size into folder/SIZExSIZE/apps, for example 48x48/apps.
// create_directories makes the missing parent folders and accepts a folder that is already there,
// so the tool can be run again over an existing tree.
bool writePng(const std::filesystem::path& folder, int size) {
    const std::filesystem::path dir = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // The drawing is laid out in kIconArea units, so this scale fits the same drawing to the
    // requested pixel size.
    cairo_scale(cr, size / art::kIconArea, size / art::kIconArea);
    art::drawProgramIcon(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, (dir / "quibbet.png").c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

bool writeSvg(const std::filesystem::path& folder) {
    const std::filesystem::path dir = folder / "scalable" / "apps";
    std::filesystem::create_directories(dir);
    // The SVG canvas is itself kIconArea units wide and high, so the drawing needs no scale here.
    cairo_surface_t* surface = cairo_svg_surface_create((dir / "quibbet.svg").c_str(), art::kIconArea, art::kIconArea);
    cairo_t* cr = cairo_create(surface);
    art::drawProgramIcon(cr);
    cairo_destroy(cr);
    // Finishing writes out the rest of the document, so the status read next also covers errors
    // from that last write.
    cairo_surface_finish(surface);
    const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: iconset <folder> SIZE...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        // atoi gives 0 for text that does not start with a number, which the range test then
        // rejects. The first failure ends the run and leaves the files already written in place.
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 4096 || !writePng(folder, size)) {
            std::fprintf(stderr, "iconset: cannot write the %s px icon\n", argv[i]);
            return 1;
        }
    }
    if (!writeSvg(folder)) {
        std::fprintf(stderr, "iconset: cannot write the SVG icon\n");
        return 1;
    }
    return 0;
}
