// Full backgrounds (title, menus, the café above the board, the board) and
// the logos of the logo screen.

#include <cmath>
#include <string>

#include "art/animals.h"
#include "art/icons.h"
#include "art/pieces.h"
#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

namespace {

// The game's name, big and round, with a piece on each side, and its
// tagline under it.
void paintGameLogo(const Canvas& c, double cx, double cy, double width, const std::string& tagline) {
    // All measures derive from the width, so the title screen and the logo picture show the same
    // design at different sizes. A width of 400 gives letters of size 104 with an outline of 9.36.
    TextStyle t;
    t.size = width * 0.26;
    t.fill = palette::kSun.lighter(0.4);
    t.fillBottom = palette::kTangerine;
    t.outline = palette::kCocoa;
    t.outlineWidth = t.size * 0.09;
    t.shadow = t.size * 0.06;
    t.maxWidth = width * 0.78;
    t.letterSpacing = t.size * 0.02;
    drawText(c, "ZUMPEL", t, cx, cy);
    // Inside the logo's own width, so the logo picture does not cut them.
    paintPieceAt(c, 6, cx - width * 0.41, cy - width * 0.1, width * 0.15);
    // With its centre at 0.41 and a box of 0.15, a piece reaches 0.485 of the width from the
    // middle, just inside the half. The pieces are painted after the word and so lie over its
    // ends.
    paintPieceAt(c, 2, cx + width * 0.41, cy - width * 0.12, width * 0.15);
    TextStyle sub;
    sub.size = width * 0.07;
    sub.fill = palette::kWhite;
    sub.fillBottom = palette::kWhite;
    sub.outline = palette::kBerry.lighter(-0.3);
    sub.outlineWidth = sub.size * 0.14;
    drawText(c, tagline, sub, cx, cy + width * 0.2);
}

// Staggered dots over the whole canvas. Both loops run up to a step past the edge, so dots cut by
// the right or bottom border are drawn too.
void dots(const Canvas& c, const Rgba& color, double step, double radius) {
    cairo_t* cr = c.cr();
    for (double y = 0; y < c.height() + step; y += step) {
        int row = static_cast<int>(y / step);
        // Odd rows start half a step in: with a step of 40, row 1 begins at x = 20.
        for (double x = (row % 2) * step / 2; x < c.width() + step; x += step) {
            // Without a new sub path, cairo would join each arc to the last one with a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
        }
    }
    c.setColor(color);
    cairo_fill(cr);
}

// Rays from (cx, cy), with the gaps as wide as the rays: 20 rays give a wedge of 9 degrees, then 9
// degrees left open. The radius is the canvas diagonal, so the rays reach every corner from a
// centre anywhere on the canvas.
void sunburst(const Canvas& c, double cx, double cy, const Rgba& color, int rays) {
    cairo_t* cr = c.cr();
    double r = std::hypot(c.width(), c.height());
    for (int i = 0; i < rays; ++i) {
        double a0 = i * 2 * M_PI / rays, a1 = a0 + M_PI / rays;
        cairo_move_to(cr, cx, cy);
        // The arc draws the line from the centre to its own start; closing the path adds the other
        // side of the wedge.
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_close_path(cr);
    }
    c.setColor(color);
    cairo_fill(cr);
}

// Painted from back to front, so the order of the steps matters: sky and rays, logo, counter, the
// two rows of customers and last the light band.
void title(const Canvas& c, const ManifestEntry& e) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Pattern sky = verticalGradient(0, h, Rgba{0.55, 0.82, 1.0}, Rgba{1.0, 0.93, 0.78});
    cairo_set_source(cr, sky.get());
    cairo_paint(cr);
    // The rays start a little below the logo's centre and must come before it, since they cover
    // the whole canvas.
    sunburst(c, w / 2, h * 0.3, palette::kWhite.withAlpha(0.12), 20);
    paintGameLogo(c, w / 2, h * 0.27, w * 0.92, requireParam(e, "tagline"));
    // The counter, with customers queueing in front of it.
    double counterY = h * 0.72;
    cairo_rectangle(cr, 0, counterY, w, h - counterY);
    Pattern floor = verticalGradient(counterY, h, Rgba{0.98, 0.86, 0.64}, Rgba{1.0, 0.95, 0.85});
    cairo_set_source(cr, floor.get());
    cairo_fill(cr);
    // All ten customers: five at the back, their heads between those of the
    // five in front.
    const char* back[] = {"bee", "cow", "giraffe", "sheep", "chicken"};
    for (int i = 0; i < 5; ++i) {
        // The back row is smaller and stands higher, at 10%, 30%, 50%, 70% and 90% of the width;
        // every second customer is 8 lower, so the line looks less stiff.
        paintCustomer(c, back[i], i == 1 ? 3 : 1, w * (0.1 + 0.2 * i), counterY - 80 + (i % 2) * 8, 110);
    }
    const char* front[] = {"rabbit", "panda", "frog", "pig", "tiger"};
    const int poses[] = {2, 1, 3, 1, 2};
    for (int i = 0; i < 5; ++i) {
        // Painted after the back row so that the larger customers overlap it. They stand closer
        // together, from 12% to 88% of the width, which keeps the bigger figures further from the
        // borders.
        paintCustomer(c, front[i], poses[i], w * (0.12 + 0.19 * i), counterY + 40 + (i % 2) * 14, 150);
    }
    // A light band for the "tap to start" line at the bottom.
    roundedRectPath(cr, w * 0.12, h - 88, w * 0.76, 56, 28);
    // The band lies between h - 88 and h - 32; its radius of 28 is half its height, so the ends
    // are round.
    c.setColor(palette::kWhite.withAlpha(0.75));
    cairo_fill(cr);
}

