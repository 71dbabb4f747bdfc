// The game screen's bars and gauges, the order balloon, and the status bar's
// panels. Positions inside the pictures follow the layouts that place them.

#include <cmath>

#include "art/icons.h"
#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

namespace {

constexpr Rgba kWood{0.62, 0.38, 0.20};
constexpr Rgba kDark{0.22, 0.13, 0.08, 0.78};

void trough(const Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    roundedRectPath(cr, x, y, w, h, h / 2);
    Pattern well = verticalGradient(y, y + h, Rgba{0.18, 0.10, 0.06}, Rgba{0.34, 0.20, 0.12});
    cairo_set_source(cr, well.get());
    cairo_fill_preserve(cr);
    c.setColor(Rgba{1, 0.9, 0.7, 0.6});
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The status bar's dark pill with its cream rim, under every panel of the bar.
void statusPanel(const Canvas& c) {
    const double w = c.width(), h = c.height();
    roundedRectPath(c.cr(), 1, 1, w - 2, h - 2, h / 2);
    c.setColor(kDark);
    cairo_fill_preserve(c.cr());
    c.setColor(palette::kCream.withAlpha(0.8));
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
}

void woodBar(const Canvas& c, double y, double h) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, y, c.width(), h);
    Pattern wood = verticalGradient(y, y + h, kWood.lighter(0.25), kWood.lighter(-0.25));
    cairo_set_source(cr, wood.get());
    cairo_fill(cr);
    // Planks.
    c.setColor(kWood.lighter(-0.4).withAlpha(0.5));
    cairo_set_line_width(cr, 1);
    for (double x = 60; x < c.width(); x += 120) {
        cairo_move_to(cr, x + 0.5, y);
        cairo_line_to(cr, x + 0.5, y + h);
    }
    cairo_stroke(cr);
}

// The top bar of the game: the counter's awning edge, with the double
// gauge's trough at design y 780 (the bar spans 724..800) and its caption=.
void drawHudBar(const Canvas& c, const ManifestEntry& e) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    woodBar(c, 0, h - 8);
    // Scalloped lower edge.
    for (double x = 0; x < w + 20; x += 24) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 12, h - 10, 12, 0, M_PI);
    }
    Pattern scallop =
        verticalGradient(h - 12, h, palette::kBerry.lighter(0.1), palette::kBerry.lighter(-0.2));
    cairo_set_source(cr, scallop.get());
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 14, w, 4);
    c.setColor(palette::kCocoa);
    cairo_fill(cr);
    double gy = e.number("gaugeY", 20), gx0 = e.number("gaugeX0", 155), gx1 = e.number("gaugeX1", 422);
    trough(c, gx0, gy - 13, gx1 - gx0, 26);
    TextStyle t;
    t.size = 11;
    t.fill = palette::kSun;
    t.fillBottom = palette::kSun;
    drawText(c, requireParam(e, "caption"), t, (gx0 + gx1) / 2 - 20, gy + 21);
}

// The bottom of the game: the clock gauge's trough (segments at design y 20).
void drawClockBar(const Canvas& c, const ManifestEntry& e) {
    double w = c.width(), h = c.height();
    woodBar(c, 0, h);
    cairo_rectangle(c.cr(), 0, 0, w, 2);
    c.setColor(palette::kCocoa);
    cairo_fill(c.cr());
    double gy = e.number("gaugeY", 12);
    trough(c, 2, gy - 11, w - 4, 22);
}

// A gauge fill, cut into slices by the game: the same look at every x.
void drawGauge(const Canvas& c, const ManifestEntry& e) {
    Rgba color = parseColor(e.param("color"), palette::kLeaf);
    double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    Pattern fill(cairo_pattern_create_linear(0, 0, 0, h));
    fill.stop(0, color.lighter(0.55));
    fill.stop(0.35, color.lighter(0.1));
    fill.stop(0.75, color);
    fill.stop(1, color.lighter(-0.35));
    cairo_rectangle(cr, 0, 1, w, h - 2);
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 2, w, 2);
    c.setColor(palette::kWhite.withAlpha(0.6));
    cairo_fill(cr);
}

