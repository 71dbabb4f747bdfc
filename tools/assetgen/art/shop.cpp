// Pictures of the two shops: item icons, locks, coin packs, the shop
// building at its three levels, and the price tag.

#include <cmath>
#include <string>

#include "art/icons.h"
#include "art/pieces.h"
#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

namespace {

// Shared text style of the shop pictures. The outline grows with the size but stays at 1 or more:
// size 16 gives 1.92, size 8 gives 1. Callers may still change single fields, as the coin pack
// does.
TextStyle bold(double size, const Rgba& fill, const Rgba& outline) {
    TextStyle t;
    t.size = size;
    t.fill = fill;
    t.fillBottom = fill.lighter(-0.08);
    t.outline = outline;
    t.outlineWidth = std::max(1.0, size * 0.12);
    t.shadow = 1;
    return t;
}

void upArrow(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy - s);
    cairo_line_to(cr, cx + s * 0.8, cy);
    cairo_line_to(cr, cx + s * 0.35, cy);
    cairo_line_to(cr, cx + s * 0.35, cy + s * 0.8);
    cairo_line_to(cr, cx - s * 0.35, cy + s * 0.8);
    cairo_line_to(cr, cx - s * 0.35, cy);
    cairo_line_to(cr, cx - s * 0.8, cy);
    cairo_close_path(cr);
    Pattern fill =
        verticalGradient(cy - s, cy + s, palette::kLeaf.lighter(0.4), palette::kLeaf.lighter(-0.2));
    cairo_set_source(cr, fill.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// An item-shop icon: a tile with the item's picture and a dark band at the
// bottom where the game writes the level or the count.
void drawItemIcon(const Canvas& c, const ManifestEntry& e) {
    // The -1 fallback makes an entry without item= fail the range check. Past that check item is 0
    // to 11, which the table lookup and the final else branch rely on.
    int item = static_cast<int>(e.number("item", -1));
    if (item < 0 || item > 11) throw StyleError("itemicon needs item=0..11");
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Rgba tile = item <= 7 ? palette::kCream : (item == 11 ? Rgba{0.85, 0.82, 0.8} : Rgba{1.0, 0.93, 0.8});
    roundedRectPath(cr, 2, 2, w - 4, h - 6, 16);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, 2, h - 4, {tile.lighter(0.3), tile.lighter(-0.1), palette::kCocoa, 2.5, 3, 0.3});
    cairo_path_destroy(path);
    // Label band.
    double band = e.number("band", 22);
    // The clip lies 1.5 units inside the tile, so the band takes on the rounded bottom corners and
    // leaves the tile's outline visible. The restore lifts the clip for the picture that follows.
    cairo_save(cr);
    roundedRectPath(cr, 3.5, 3.5, w - 7, h - 9, 14.5);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, h - 6 - band, w, band + 6);
    c.setColor(Rgba{0.35, 0.2, 0.1, 0.85});
    cairo_fill(cr);
    cairo_restore(cr);
    // Middle of the space above the band, one unit lower: h = 96 and band = 22 give cy = 38.
    double cx = w / 2, cy = (h - band) / 2 + 1;
    // Items 3, 4, 5 and 6 show kinds 4, 3, 6 and 5, so the two orders differ. The table has seven
    // entries, and only items 0 to 6 may index it.
    static const int kKindOfItem[7] = {0, 1, 2, 4, 3, 6, 5};
    if (item <= 6) {
        paintPieceAt(c, kKindOfItem[item], cx - 4, cy + 2, h * 0.56);
        upArrow(c, w - 20, cy - 12, 9);
    } else if (item == 7) {
        const int kinds[4] = {0, 2, 4, 6};
        // Two by two grid: i % 2 picks the column and i / 2 the row, so i = 1 lands at cx + 13, cy
        // - 11 and i = 2 at cx - 13, cy + 11.
        for (int i = 0; i < 4; ++i) {
            const int row = i / 2;
            paintPieceAt(c, kinds[i], cx - 13 + 26 * (i % 2), cy - 11 + 22 * row, h * 0.32);
        }
        upArrow(c, w - 16, cy - 16, 8);
    } else if (item == 8) {
        paintClock(c, cx - 8, cy + 4, h * 0.2, palette::kSky);
        drawText(c, "+10", bold(16, palette::kWhite, palette::kSky.lighter(-0.5)), cx + 18, cy - 12);
    } else if (item == 9) {
        paintStarBadge(c, cx, cy, h * 0.27, palette::kTangerine);
        drawText(c, "x2", bold(18, palette::kWhite, palette::kBerry.lighter(-0.4)), cx, cy + 2);
    } else if (item == 10) {
        paintHeart(c, cx - 6, cy, h * 0.2);
        drawText(c, "x5", bold(16, palette::kWhite, palette::kBerry.lighter(-0.4)), cx + 20, cy + 10);
    } else {
        // A wrapped present: more to come.
        roundedRectPath(cr, cx - 18, cy - 10, 36, 28, 4);
        c.setColor(palette::kGrape.gray());
        cairo_fill_preserve(cr);
        c.setColor(palette::kCocoa);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_rectangle(cr, cx - 4, cy - 10, 8, 28);
        c.setColor(Rgba{0.9, 0.9, 0.9});
        cairo_fill(cr);
        drawText(c, "?", bold(20, palette::kWhite, palette::kCocoa), cx, cy - 20);
    }
}