void menu(const Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Pattern back = verticalGradient(0, h, Rgba{1.0, 0.86, 0.62}, Rgba{1.0, 0.72, 0.52});
    cairo_set_source(cr, back.get());
    cairo_paint(cr);
    // Rays and dots are faint white over the gradient, and the dark bands come after them so that
    // they shade the pattern as well.
    sunburst(c, w / 2, h * 0.45, palette::kWhite.withAlpha(0.10), 24);
    dots(c, palette::kWhite.withAlpha(0.18), 40, 4);
    // Top and bottom bands behind the status bar and the menu bar.
    cairo_rectangle(cr, 0, 0, w, 80);
    // Only the alpha changes, from 0.45 at the edge to 0 at y = 80, so the band ends without a
    // visible line. The bottom band mirrors this.
    Pattern top = verticalGradient(0, 80, Rgba{0.45, 0.26, 0.14, 0.45}, Rgba{0.45, 0.26, 0.14, 0});
    cairo_set_source(cr, top.get());
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - 130, w, 130);
    Pattern bottom = verticalGradient(h - 130, h, Rgba{0.45, 0.26, 0.14, 0}, Rgba{0.45, 0.26, 0.14, 0.45});
    cairo_set_source(cr, bottom.get());
    cairo_fill(cr);
}

// Above the board: the café wall with a window, and the counter the
// customers stand behind (their feet at design y 513, the picture spans 441..801).
void cafe(const Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // The counter takes the lowest 78 pixels. The wall stripes stop here, and the counter's parts
    // are all placed from this line.
    double counterTop = h - 78;
    // Wallpaper stripes.
    for (int i = 0; i < 16; ++i) {
        // Sixteen stripes of 30 cover the wall up to x = 480.
        cairo_rectangle(cr, i * 30, 0, 30, counterTop);
        c.setColor(i % 2 ? Rgba{1.0, 0.93, 0.82} : Rgba{0.99, 0.88, 0.74});
        cairo_fill(cr);
    }
    // Window with sky.
    double wx = w * 0.55, wy = 90, ww = 170, wh = 120;
    roundedRectPath(cr, wx, wy, ww, wh, 12);
    Pattern sky = verticalGradient(wy, wy + wh, Rgba{0.55, 0.82, 1.0}, Rgba{0.85, 0.95, 1.0});
    cairo_set_source(cr, sky.get());
    // The pane's path is kept, so the frame is stroked along the same rounded edge.
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoaSoft);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The glazing bars cross in the middle of the pane. Two separate lines go into one stroke,
    // which still uses the frame's colour.
    cairo_move_to(cr, wx + ww / 2, wy);
    cairo_line_to(cr, wx + ww / 2, wy + wh);
    cairo_move_to(cr, wx, wy + wh / 2);
    cairo_line_to(cr, wx + ww, wy + wh / 2);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Shelf with jars on the left.
    cairo_rectangle(cr, 20, 150, 150, 8);
    c.setColor(palette::kCocoaSoft);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        // A jar is 32 high from y = 118, so it stands exactly on the shelf's top at 150.
        roundedRectPath(cr, 30 + i * 36, 118, 26, 32, 6);
        c.setColor(Rgba{0.85, 0.95, 1.0, 0.8});
        cairo_fill_preserve(cr);
        c.setColor(palette::kCocoa);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // Kinds 0, 2, 4 and 6, one in each jar. The x of 43 is the jar's left edge at 30 plus half
        // its width of 26.
        paintPieceAt(c, i * 2, 43 + i * 36, 136, 20);
    }
    // Counter.
    cairo_rectangle(cr, 0, counterTop, w, h - counterTop);
    Pattern front = verticalGradient(counterTop, h, Rgba{0.72, 0.45, 0.24}, Rgba{0.5, 0.3, 0.15});
    cairo_set_source(cr, front.get());
    cairo_fill(cr);
    // The counter's top is a lighter slab from 4 above counterTop to 8 below it. It is painted
    // after the front to cover the seam with the wall, and a thin dark line closes it underneath.
    cairo_rectangle(cr, 0, counterTop - 4, w, 12);
    Pattern top =
        verticalGradient(counterTop - 4, counterTop + 8, Rgba{0.95, 0.7, 0.45}, Rgba{0.75, 0.48, 0.26});
    cairo_set_source(cr, top.get());
    cairo_fill(cr);
    c.setColor(palette::kCocoa);
    cairo_rectangle(cr, 0, counterTop + 8, w, 2);
    cairo_fill(cr);
}

