// Trophy pictures of the four types, in colour and in grey (not yet
// earned), and the trophy screen's shelf and selection light.

#include <cmath>
#include <cstdint>

#include "art/icons.h"
#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

namespace {

// The tails reach 1.6 r below cy, so the caller has to leave room there. They are drawn first, and
// the disc covers the place where they cross.
void rosette(const Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    // Ribbon tails.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx + s * r * 0.2, cy + r * 0.4);
        cairo_line_to(cr, cx + s * r * 0.75, cy + r * 1.55);
        cairo_line_to(cr, cx + s * r * 0.35, cy + r * 1.35);
        cairo_line_to(cr, cx + s * r * 0.1, cy + r * 1.6);
        cairo_line_to(cr, cx - s * r * 0.2, cy + r * 0.5);
        cairo_close_path(cr);
        c.setColor(s < 0 ? palette::kSky : palette::kSky.lighter(-0.2));
        cairo_fill_preserve(cr);
        c.setColor(palette::kCocoa);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    starPath(cr, cx, cy, r * 1.05, r * 0.85, 16, 0);
    // The copy belongs to this function and must be destroyed after paintBody has used it.
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, cy - r, cy + r,
              {palette::kSky.lighter(0.35), palette::kSky.lighter(-0.2), palette::kCocoa, 2, 2, 0.3});
    cairo_path_destroy(path);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * M_PI);
    Pattern gold = verticalGradient(cy - r, cy + r, Rgba{1, 0.92, 0.5}, Rgba{0.9, 0.6, 0.1});
    cairo_set_source(cr, gold.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_stroke(cr);
    starPath(cr, cx, cy, r * 0.42, r * 0.18, 5, 0);
    c.setColor(palette::kWhite);
    cairo_fill(cr);
}

void crown(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - s, cy + s * 0.55);
    cairo_line_to(cr, cx - s * 1.05, cy - s * 0.45);
    cairo_line_to(cr, cx - s * 0.5, cy);
    cairo_line_to(cr, cx, cy - s * 0.75);
    cairo_line_to(cr, cx + s * 0.5, cy);
    cairo_line_to(cr, cx + s * 1.05, cy - s * 0.45);
    cairo_line_to(cr, cx + s, cy + s * 0.55);
    cairo_close_path(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, cy - s, cy + s * 0.6,
              {Rgba{1, 0.92, 0.45}, Rgba{0.9, 0.58, 0.08}, palette::kCocoa, 2.5, 2, 0.4});
    cairo_path_destroy(path);
    // Drawn after the body, the band hides the crown's lower edge at 0.55 s.
    roundedRectPath(cr, cx - s * 1.05, cy + s * 0.45, s * 2.1, s * 0.4, s * 0.1);
    c.setColor(palette::kGrape);
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // These are the three tips of the outline above, in units of s; if the outline changes, the
    // gems must follow.
    const double gems[][2] = {{-1.05, -0.45}, {0, -0.75}, {1.05, -0.45}};
    for (auto& g : gems) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + g[0] * s, cy + g[1] * s, s * 0.14, 0, 2 * M_PI);
        c.setColor(palette::kBerry);
        cairo_fill_preserve(cr);
        c.setColor(palette::kCocoa);
        cairo_stroke(cr);
    }
    // The three arcs gather in one path and are filled together below; cairo_new_sub_path keeps
    // lines from joining them.
    for (int i = -1; i <= 1; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + i * s * 0.55, cy + s * 0.65, s * 0.09, 0, 2 * M_PI);
    }
    c.setColor(palette::kMint);
    cairo_fill(cr);
}

// Turns the picture grey, keeping its alpha: a trophy not yet earned.
void desaturate(const Canvas& c) {
    // Cairo may still hold drawing that has not reached the pixels, so it is flushed before they
    // are read. Marking the surface dirty at the end tells cairo that its pixels were changed
    // directly.
    cairo_surface_flush(c.surface());
    unsigned char* data = cairo_image_surface_get_data(c.surface());
    int stride = cairo_image_surface_get_stride(c.surface());
    for (int y = 0; y < c.height(); ++y) {
        // Rows are stride bytes apart, which can be more than the width times four, so the step is
        // made in bytes before the cast.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < c.width(); ++x) {
            // The pixel is read as one whole word with alpha in its top byte, so the shifts do not
            // depend on byte order.
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            double r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Premultiplied: the grey stays below alpha; the whole picture a little see-through.
            double lum = 0.30 * r + 0.59 * g + 0.11 * b;
            double fade = 0.8;
            // Opaque white (a = 255, lum = 255) becomes v = 136 and opaque black v = 44, both with
            // alpha 204. Scaling v and alpha by the same fade keeps v from exceeding alpha, as
            // premultiplied pixels require, and a clear pixel stays 0.
            uint32_t v = static_cast<uint32_t>(std::min<double>(a, lum * 0.45 + a * 0.22) * fade);
            uint32_t alpha = static_cast<uint32_t>(a * fade);
            row[x] = (alpha << 24) | (v << 16) | (v << 8) | v;
        }
    }
    cairo_surface_mark_dirty(c.surface());
}

