// SPDX-License-Identifier: MIT
#include "ContentWriter.h"

// Static: the game links this library beside others that carry the same encoder.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>  // Required for: stbi_write_jpg()

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

namespace lvl {

// Pads the number to two digits, so theme "pets" with number 3 gives set_pets_03.png.
std::string SetPlan::icon() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "set_%s_%02d.png", themeName.c_str(), number);
    return buf;
}

// Returns a name without an extension: theme "land", number 2, level 5 gives land_02_05.
std::string SetPlan::chapterIcon(int level) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s_%02d_%02d", themeName.c_str(), number, level);
    return buf;
}

std::vector<unsigned char> encodeJpeg(cairo_surface_t* picture) {
    // Drawing that cairo still holds back must reach the pixel buffer before it is read directly.
    cairo_surface_flush(picture);
    int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    int stride = cairo_image_surface_get_stride(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        // Rows start stride bytes apart, and stride may be larger than w * 4, so each row is found
        // from the stride and not from the width.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            unsigned char* o = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            // A cairo 32-bit pixel is one native-endian number with red in bits 16 to 23, green in
            // 8 to 15 and blue in 0 to 7. The top byte is dropped, so 0xFF3366CC becomes 33, 66,
            // CC.
            o[0] = (row[x] >> 16) & 0xFF;
            o[1] = (row[x] >> 8) & 0xFF;
            o[2] = row[x] & 0xFF;
        }
    }
    std::vector<unsigned char> jpeg;
    // The encoder hands over its output in pieces, so this callback adds each piece to the end of
    // the vector passed as context.
    auto append = [](void* context, void* bytes, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        out->insert(out->end(), static_cast<unsigned char*>(bytes), static_cast<unsigned char*>(bytes) + size);
    };
    // Clearing the vector turns a failed encode into the empty result that callers test for,
    // instead of a partial picture.
    if (!stbi_write_jpg_to_func(append, &jpeg, w, h, 3, rgb.data(), kJpegQuality)) jpeg.clear();
    return jpeg;
}

// Lines keep the order of the vector, and an empty vector gives an empty text. The x and y written
// are the centre of the difference, as the outlines in writeContactSheet show.
std::string pointsText(const std::vector<Difference>& diffs) {
    std::string text;
    for (const Difference& d : diffs)
        text += std::to_string(d.x) + ',' + std::to_string(d.y) + ',' + std::to_string(d.w) + ',' +
                std::to_string(d.h) + '\n';
    return text;
}

bool writeBytes(const void* bytes, size_t size, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // If the file could not be opened the stream is already in a failed state, this write does
    // nothing and the function returns false.
    out.write(static_cast<const char*>(bytes), std::streamsize(size));
    return bool(out);
}

namespace {

// Puts the comma before each id except the first, so 3, 7, 9 becomes "3,7,9" and an empty list
// becomes an empty string.
std::string joinIds(const std::vector<int>& ids) {
    std::string s;
    for (size_t i = 0; i < ids.size(); ++i) s += (i ? "," : "") + std::to_string(ids[i]);
    return s;
}

// Any id other than 1001 and 1002 is labelled pets, so a new theme needs its own case here and in
// the loop of writeTables.
const char* themeLabel(int theme) { return theme == 1001 ? "food" : theme == 1002 ? "landscape" : "pets"; }

}  // namespace

