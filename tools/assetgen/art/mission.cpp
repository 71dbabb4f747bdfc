// The mission screens: chapter rows, sub-mission bars and goal pictures.

#include <cmath>

#include "art/icons.h"
#include "art/pieces.h"
#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

namespace {

// Style for a row title: a white to cream fill with an outline that is a dark shade of the row's
// own colour. The outline is a tenth of the size but at least 1, so size 26 gives 2.6.
TextStyle caption(double size, const Rgba& color) {
    TextStyle t;
    t.size = size;
    t.fill = palette::kWhite;
    t.fillBottom = Rgba{1, 0.96, 0.85};
    t.outline = color.lighter(-0.55);
    t.outlineWidth = std::max(1.0, size * 0.1);
    t.shadow = 1.5;
    return t;
}

// Shared background of the rows and the sub-mission bars. The shape runs from y = 2 to h - 6, so
// the bottom margin is wider than the other three.
void paintBar(const Canvas& c, const Rgba& color) {
    double w = c.width(), h = c.height();
    roundedRectPath(c.cr(), 2, 2, w - 4, h - 8, h * 0.3);
    // cairo_copy_path hands over a copy that the caller owns, so it must be destroyed, and only
    // after paintBody has used it.
    cairo_path_t* path = cairo_copy_path(c.cr());
    paintBody(c, path, 2, h - 6, {color.lighter(0.25), color.lighter(-0.15), palette::kCocoa, 2.5, 3, 0.4});
    cairo_path_destroy(path);
}

// A row of the mission screen: title, subtitle and a picture at the left.
void drawRow(const Canvas& c, const ManifestEntry& e) {
    Rgba color = parseColor(e.param("color"), palette::kTangerine);
    double w = c.width(), h = c.height();
    paintBar(c, color);
    // Picture well.
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), 44, h / 2 - 3, 27, 0, 2 * M_PI);
    c.setColor(palette::kWhite.withAlpha(0.35));
    cairo_fill(c.cr());
    std::string icon = e.param("icon");
    // A piece number wins over the icon name. Without either, the well shows a star.
    int kind = static_cast<int>(e.number("piece", -1));
    if (kind >= 0) {
        paintPieceAt(c, kind, 44, h / 2 - 3, 46);
    } else {
        paintNamedIcon(c, icon.empty() ? "star" : icon, 44, h / 2 - 3, 46);
    }
    TextStyle title = caption(26, color);
    // Centre and width limit belong together: text centred at (w + 80) / 2 and at most w - 110
    // wide stays between x = 95 and w - 15, clear of the well, which ends at 71.
    title.maxWidth = w - 110;
    drawText(c, requireParam(e, "text"), title, (w + 80) / 2, h * 0.34);
    TextStyle sub;
    sub.size = 14;
    sub.fill = palette::kCocoa;
    sub.fillBottom = palette::kCocoa;
    sub.maxWidth = w - 110;
    drawText(c, e.param("sub"), sub, (w + 80) / 2, h * 0.66);
}

// A sub-mission bar. The game writes its goal text on it in white, or in
// yellow once the goal is met: a dark band at textY keeps both readable on
// every chapter's colour.
void drawRowBar(const Canvas& c, const ManifestEntry& e) {
    Rgba color = parseColor(e.param("color"), palette::kSky);
    paintBar(c, color);
    double w = c.width(), bandW = e.number("bandW", w - 140), bandH = e.number("bandH", 28);
    const int middle = c.height() / 2;  // a whole pixel row, as drawn so far
    double y = e.number("textY", middle);
    // The band is centred on y, and a radius of half its height gives it fully round ends.
    roundedRectPath(c.cr(), (w - bandW) / 2, y - bandH / 2, bandW, bandH, bandH / 2);
    c.setColor(color.lighter(-0.6).withAlpha(0.55));
    cairo_fill(c.cr());
}

// Three overlapping pieces, 10 apart, the middle one 6 higher. They are painted from left to
// right, so each covers part of the one before.
void goalPieces(const Canvas& c, double cx, double cy) {
    const int kinds[3] = {3, 0, 4};
    for (int i = 0; i < 3; ++i) paintPieceAt(c, kinds[i], cx - 10 + 10 * i, cy + 4 - 6 * (i % 2), 24);
}