// Types 0 and 1 are cups of different colour and size, 2 is the rosette and 3, the default case,
// the crown. Another type is refused before anything is drawn.
void drawTrophy(const Canvas& c, const ManifestEntry& e) {
    int type = static_cast<int>(e.number("type", -1));
    if (type < 0 || type > 3) throw StyleError("trophy needs type=0..3");
    double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    // Pedestal glow.
    ellipsePath(cr, w / 2, h - 10, w * 0.38, 7);
    c.setColor(Rgba{0.2, 0.1, 0.05, 0.3});
    cairo_fill(cr);
    switch (type) {
        case 0:
            paintCup(c, w / 2, h * 0.5, w * 0.42, Rgba{0.74, 0.42, 0.18});
            break;
        case 1:
            paintCup(c, w / 2, h * 0.5, w * 0.46, palette::kGold);
            break;
        case 2:
            // The centre is higher than for the other types because the tails hang below it: at
            // 100 by 100 they end at y = 84, just above the middle of the shadow at 90.
            rosette(c, w / 2, h * 0.36, w * 0.3);
            break;
        default:
            crown(c, w / 2, h * 0.5, w * 0.36);
            break;
    }
    // This has to come last, since it changes the pixels drawn so far, the shadow included. Only
    // the exact value 1 counts.
    if (e.param("gray") == "1") desaturate(c);
}

// A shelf row of the trophy screen.
void drawShelf(const Canvas& c, const ManifestEntry&) {
    double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    roundedRectPath(cr, 2, 2, w - 4, h - 6, 16);
    Pattern back = verticalGradient(0, h, Rgba{1.0, 0.93, 0.8}, Rgba{0.96, 0.84, 0.64});
    cairo_set_source(cr, back.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoaSoft);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The plank the trophies stand on.
    double py = h - 26;
    roundedRectPath(cr, 8, py, w - 16, 14, 5);
    Pattern plank = verticalGradient(py, py + 14, Rgba{0.72, 0.46, 0.24}, Rgba{0.5, 0.3, 0.14});
    cairo_set_source(cr, plank.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The light behind the selected trophy.
// The light of the selected trophy. The screen draws it above the trophy,
// so its middle stays clear and the glow rings the picture.
void drawSelectLight(const Canvas& c, const ManifestEntry&) {
    double w = c.width(), h = c.height();
    cairo_save(c.cr());
    // Maps the unit circle to an ellipse touching all four edges, so a gradient of radius 1 fits
    // any picture shape.
    cairo_translate(c.cr(), w / 2, h / 2);
    cairo_scale(c.cr(), w / 2, h / 2);
    Pattern glow = radialGradient(0, 0, 1, Rgba{1, 1, 0.75, 0.12}, Rgba{1, 0.85, 0.3, 0});
    // Alpha goes from 0.12 in the middle through 0.18 to its peak of 0.5 at 0.85 of the radius,
    // then to 0 at the rim, which makes the ring.
    glow.stop(0.55, Rgba{1, 0.95, 0.6, 0.18});
    glow.stop(0.85, Rgba{1, 0.9, 0.4, 0.5});
    cairo_set_source(c.cr(), glow.get());
    cairo_paint(c.cr());
    // Back to pixel units before the frame, whose corners and line width would otherwise be scaled
    // too.
    cairo_restore(c.cr());
    roundedRectPath(c.cr(), 4, 4, w - 8, h - 8, 20);
    c.setColor(palette::kSun);
    cairo_set_line_width(c.cr(), 4);
    cairo_stroke(c.cr());
}

}  // namespace

void registerTrophyStyles(StyleTable& t) {
    t["trophy"] = drawTrophy;
    t["shelf"] = drawShelf;
    t["selectlight"] = drawSelectLight;
}

}  // namespace assetgen
