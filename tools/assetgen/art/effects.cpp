// Effects: the three frames of a clearing piece, the coin burst sheet, the
// tutorials' pulsing circle, the snowflake of the trophy popup, the
// desktop hint's frame.

#include <algorithm>
#include <cmath>

#include "art/icons.h"
#include "art/styles.h"

namespace assetgen {

namespace {

// A missing frame falls back to -1, which lies below both ranges used here (1..3 and 0..3), so
// leaving it out raises the same StyleError as a wrong value. The cast drops the fraction first:
// 2.9 is taken as frame 2.
int frameParam(const ManifestEntry& e, int first, int last) {
    int frame = static_cast<int>(e.number("frame", -1));
    if (frame < first || frame > last) {
        throw StyleError("frame must be " + std::to_string(first) + ".." + std::to_string(last));
    }
    return frame;
}

// A clearing burst; frame 1 a bright flash, 2 a ring of sparks, 3 fading dust.
void paintBurst(const Canvas& c, double cx, double cy, double r, int frame) {
    cairo_t* cr = c.cr();
    double t = (frame - 1) / 2.0;  // 0, 0.5, 1
    // The glow's reach grows from r / 2 to r while its centre fades from alpha 0.95 to 0.25. The
    // outer colour has alpha 0, so cairo_paint, which covers the whole clip area, shows no edge
    // beyond that reach.
    Pattern flash =
        radialGradient(cx, cy, r * (0.5 + 0.5 * t), Rgba{1, 1, 0.85, 0.95 - 0.7 * t}, Rgba{1, 0.8, 0.3, 0});
    cairo_set_source(cr, flash.get());
    cairo_paint(cr);
    int rays = 8;
    for (int i = 0; i < rays; ++i) {
        // The rays stand 45 degrees apart. From frame 1 to frame 3 the whole ring turns by 0.4
        // radians, moves out from 0.35 r to 0.85 r, and its stars shrink from 0.26 r to 0.16 r.
        double a = i * 2 * M_PI / rays + t * 0.4;
        double d = r * (0.35 + 0.5 * t);
        double size = r * (0.26 - 0.1 * t);
        starPath(cr, cx + d * std::cos(a), cy + d * std::sin(a), size, size * 0.35, 4, a);
        c.setColor(i % 2 ? Rgba{1, 1, 1, 1 - 0.6 * t} : Rgba{1, 0.85, 0.25, 1 - 0.5 * t});
        cairo_fill(cr);
    }
    if (frame == 1) {
        starPath(cr, cx, cy, r * 0.55, r * 0.18, 4, 0.2);
        c.setColor(palette::kWhite);
        cairo_fill(cr);
    }
    // Frame 2 gets this ring at 0.65 r, 0.09 r wide with alpha 0.45; frame 3 at 0.85 r, 0.06 r
    // wide with alpha 0.2.
    if (frame >= 2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r * (0.45 + 0.4 * t), 0, 2 * M_PI);
        c.setColor(Rgba{1, 1, 1, 0.7 - 0.5 * t});
        cairo_set_line_width(cr, r * (0.12 - 0.06 * t));
        cairo_stroke(cr);
    }
}

void drawSparkle(const Canvas& c, const ManifestEntry& e) {
    int frame = frameParam(e, 1, 3);
    paintBurst(c, c.width() / 2.0, c.height() / 2.0, std::min(c.width(), c.height()) / 2.0, frame);
}

// Four frames of 304 x 298 in a 2 x 2 sheet: coins bursting out and away.
void drawCoinSheet(const Canvas& c, const ManifestEntry& e) {
    int cols = static_cast<int>(e.number("cols", 2)), rows = static_cast<int>(e.number("rows", 2));
    double fw = static_cast<double>(c.width()) / cols, fh = static_cast<double>(c.height()) / rows;
    cairo_t* cr = c.cr();
    for (int f = 0; f < cols * rows; ++f) {
        const int col = f % cols, row = f / cols;
        double ox = col * fw, oy = row * fh;
        double cx = ox + fw / 2, cy = oy + fh / 2;
        // Frames run row by row, and t goes from 0 in the first to 1 in the last: 0, 1/3, 2/3, 1
        // for the default 2 x 2 sheet.
        double t = static_cast<double>(f) / (cols * rows - 1);
        // The clip keeps the glow's cairo_paint inside this cell. A cairo clip can only shrink, so
        // the restore at the end of the loop is what lets the next cell be drawn at all.
        cairo_save(cr);
        cairo_rectangle(cr, ox, oy, fw, fh);
        cairo_clip(cr);
        Pattern glow = radialGradient(cx, cy, fw * (0.2 + 0.25 * t), Rgba{1, 0.95, 0.6, 0.8 * (1 - t)},
                                      Rgba{1, 0.8, 0.2, 0});
        cairo_set_source(cr, glow.get());
        cairo_paint(cr);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 + 0.3;
            double d = fw * (0.06 + 0.32 * t);
            // Y grows downwards, so the last term lifts the coins, by up to 8% of the frame height
            // in the last frame.
            double x = cx + d * std::cos(a), y = cy + d * std::sin(a) - fh * 0.08 * t;
            paintCoin(c, x, y, fw * (0.075 - 0.02 * t));
        }
        for (int i = 0; i < 10; ++i) {
            double a = i * M_PI / 5;
            double d = fw * (0.15 + 0.3 * t);
            starPath(cr, cx + d * std::cos(a), cy + d * std::sin(a), fw * 0.03 * (1.2 - t), fw * 0.01, 4, 0);
            c.setColor(Rgba{1, 1, 0.8, 1 - 0.8 * t});
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

// The pulsing circle of the tutorials: frame 0..3 grows and fades.
void drawRing(const Canvas& c, const ManifestEntry& e) {
    int frame = frameParam(e, 0, 3);
    cairo_t* cr = c.cr();
    double cx = c.width() / 2.0, cy = c.height() / 2.0, rmax = std::min(cx, cy) - 3;
    double t = frame / 3.0;
    for (int ring = 0; ring < 2; ++ring) {
        // The two circles run half a cycle apart and wrap at 1: frame 1 has k at 1/3 and 5/6,
        // frame 2 at 2/3 and 1/6. Frame 3 is back at frame 0's values, 0 and 0.5.
        double k = std::fmod(t + ring * 0.5, 1.0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, rmax * (0.35 + 0.65 * k), 0, 2 * M_PI);
        c.setColor(palette::kSun.withAlpha(0.95 - 0.7 * k));
        cairo_set_line_width(cr, 5 - 2.5 * k);
        cairo_stroke_preserve(cr);
        c.setColor(palette::kCocoa.withAlpha(0.5 - 0.4 * k));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, rmax * 0.22, 0, 2 * M_PI);
    c.setColor(palette::kWhite.withAlpha(0.7));
    cairo_fill(cr);
}

// A soft six-armed snowflake.
void drawSnow(const Canvas& c, const ManifestEntry&) {
    cairo_t* cr = c.cr();
    double cx = c.width() / 2.0, cy = c.height() / 2.0, r = std::min(cx, cy);
    Pattern halo = radialGradient(cx, cy, r, Rgba{1, 1, 1, 0.9}, Rgba{1, 1, 1, 0});
    cairo_set_source(cr, halo.get());
    cairo_paint(cr);
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a));
    }
    c.setColor(palette::kWhite);
    cairo_set_line_width(cr, r * 0.14);
    cairo_stroke(cr);
}

// The hint's frame round a piece: a warm glow fading inwards from a
// rounded sun-coloured rim, the middle left clear so the piece shows.
void drawHintFrame(const Canvas& c, const ManifestEntry&) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double radius = std::min(w, h) * 0.22;
    // Each stroke is 3 wide but lies only 2.5 further in than the last, so neighbours overlap
    // without gaps. Alpha falls from 0.5 to 0.1 at inset 14.5. The floor of 2 on the corner radius
    // matters when the shorter side is under about 42.
    for (int step = 0; step < 6; ++step) {
        const double inset = 2 + step * 2.5;
        roundedRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::max(2.0, radius - inset / 2));
        c.setColor(palette::kSun.withAlpha(0.5 - step * 0.08));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    roundedRectPath(cr, 3, 3, w - 6, h - 6, radius);
    c.setColor(palette::kWhite.withAlpha(0.9));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace

void registerEffectStyles(StyleTable& t) {
    t["hintframe"] = drawHintFrame;
    t["sparkle"] = drawSparkle;
    t["coinsheet"] = drawCoinSheet;
    t["ring"] = drawRing;
    t["snow"] = drawSnow;
}

}  // namespace assetgen