// The board: 7 x 6 cell tiles, cell (row, col) centred at (39 + 67 col, 35 + 67 row).
void board(const Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Pattern back = verticalGradient(0, h, Rgba{0.55, 0.36, 0.22}, Rgba{0.45, 0.28, 0.16});
    cairo_set_source(cr, back.get());
    cairo_paint(cr);
    // The dark panel behind the tiles. It ends at y = 406, just below the last row, whose centre
    // is at 370 and whose tiles end at 401.5.
    roundedRectPath(cr, 3, 0, w - 6, 6 * 67 + 4, 14);
    c.setColor(Rgba{0.30, 0.18, 0.10});
    cairo_fill(cr);
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 7; ++col) {
            double x = 39 + 67 * col, y = 35 + 67 * row;
            // Tiles of 63 on a pitch of 67 leave 4 pixels between them, where the dark panel shows
            // as the grid. Changing the pitch means changing the panel's height and the centres
            // along with it.
            roundedRectPath(cr, x - 31.5, y - 31.5, 63, 63, 10);
            // The sum of row and column picks the shade, so neighbours always differ: (0, 0) gets
            // the deeper one, (0, 1) and (1, 0) the lighter.
            Rgba tile = (row + col) % 2 ? Rgba{1.0, 0.94, 0.82} : Rgba{0.98, 0.88, 0.72};
            // The gradient is in canvas coordinates, so each tile needs its own, built around its
            // y.
            Pattern fill = verticalGradient(y - 32, y + 32, tile.lighter(0.2), tile.lighter(-0.05));
            cairo_set_source(cr, fill.get());
            cairo_fill(cr);
        }
    }
}

void strip(const Canvas& c) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    // The fill runs from y = 2 to h - 4, between two dark lines of 2 pixels; the last two pixel
    // rows stay unpainted.
    cairo_rectangle(cr, 0, 2, w, h - 6);
    Pattern fill = verticalGradient(0, h, palette::kBerry.lighter(0.2), palette::kBerry.lighter(-0.2));
    cairo_set_source(cr, fill.get());
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, w, 2);
    cairo_rectangle(cr, 0, h - 4, w, 2);
    c.setColor(palette::kCocoa);
    cairo_fill(cr);
    for (double x = 10; x < w; x += 20) {
        cairo_new_sub_path(cr);
        // The dots sit at h / 2 - 1, the middle of the painted part from 0 to h - 2.
        cairo_arc(cr, x, h / 2 - 1, 2.5, 0, 2 * M_PI);
    }
    c.setColor(palette::kWhite.withAlpha(0.8));
    cairo_fill(cr);
}

// The trophy screen's header; its word sits at `wordY`, above the status bar.
void trophyHeader(const Canvas& c, const ManifestEntry& e) {
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height();
    Pattern back = verticalGradient(0, h, Rgba{0.55, 0.30, 0.65}, Rgba{0.80, 0.50, 0.75});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, back.get());
    cairo_fill(cr);
    // The rays spread from the word's height. The same default of 77 is used for the word below,
    // and the two have to agree for the rays to stay centred on it.
    sunburst(c, w / 2, e.number("wordY", 77), palette::kWhite.withAlpha(0.08), 18);
    cairo_rectangle(cr, 0, h - 3, w, 3);
    c.setColor(palette::kCocoa);
    cairo_fill(cr);
    TextStyle t;
    t.size = 38;
    t.fill = palette::kSun.lighter(0.4);
    t.fillBottom = palette::kTangerine;
    t.outline = palette::kCocoa;
    t.outlineWidth = 3.5;
    t.shadow = 2;
    t.letterSpacing = 2;
    double y = e.number("wordY", 77);
    drawText(c, requireParam(e, "text"), t, w / 2, y);
    // The cups stand 150 to each side of the middle and move with the word when wordY changes.
    paintCup(c, w / 2 - 150, y + 4, 20, palette::kGold);
    paintCup(c, w / 2 + 150, y + 4, 20, palette::kGold);
}