// The lock over an item that the missions have not opened yet.
void drawLock(const Canvas& c, const ManifestEntry&) {
    // The shade is inset one unit more than the item tile, with a radius one smaller, so over an
    // icon of the same size it stays inside the tile's edge.
    double w = c.width(), h = c.height();
    roundedRectPath(c.cr(), 3, 3, w - 6, h - 8, 15);
    c.setColor(Rgba{0.15, 0.1, 0.08, 0.55});
    cairo_fill(c.cr());
    paintLock(c, w / 2, h / 2 - 4, h * 0.42);
}

// A coin pack: a pile of coins growing with coins=1..6 (its caption stands
// on a plate of the page frame, just below), with a ribbon when it has a badge=.
void drawCoinPack(const Canvas& c, const ManifestEntry& e) {
    int size = static_cast<int>(e.number("coins", 1));
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Rgba tile = parseColor(e.param("color"), palette::kSky);
    roundedRectPath(cr, 2, 2, w - 4, h - 6, 18);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, 2, h - 4, {tile.lighter(0.45), tile.lighter(0.05), palette::kCocoa, 2.5, 3, 0.35});
    cairo_path_destroy(path);
    // Coins: rows of a pyramid, more rows for bigger packs.
    double base = h - 20;
    // Sizes 1 to 6 give 1, 2, 2, 3, 3 and 4 rows, while the coin radius shrinks from 11.4 to 8.4
    // to make room for them.
    int rows = std::min(4, 1 + size / 2);
    double r = 12 - size * 0.6;
    for (int row = 0; row < rows; ++row) {
        // Each row has one coin fewer than the row under it, and sizes above 3 get one more per
        // row: size 2 gives 2 + 1 coins, size 6 gives 5 + 4 + 3 + 2 = 14.
        int count = rows - row + (size > 3 ? 1 : 0);
        for (int i = 0; i < count; ++i) {
            // Centres the row on the tile. Coins stand 1.7 r apart and rows 1.35 r, both less than
            // a diameter, so they overlap; the bottom row comes first, and upper coins cover lower
            // ones.
            double x = w / 2 + (i - (count - 1) / 2.0) * r * 1.7;
            paintCoin(c, x, base - row * r * 1.35, r);
        }
    }
    if (const std::string badge = e.param("badge"); !badge.empty()) {
        roundedRectPath(cr, 6, 6, 50, 18, 9);
        c.setColor(palette::kBerry);
        cairo_fill_preserve(cr);
        c.setColor(palette::kCocoa);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        TextStyle t = bold(12, palette::kWhite, palette::kBerry.lighter(-0.5));
        t.outlineWidth = 1;
        t.maxWidth = 46;
        drawText(c, badge, t, 31, 15);
    }
}