// The three tables form a chain: a theme lists its set ids, a set lists its chapter ids, and a
// chapter names its picture. Ids and rows follow the order of the sets argument.
bool writeTables(const std::vector<SetPlan>& sets, const std::string& xmlDir) {
    const char* head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    std::ofstream modle(xmlDir + "/modle_c.xml", std::ios::binary);
    modle << head << "<modle_c>\n  <modle>\n";
    // Themes without sets still get an item, with an empty sunmodel list.
    for (int theme : {1001, 1002, 1003}) {
        std::vector<int> ids;
        for (const SetPlan& s : sets)
            if (s.theme == theme) ids.push_back(s.id);
        modle << "    <item><id>" << theme << "</id><name>" << themeLabel(theme) << "</name><sunmodel>" << joinIds(ids)
              << "</sunmodel></item>\n";
    }
    modle << "  </modle>\n</modle_c>\n";

    std::ofstream sun(xmlDir + "/sunmodel_c.xml", std::ios::binary);
    sun << head << "<sunmodel_c>\n  <sunmodel>\n";
    for (const SetPlan& s : sets)
        sun << "    <item><id>" << s.id << "</id><chapter>" << joinIds(s.chapterIds) << "</chapter><icon>" << s.icon()
            << "</icon><version>1</version></item>\n";
    sun << "  </sunmodel>\n</sunmodel_c>\n";

    std::ofstream chapter(xmlDir + "/chapter_c.xml", std::ios::binary);
    chapter << head << "<chapter_c>\n  <chapter>\n";
    // The position in chapterIds decides the level number in the picture name, counted from 1, so
    // reordering the ids changes which picture a chapter gets.
    for (const SetPlan& s : sets)
        for (size_t i = 0; i < s.chapterIds.size(); ++i)
            chapter << "    <item><id>" << s.chapterIds[i] << "</id><icon>" << s.chapterIcon(int(i) + 1)
                    << "</icon></item>\n";
    chapter << "  </chapter>\n</chapter_c>\n";
    // Each stream turns false after a failed open or write. One failure does not stop the other
    // tables from being attempted.
    return modle && sun && chapter;
}

bool writeSetIcon(cairo_surface_t* picture, const std::string& path) {
    const int w = 300, h = 200;
    cairo_surface_t* icon = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(icon);
    roundRectPath(cr, 2, 2, w - 4, h - 4, 22);
    cairo_save(cr);
    // The clip keeps the path for the border stroke below. Restoring the state lifts the clip and
    // the scale but not the path, so the stroke is 5 pixels wide and its outer half is not clipped
    // away.
    cairo_clip_preserve(cr);
    cairo_scale(cr, 0.5, 0.5);
    // At half scale the icon shows 400 units of the picture's height, and this offset centres that
    // band. A picture 560 units high, for example, would be moved up by 80.
    cairo_set_source_surface(cr, picture, 0, -(kPictureHeight - 2 * h) / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(icon, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(icon);
    return ok;
}

bool writeContactSheet(const std::vector<std::vector<SheetEntry>>& rows, double scale, const std::string& path) {
    const int tw = int(kPictureWidth * scale), th = int(kPictureHeight * scale), gap = 8, label = 18;
    size_t columns = 0;
    // The extra column holds the base picture, which stands left of the copies.
    for (const auto& row : rows) columns = std::max(columns, row.size() + 1);
    // Each column takes a thumbnail and a gap, plus one closing gap: three columns of 150 pixels
    // need 3 * 158 + 8 = 482.
    int width = int(columns) * (tw + gap) + gap;
    int height = int(rows.size()) * (th + gap + label) + gap;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.2);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    auto thumb = [&](cairo_surface_t* pic, int col, int row, const std::vector<Difference>* diffs,
                     const std::string& text) {
        // This is the thumbnail's top left corner, below the strip kept for its label. With tw at
        // 150, column 1 of row 0 starts at x = 8 + 158 = 166 and y = 8 + 18 = 26.
        double x = gap + col * (tw + gap), y = gap + row * (th + gap + label) + label;
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        cairo_move_to(cr, x, y - 5);
        cairo_show_text(cr, text.c_str());
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, pic, 0, 0);
        cairo_paint(cr);
        if (diffs) {
            // A difference is stored by its centre, so half its size is subtracted. The rectangles
            // gather in one path and are stroked together.
            for (const Difference& d : *diffs) cairo_rectangle(cr, d.x - d.w / 2, d.y - d.h / 2, d.w, d.h);
            cairo_set_source_rgb(cr, 1, 0.1, 0.2);
            // Dividing by the scale keeps the outline 2.5 sheet pixels wide: at scale 0.25 the
            // width is 10 units, which shrinks back to 2.5.
            cairo_set_line_width(cr, 2.5 / scale);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        // An empty group has no base to show. Its row stays blank, since the sheet height already
        // counts it.
        if (rows[r].empty()) continue;
        // The base is taken from the group's first entry and labelled with the first word of that
        // entry's label. Without a space, find returns npos and substr keeps the whole label.
        thumb(rows[r][0].base, 0, int(r), nullptr, rows[r][0].label.substr(0, rows[r][0].label.find(' ')) + " base");
        for (size_t c = 0; c < rows[r].size(); ++c)
            thumb(rows[r][c].copy, int(c) + 1, int(r), &rows[r][c].diffs, rows[r][c].label);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace lvl