// Picks the scene by name. Only the title and the trophy header read more of the entry; the other
// scenes depend on the canvas size alone. An unknown name is an error, so a typing mistake cannot
// leave an empty picture.
void drawScene(const Canvas& c, const ManifestEntry& e) {
    std::string name = requireParam(e, "name");
    if (name == "title") return title(c, e);
    if (name == "menu") return menu(c);
    if (name == "cafe") return cafe(c);
    if (name == "board") return board(c);
    if (name == "strip") return strip(c);
    if (name == "trophyheader") return trophyHeader(c, e);
    throw StyleError("unknown scene " + name);
}

void drawLogo(const Canvas& c, const ManifestEntry& e) {
    std::string name = requireParam(e, "name");
    double w = c.width(), h = c.height();
    cairo_t* cr = c.cr();
    // The game's logo brings its own text styles, so it is finished here, before the style shared
    // by the other two is set up.
    if (name == "game") {
        paintGameLogo(c, w / 2, h * 0.45, w, requireParam(e, "tagline"));
        return;
    }
    TextStyle t;
    t.size = h * 0.42;
    // These logos are flat: no outline, and each branch below sets its own fill.
    t.outlineWidth = 0;
    t.maxWidth = w * 0.7;
    if (name == "brenvik") {
        // A leaf over rolling hills, then the name.
        double cx = h * 0.5, cy = h * 0.5, r = h * 0.36;
        cairo_new_sub_path(cr);
        // The emblem lies in the square of side h at the left end, which is why the word's place
        // is worked out from w - h.
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        c.setColor(palette::kLeaf);
        cairo_fill(cr);
        cairo_move_to(cr, cx - r * 0.5, cy + r * 0.35);
        // Two curves form the leaf: one from the lower left over the top to the tip at the upper
        // right, the other back underneath to the start.
        cairo_curve_to(cr, cx - r * 0.5, cy - r * 0.4, cx + r * 0.1, cy - r * 0.7, cx + r * 0.55,
                       cy - r * 0.55);
        cairo_curve_to(cr, cx + r * 0.5, cy + r * 0.1, cx, cy + r * 0.45, cx - r * 0.5, cy + r * 0.35);
        c.setColor(palette::kWhite);
        cairo_fill(cr);
        t.fill = palette::kLeaf.lighter(-0.35);
        t.fillBottom = t.fill;
        // For a 300 x 100 canvas the word is centred at 195 and at most 190 wide, so it stays
        // between 100 and 290, beside the emblem's square.
        t.maxWidth = w - h - 10;
        drawText(c, "brenvik", t, h + (w - h) / 2 - 5, h * 0.46);
    } else if (name == "orvo") {
        // Four discs centred at 20%, 40%, 60% and 80% of the width. All are painted before any
        // letter, so a disc cannot cover its neighbour's letter on a narrow canvas.
        for (int i = 0; i < 4; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, w * (0.2 + 0.2 * i), h * 0.42, h * 0.26, 0, 2 * M_PI);
            const Rgba colors[] = {palette::kBerry, palette::kSun, palette::kSky, palette::kLeaf};
            c.setColor(colors[i]);
            cairo_fill(cr);
        }
        t.size = h * 0.36;
        t.fill = palette::kWhite;
        t.fillBottom = palette::kWhite;
        const char* letters[] = {"o", "r", "v", "o"};
        // The letters use the same x positions as the discs but sit slightly higher, at 0.40 of
        // the height against 0.42.
        for (int i = 0; i < 4; ++i) drawText(c, letters[i], t, w * (0.2 + 0.2 * i), h * 0.4);
        TextStyle sub;
        sub.size = h * 0.14;
        sub.fill = palette::kCocoa;
        sub.fillBottom = palette::kCocoa;
        sub.letterSpacing = 4;
        drawText(c, "GAMES", sub, w / 2, h * 0.86);
    } else {
        throw StyleError("unknown logo " + name);
    }
}

}  // namespace

// Scenes and logos share a file but are separate styles, each choosing its picture by the entry's
// `name`.
void registerSceneStyles(StyleTable& t) {
    t["scene"] = drawScene;
    t["logo"] = drawLogo;
}

}  // namespace assetgen
