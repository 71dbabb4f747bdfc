/*
 * Wraps a cairo image surface and supplies the shapes and finishes that pictures are painted with.
 * The path functions only add an outline to the context's current path and leave filling or
 * stroking to the caller. paintBody takes a copied path, because it has to lay the same outline
 * down again for each layer, and paintPanel shows the pattern: build, copy, paint, destroy.
 * mutePicture skips cairo's drawing and edits the pixels in place, so it belongs after the last
 * drawing step and before savePng.
 */
#include "paint/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {

// Members are initialised in the order in which the class declares them, so m_surface has to be
// declared before m_cr, which is created from it.
Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void Canvas::setColor(const Rgba& c) const { cairo_set_source_rgba(m_cr, c.r, c.g, c.b, c.a); }

bool Canvas::savePng(const std::string& path) const {
    // Drawing that cairo still holds back must reach the image before it is written out.
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Pattern::stop(double offset, const Rgba& c) const {
    cairo_pattern_add_color_stop_rgba(m_pattern, offset, c.r, c.g, c.b, c.a);
}

// Offsets 0 and 1 lie at y0 and y1. Beyond them cairo extends a gradient with its end colours, so
// a shape that reaches past the range is still filled.
Pattern verticalGradient(double y0, double y1, const Rgba& top, const Rgba& bottom) {
    Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
    p.stop(0, top);
    p.stop(1, bottom);
    return p;
}

Pattern radialGradient(double cx, double cy, double r, const Rgba& inner, const Rgba& outer) {
    Pattern p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, r));
    p.stop(0, inner);
    p.stop(1, outer);
    return p;
}

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is held to half the shorter side so that the corner arcs cannot overlap: a 100 by
    // 20 box with radius 30 gets 10 and ends in half circles. cairo_arc itself adds the straight
    // line from the end of one arc to the start of the next.
    double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        // Tips and notches alternate at equal angles: 5 points give 10 vertices, 36 degrees apart.
        // Subtracting a quarter turn puts the first tip straight up when rotation is 0, since y
        // grows downwards.
        double a = rotation - M_PI / 2 + i * M_PI / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
    // Two lobes and a point, drawn in a box of width 2s centred on (cx, cy).
    cairo_new_sub_path(cr);
    // Starts at the bottom point, climbs the left side, passes over the left lobe to the notch at
    // cy - 0.5s, and returns through the same curves mirrored.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.60, cx - s * 1.05, cy + s * 0.25, cx - s * 1.0,
                   cy - s * 0.30);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.85, cx - s * 0.25, cy - s * 1.0, cx, cy - s * 0.50);
    cairo_curve_to(cr, cx + s * 0.25, cy - s * 1.0, cx + s * 0.95, cy - s * 0.85, cx + s * 1.0,
                   cy - s * 0.30);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.25, cx + s * 0.35, cy + s * 0.60, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, double cx, double cy, double radius, int sides, double rotation,
                 double cornerRadius) {
    // Corners rounded by arcs tangent to both sides.
    cairo_new_sub_path(cr);
    // For a hexagon the interior angle is 120 degrees. With cornerRadius 10 the inset is 10 / sin
    // 60, about 11.5, which puts the arc's centre exactly 10 from both sides that meet at the
    // corner. Each arc then turns 60 degrees, centred on the direction of its corner, and the six
    // together make a full turn.
    double interior = M_PI - 2 * M_PI / sides;
    double inset = cornerRadius / std::sin(interior / 2);
    for (int i = 0; i < sides; ++i) {
        double a = rotation - M_PI / 2 + i * 2 * M_PI / sides;
        double vx = cx + (radius - inset) * std::cos(a);
        double vy = cy + (radius - inset) * std::sin(a);
        double start = a - (M_PI - interior) / 2;
        cairo_arc(cr, vx, vy, cornerRadius, start, start + (M_PI - interior));
    }
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Cairo stores path points already transformed, so the ellipse stays after the restore while
    // the uneven scale does not; a later stroke therefore has the same width all round. Neither
    // radius may be 0, because cairo rejects a scale that cannot be inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Paints from back to front: shadow, fill, gloss, outline; a layer whose amount is 0 is left out.
// The path is only read and still belongs to the caller. The context's current path is lost, so a
// caller that needs it must have copied it.
void paintBody(const Canvas& canvas, cairo_path_t* path, double y0, double y1, const BodyStyle& style) {
    cairo_t* cr = canvas.cr();
    if (style.shadow > 0) {
        cairo_save(cr);
        // The path is appended under the shifted matrix, which is what moves the shadow down.
        cairo_translate(cr, 0, style.shadow);
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.05, 0.28);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    Pattern fill = verticalGradient(y0, y1, style.top, style.bottom);
    cairo_set_source(cr, fill.get());
    // The path is kept because the gloss uses it as its clip.
    cairo_fill_preserve(cr);
    if (style.gloss > 0) {
        // Gloss: the body clipped to its upper half, fading down.
        cairo_save(cr);
        cairo_clip(cr);
        // With y0 = 0 and y1 = 100 the gloss fades out at 55. The rectangle may span the whole
        // canvas because the clip trims it to the body, and the restore lifts that clip before the
        // outline is drawn.
        double mid = y0 + (y1 - y0) * 0.55;
        Pattern gloss =
            verticalGradient(y0, mid, palette::kWhite.withAlpha(style.gloss), palette::kWhite.withAlpha(0));
        cairo_set_source(cr, gloss.get());
        cairo_rectangle(cr, 0, y0, canvas.width(), mid - y0);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (style.outlineWidth > 0) {
        // The stroke is centred on the path, so half of its width falls outside the body. Drawing
        // it last covers the edges of the fill and the gloss.
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        canvas.setColor(style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

void paintPanel(const Canvas& canvas, double x, double y, double w, double h, double radius, const Rgba& fill,
                const Rgba& border) {
    cairo_t* cr = canvas.cr();
    // The border is 2.5 % of the shorter side but at least 2: a 400x200 panel gets 5, and an 80x40
    // one gets 2 instead of 1.
    double bw = std::max(2.0, std::min(w, h) * 0.025);
    // Moving the path in by half the border keeps the outer half of the stroke inside the given
    // box.
    roundedRectPath(cr, x + bw / 2, y + bw / 2, w - bw, h - bw - 3, radius);
    // paintBody clears the current path, so it is given a copy, which this function has to
    // destroy.
    cairo_path_t* path = cairo_copy_path(cr);
    BodyStyle style{fill.lighter(0.25), fill.lighter(-0.06), border, bw, 3.0, 0.0};
    paintBody(canvas, path, y, y + h, style);
    cairo_path_destroy(path);
    // Inner rim: a thin light line inside the border.
    roundedRectPath(cr, x + bw * 2, y + bw * 2, w - bw * 4, h - bw * 4 - 3, std::max(1.0, radius - bw * 1.5));
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, std::max(1.0, bw * 0.6));
    cairo_stroke(cr);
}

void mutePicture(const Canvas& canvas) {
    constexpr double kColourKept = 0.25;
    constexpr double kBrightness = 0.8;
    // Pending drawing must be in the image before its memory is touched, and mark_dirty below
    // tells cairo that the pixels have changed.
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows are found by stride, which may be larger than width times 4. A pixel is one 32-bit
        // word with alpha in the top byte, so the shifts work for either byte order.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            const uint32_t p = row[x];
            const double channel[3] = {static_cast<double>((p >> 16) & 0xff),
                                       static_cast<double>((p >> 8) & 0xff), static_cast<double>(p & 0xff)};
            // Opaque pure red has a luminance of 76.5. Red becomes (76.5 + 178.5 * 0.25) * 0.8 =
            // 96.9, stored as 96, and green and blue become 45.9, stored as 45. The weights add up
            // to 1, so a grey pixel only gets darker.
            const double lum = 0.30 * channel[0] + 0.59 * channel[1] + 0.11 * channel[2];
            // Alpha is carried over and the colour bits start at zero, so the loop can OR each
            // channel into its place.
            uint32_t out = p & 0xff000000u;
            // Premultiplied: a channel scaled down stays below alpha.
            for (int k = 0; k < 3; ++k) {
                const double v = (lum + (channel[k] - lum) * kColourKept) * kBrightness;
                out |= static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << (16 - 8 * k);
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

}  // namespace assetgen