// The shop building behind the customers: a cart at level 1, a kiosk at 2,
// a café at 3; the kiosk and the café carry a sign= on the roof.
void drawShopBuilding(const Canvas& c, const ManifestEntry& e) {
    int level = static_cast<int>(e.number("level", 1));
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    double floorY = h - 8;
    Rgba wall = level == 1   ? Rgba{0.95, 0.80, 0.55}
                : level == 2 ? Rgba{1.0, 0.88, 0.70}
                             : Rgba{1.0, 0.93, 0.85};
    double bw = w * (level == 1 ? 0.62 : level == 2 ? 0.78 : 0.94);
    double bh = h * (level == 1 ? 0.42 : level == 2 ? 0.55 : 0.66);
    // The wall stands on floorY, so a higher level grows upward. For w = 200 the widths are 124,
    // 156 and 188.
    double x0 = (w - bw) / 2, y0 = floorY - bh;
    // Wall.
    roundedRectPath(cr, x0, y0, bw, bh, 6);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(c, path, y0, floorY, {wall.lighter(0.2), wall.lighter(-0.1), palette::kCocoa, 2.5, 2, 0});
    cairo_path_destroy(path);
    // Window or counter opening.
    double ww = bw * 0.62, wh = bh * 0.42;
    roundedRectPath(cr, x0 + (bw - ww) / 2, y0 + bh * 0.22, ww, wh, 5);
    Pattern glass = verticalGradient(y0, y0 + bh, Rgba{0.7, 0.88, 1.0}, Rgba{0.45, 0.7, 0.95});
    cairo_set_source(cr, glass.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Counter.
    cairo_rectangle(cr, x0 - 4, y0 + bh * 0.7, bw + 8, 10);
    c.setColor(palette::kCocoaSoft);
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    // The line width of 2 set for the window still holds here.
    cairo_stroke(cr);
    // Striped awning.
    double aw = bw + 16, ax = (w - aw) / 2, ay = y0 - 20, ah = 26;
    // Levels 1 to 3 get 8, 10 and 12 stripes. The count is even, so the awning starts coloured and
    // ends white.
    int stripes = 6 + level * 2;
    for (int i = 0; i < stripes; ++i) {
        double sx = ax + aw * i / stripes, sw = aw / stripes;
        cairo_move_to(cr, sx, ay);
        cairo_line_to(cr, sx + sw, ay);
        cairo_line_to(cr, sx + sw, ay + ah - 6);
        // With y pointing down, the arc from 0 to pi runs below, from the stripe's right edge to
        // its left. The straight part ends at y0, so only the scallops hang over the wall.
        cairo_arc(cr, sx + sw / 2, ay + ah - 6, sw / 2, 0, M_PI);
        cairo_close_path(cr);
        c.setColor(i % 2 ? palette::kWhite : (level == 3 ? palette::kLeaf : palette::kBerry));
        cairo_fill_preserve(cr);
        c.setColor(palette::kCocoa);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    if (const std::string sign = e.param("sign"); !sign.empty()) {
        double sw = bw * 0.7, sh = 24;
        roundedRectPath(cr, (w - sw) / 2, ay - sh - 2, sw, sh, 8);
        c.setColor(palette::kCocoa);
        cairo_fill(cr);
        TextStyle t = bold(14, palette::kSun, palette::kCocoa);
        t.maxWidth = sw - 10;
        drawText(c, sign, t, w / 2, ay - sh / 2 - 2);
    }
    if (level == 3) {
        for (int s = -1; s <= 1; s += 2)
            paintStarBadge(c, w / 2 + s * (bw / 2 - 6), ay - 12, 10, palette::kSun);
    }
    // Wheels for the cart.
    if (level == 1) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, w / 2 + s * bw * 0.32, floorY, 9, 0, 2 * M_PI);
            c.setColor(palette::kInk);
            cairo_fill_preserve(cr);
            c.setColor(palette::kCocoa);
            cairo_stroke(cr);
        }
    }
}

// A price tag: a cream pill with a coin at its left (the game writes the price).
void drawPriceTag(const Canvas& c, const ManifestEntry&) {
    double w = c.width(), h = c.height();
    roundedRectPath(c.cr(), 1.5, 1.5, w - 3, h - 4, h / 2);
    cairo_path_t* path = cairo_copy_path(c.cr());
    paintBody(c, path, 0, h, {palette::kCream, palette::kCreamDeep, palette::kCocoaSoft, 2, 1.5, 0.4});
    cairo_path_destroy(path);
    // For h = 40 the coin spans x = 8.4 to 35.6, which leaves the rest of the pill for the price.
    paintCoin(c, h / 2 + 2, h / 2 - 1, h * 0.34);
}

}  // namespace

// The drawing functions sit in an unnamed namespace and are reached through this table. Assigning
// with [] replaces an entry of the same name, so a name must not be used by two register
// functions.
void registerShopStyles(StyleTable& t) {
    t["itemicon"] = drawItemIcon;
    t["lock"] = drawLock;
    t["coinpack"] = drawCoinPack;
    t["shopbuilding"] = drawShopBuilding;
    t["pricetag"] = drawPriceTag;
}

}  // namespace assetgen