// The picture beside a mission goal.
void drawGoalIcon(const Canvas& c, const ManifestEntry& e) {
    std::string goal = requireParam(e, "goal");
    cairo_t* cr = c.cr();
    double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    cairo_new_sub_path(cr);
    // With a 2 wide stroke on a radius of w / 2 - 2, the rim ends one pixel inside the canvas.
    cairo_arc(cr, cx, cy, w / 2 - 2, 0, 2 * M_PI);
    Pattern back = verticalGradient(0, h, palette::kCream, palette::kCreamDeep);
    cairo_set_source(cr, back.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // This style is meant for the label at the end; the combo branch borrows it and has to put it
    // back.
    TextStyle t;
    t.size = 13;
    t.fill = palette::kWhite;
    t.fillBottom = palette::kWhite;
    t.outline = palette::kCocoa;
    t.outlineWidth = 2;
    t.maxWidth = w - 6;
    std::string label = e.param("label");
    if (goal == "clear") {
        goalPieces(c, cx, cy - 4);
    } else if (goal == "score") {
        paintStarBadge(c, cx, cy - 3, w * 0.32, palette::kSun);
    } else if (goal == "colbomb" || goal == "rowbomb") {
        // Arrows of the bomb kind on a dark disc.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy - 2, w * 0.3, 0, 2 * M_PI);
        c.setColor(palette::kInk);
        cairo_fill(cr);
        bool vertical = goal == "colbomb";
        double len = w * 0.48, th = w * 0.1;
        cairo_save(cr);
        cairo_translate(cr, cx, cy - 2);
        // The outline below is built pointing up and down; a quarter turn about the disc's centre
        // makes it the row arrow.
        if (!vertical) cairo_rotate(cr, M_PI / 2);
        // Ten points from the top tip clockwise. For w = 60 the arrow is 28.8 long, its shaft 6
        // wide and each head 16.8 wide.
        cairo_move_to(cr, 0, -len / 2);
        cairo_line_to(cr, th * 1.4, -len / 2 + th * 1.4);
        cairo_line_to(cr, th / 2, -len / 2 + th * 1.4);
        cairo_line_to(cr, th / 2, len / 2 - th * 1.4);
        cairo_line_to(cr, th * 1.4, len / 2 - th * 1.4);
        cairo_line_to(cr, 0, len / 2);
        cairo_line_to(cr, -th * 1.4, len / 2 - th * 1.4);
        cairo_line_to(cr, -th / 2, len / 2 - th * 1.4);
        cairo_line_to(cr, -th / 2, -len / 2 + th * 1.4);
        cairo_line_to(cr, -th * 1.4, -len / 2 + th * 1.4);
        cairo_close_path(cr);
        // Cairo transforms points as they are added, so the arrow stays turned after the restore.
        cairo_restore(cr);
        // The same two colours as drawBomb uses, so goal and bomb match.
        c.setColor(vertical ? palette::kSun : palette::kMint);
        cairo_fill(cr);
    } else if (goal == "coin") {
        paintCoin(c, cx, cy - 2, w * 0.3);
    } else if (goal == "combo") {
        t.size = 18;
        t.fill = palette::kBerry;
        t.fillBottom = palette::kBerry;
        t.outline = palette::kWhite;
        drawText(c, requireParam(e, "word"), t, cx, cy - 4);
        // Back to the label's style, or the label would come out large and berry coloured.
        t.size = 13;
        t.fill = palette::kWhite;
        t.fillBottom = palette::kWhite;
        t.outline = palette::kCocoa;
    } else if (goal == "guests") {
        paintNamedIcon(c, "heart", cx, cy - 2, w * 0.6);
    } else if (goal == "kinds") {
        const int kinds[4] = {2, 3, 4, 5};
        // A two by two grid: i = 3 gives row 1 and the right column, so (cx + 9, cy + 4). The grid
        // sits high to leave room for the label.
        for (int i = 0; i < 4; ++i) {
            const int row = i / 2;
            paintPieceAt(c, kinds[i], cx - 9 + 18 * (i % 2), cy - 12 + 16 * row, 20);
        }
    } else {
        throw StyleError("unknown goal " + goal);
    }
    // Drawn last, so the label lies over the picture; an empty label draws nothing.
    if (!label.empty()) drawText(c, label, t, cx, h - 9);
}

}  // namespace

void registerMissionStyles(StyleTable& t) {
    t["row"] = drawRow;
    t["rowbar"] = drawRowBar;
    t["goalicon"] = drawGoalIcon;
}

}  // namespace assetgen