// A small rounded badge (level numbers on pieces, item counts, the clock's
// digits sit on these).
void drawBadge(const Canvas& c, const ManifestEntry& e) {
    Rgba color = parseColor(e.param("color"), palette::kBerry);
    double w = c.width(), h = c.height();
    double ow = std::max(1.0, h * 0.07);
    roundedRectPath(c.cr(), ow / 2, ow / 2, w - ow, h - ow, h / 2);
    cairo_path_t* path = cairo_copy_path(c.cr());
    paintBody(c, path, 0, h,
              {color.lighter(0.2), color.lighter(-0.2), parseColor(e.param("border"), palette::kWhite), ow, 0,
               0.3});
    cairo_path_destroy(path);
}

// The order balloon above a customer: a white bubble whose tail points down
// and right, to the customer standing 18 points to the right of its centre.
void drawBalloon(const Canvas& c, const ManifestEntry&) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    double bodyH = h - 14;
    roundedRectPath(cr, 2, 2, w - 4, bodyH, bodyH * 0.42);
    cairo_move_to(cr, w / 2 + 4, bodyH - 2);
    cairo_line_to(cr, w / 2 + 30, h - 2);
    cairo_line_to(cr, w / 2 + 24, bodyH - 2);
    cairo_close_path(cr);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, 0, h, {palette::kWhite, Rgba{0.95, 0.93, 0.9}, palette::kCocoa, 2.5, 2, 0});
    cairo_path_destroy(path);
    // Cover the seam between bubble and tail.
    cairo_rectangle(cr, w / 2 + 6, bodyH - 5, 17, 5);
    Pattern fill = verticalGradient(0, h, palette::kWhite, Rgba{0.95, 0.93, 0.9});
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
}

// Status bar: the coins panel (a coin at its left end, digits to its right).
void drawCoinPanel(const Canvas& c, const ManifestEntry&) {
    const double h = c.height();
    statusPanel(c);
    paintCoin(c, h / 2 + 2, h / 2, h * 0.36);
}

// Status bar: level panel, its text= ("LV") at its left before the level digits.
void drawLevelPanel(const Canvas& c, const ManifestEntry& e) {
    const double h = c.height();
    statusPanel(c);
    // The digits stand at design x 46..76 of a panel starting at 14.
    roundedRectPath(c.cr(), 24, 5, 44, h - 10, (h - 10) / 2);
    c.setColor(palette::kTangerine.withAlpha(0.9));
    cairo_fill(c.cr());
    TextStyle t;
    t.size = 10;
    t.fill = palette::kSun;
    t.fillBottom = palette::kSun;
    t.maxWidth = 22;
    drawText(c, requireParam(e, "text"), t, 13, h / 2);
}

// The groove of a thin bar (the level progress), its fill drawn by the game.
void drawTroughStyle(const Canvas& c, const ManifestEntry&) { trough(c, 0.75, 0.75, c.width() - 1.5, c.height() - 1.5); }

// Status bar: the hearts row, with five empty heart slots under the icons.
void drawHeartsPanel(const Canvas& c, const ManifestEntry& e) {
    cairo_t* cr = c.cr();
    const double h = c.height();
    statusPanel(c);
    double x0 = e.number("slotX", 59), step = e.number("slotStep", 59), y = e.number("slotY", 26);
    for (int i = 0; i < 5; ++i) {
        heartPath(cr, x0 + step * i, y, 17);
        c.setColor(palette::kWhite.withAlpha(0.18));
        cairo_fill_preserve(cr);
        c.setColor(palette::kWhite.withAlpha(0.35));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The timer's place.
    roundedRectPath(cr, e.number("timerX", 322), 10, 54, h - 20, (h - 20) / 2);
    c.setColor(Rgba{0, 0, 0, 0.3});
    cairo_fill(cr);
}

}  // namespace

void registerHudStyles(StyleTable& t) {
    t["hudbar"] = drawHudBar;
    t["clockbar"] = drawClockBar;
    t["gauge"] = drawGauge;
    t["badge"] = drawBadge;
    t["balloon"] = drawBalloon;
    t["coinpanel"] = drawCoinPanel;
    t["levelpanel"] = drawLevelPanel;
    t["trough"] = drawTroughStyle;
    t["heartspanel"] = drawHeartsPanel;
}

}  // namespace assetgen
