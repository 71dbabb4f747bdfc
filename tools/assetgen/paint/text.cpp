/*
 * Draws words centred on their ink rather than on their advance widths. setFontFile stores the
 * path from which each thread opens its own FreeType face on first use, so the path must be in
 * place before drawing starts. The drawing functions select that face, measure the text, derive
 * the baseline origin from the measured box and then paint. drawText works on unhinted outline
 * paths, which it can stroke, shrink and space out, while drawCrispText shows hinted glyphs at
 * whole pixels.
 */
#include "paint/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <memory>

namespace assetgen {

namespace {

std::string g_fontPath;

// FreeType faces are not to be shared between threads: each drawing thread
// opens its own.
struct ThreadFont {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;

    // A failure at either FreeType step leaves cairoFace null, which is what setFontFile reports.
    ThreadFont() {
        if (FT_Init_FreeType(&library) != 0) return;
        if (FT_New_Face(library, g_fontPath.c_str(), 0, &face) != 0) {
            face = nullptr;
            return;
        }
        cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
    // Releases in reverse order of creation: FT_Done_FreeType also discards the library's open
    // faces, so the face has to go before it.
    ~ThreadFont() {
        if (cairoFace) cairo_font_face_destroy(cairoFace);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

cairo_font_face_t* threadFace() {
    thread_local ThreadFont font;
    return font.cairoFace;
}

void selectFont(cairo_t* cr, double size, bool hinted) {
    cairo_set_font_face(cr, threadFace());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Without hinting, outlines and advances scale in proportion to the size, which the shrinking
    // in drawText relies on.
    cairo_font_options_set_hint_style(options, hinted ? CAIRO_HINT_STYLE_FULL : CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, hinted ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Adds the text as a path, with optional extra spacing between characters,
// starting at (x, y) on the baseline.
void textPath(cairo_t* cr, std::string_view text, double x, double y, double spacing) {
    if (spacing == 0) {
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, std::string(text).c_str());
        return;
    }
    // Step through UTF-8 characters.
    size_t i = 0;
    while (i < text.size()) {
        // The lead byte tells the length: 0xC3 starts a two-byte character, 0xE2 a three-byte one.
        // Cutting between those bytes would hand cairo invalid UTF-8.
        size_t len = 1;
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        std::string ch(text.substr(i, len));
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, ch.c_str());
        cairo_text_extents_t ext;
        cairo_text_extents(cr, ch.c_str(), &ext);
        x += ext.x_advance + spacing;
        i += len;
    }
}

cairo_text_extents_t inkExtents(cairo_t* cr, std::string_view text, double spacing) {
    cairo_save(cr);
    cairo_new_path(cr);
    textPath(cr, text, 0, 0, spacing);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // The path is not part of what cairo_save keeps, so it is cleared by hand; otherwise the
    // measured text would stay behind for the caller's next fill.
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_text_extents_t ext{};
    ext.x_bearing = x0;
    ext.y_bearing = y0;
    ext.width = x1 - x0;
    ext.height = y1 - y0;
    return ext;
}

}  // namespace

bool setFontFile(const std::string& path) {
    g_fontPath = path;
    return threadFace() != nullptr;
}

TextBox measureText(const Canvas& canvas, std::string_view text, double size) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    selectFont(cr, size, false);
    cairo_text_extents_t ext = inkExtents(cr, text, 0);
    cairo_restore(cr);
    return {ext.width, ext.height};
}

void drawText(const Canvas& canvas, std::string_view text, const TextStyle& style, double cx, double cy) {
    if (text.empty()) return;
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    double size = style.size;
    selectFont(cr, size, false);
    cairo_text_extents_t ext = inkExtents(cr, text, style.letterSpacing);
    double room = style.maxWidth - style.outlineWidth;
    if (style.maxWidth > 0 && ext.width > room) {
        // With size 20, maxWidth 100, no outline and ink 125 wide, size becomes 16. A
        // letterSpacing of 2 then becomes 1.6, so the gaps shrink along with the glyphs.
        size *= room / ext.width;
        selectFont(cr, size, false);
        ext = inkExtents(cr, text, style.letterSpacing * size / style.size);
    }
    double spacing = style.letterSpacing * size / style.size;
    // Subtracting the bearing turns an ink edge into a text origin: ink 40 wide with bearing 2,
    // centred on 50, needs x = 28 and covers 30 to 70.
    double x = cx - ext.width / 2 - ext.x_bearing;
    double y = cy - ext.height / 2 - ext.y_bearing;
    double top = cy - ext.height / 2;
    double bottom = cy + ext.height / 2;
    if (style.shadow > 0) {
        cairo_new_path(cr);
        textPath(cr, text, x, y + style.shadow, spacing);
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.35);
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    textPath(cr, text, x, y, spacing);
    if (style.outlineWidth > 0) {
        canvas.setColor(style.outline);
        cairo_set_line_width(cr, style.outlineWidth * 2);  // half of it is covered by the fill
        cairo_stroke_preserve(cr);
    }
    Pattern fill = verticalGradient(top, bottom, style.fill, style.fillBottom);
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawCrispText(const Canvas& canvas, std::string_view text, double size, const Rgba& color, double cx,
                   double cy) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    selectFont(cr, size, true);
    std::string s(text);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // Hinted shapes are fitted to the pixel grid, so a fractional origin would blur them; 6.5
    // becomes 7.
    double x = std::round(cx - ext.width / 2 - ext.x_bearing);
    double y = std::round(cy - ext.height / 2 - ext.y_bearing);
    canvas.setColor(color);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
    cairo_restore(cr);
}

}  // namespace assetgen
