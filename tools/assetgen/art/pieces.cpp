// The seven piece kinds, told apart by shape as well as colour, and the two
// bombs, whose arrows show the direction they clear.

#include "art/pieces.h"

#include <cmath>

#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

namespace {

// One entry per piece kind. The position in kKinds is the kind number that manifests and callers
// use, so reordering the table changes every picture that shows a piece.
struct Kind {
    Rgba color;
    int shape;  // index into the shape switch below
};

// 0 red circle, 1 orange square, 2 yellow star, 3 green triangle,
// 4 blue diamond, 5 purple hexagon, 6 pink heart.
const Kind kKinds[7] = {
    {palette::kBerry, 0}, {palette::kTangerine, 1}, {palette::kSun, 2},  {palette::kLeaf, 3},
    {palette::kSky, 4},   {palette::kGrape, 5},     {palette::kRose, 6},
};

// The shape of a kind, centred on (cx, cy), `s` = half the box it fills.
void shapePath(cairo_t* cr, int shape, double cx, double cy, double s) {
    // Adds only the outline to the current path; the caller fills, strokes or clips it. The size
    // factors differ by shape because a triangle or star covers much less of its circle than a
    // hexagon does. Shape 6, the heart, is the default case.
    switch (shape) {
        case 0:
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, s * 0.92, 0, 2 * M_PI);
            break;
        case 1:
            roundedRectPath(cr, cx - s * 0.84, cy - s * 0.84, s * 1.68, s * 1.68, s * 0.38);
            break;
        case 2:
            starPath(cr, cx, cy + s * 0.06, s * 1.04, s * 0.50, 5, 0);
            break;
        case 3:
            polygonPath(cr, cx, cy + s * 0.22, s * 1.24, 3, 0, s * 0.22);
            break;
        case 4:
            polygonPath(cr, cx, cy, s * 1.02, 4, 0, s * 0.16);
            break;
        case 5:
            polygonPath(cr, cx, cy, s * 0.98, 6, M_PI / 6, s * 0.16);
            break;
        default:
            heartPath(cr, cx, cy + s * 0.04, s * 0.98);
            break;
    }
}

// A shaded candy: shadow, rim, radial body, inner facet and a white highlight.
void paintCandy(const Canvas& c, int shape, const Rgba& color, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // Soft drop shadow.
    cairo_save(cr);
    // The shift is in force while the path is built, so only the shadow moves down by a tenth of
    // s; the restore puts the body back in place.
    cairo_translate(cr, 0, s * 0.10);
    shapePath(cr, shape, cx, cy, s);
    cairo_set_source_rgba(cr, 0.15, 0.08, 0.04, 0.30);
    cairo_fill(cr);
    cairo_restore(cr);

    shapePath(cr, shape, cx, cy, s);
    // The inner circle sits up and to the left of the centre, so the light seems to come from
    // there and the far edge falls into the dark stop.
    Pattern body(cairo_pattern_create_radial(cx - s * 0.35, cy - s * 0.45, s * 0.1, cx, cy, s * 1.25));
    body.stop(0, color.lighter(0.55));
    body.stop(0.45, color);
    body.stop(1, color.lighter(-0.35));
    cairo_set_source(cr, body.get());
    // The path is kept so that the rim follows exactly the same outline. Line widths scale with s,
    // so a small piece keeps the proportions of a large one.
    cairo_fill_preserve(cr);
    c.setColor(color.lighter(-0.55));
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);

    // Inner facet: the same shape, smaller and lighter, gives the gem its depth.
    shapePath(cr, shape, cx, cy + s * 0.03, s * 0.56);
    Pattern facet = verticalGradient(cy - s * 0.6, cy + s * 0.6, color.lighter(0.35), color.lighter(-0.08));
    cairo_set_source(cr, facet.get());
    cairo_fill_preserve(cr);
    c.setColor(color.lighter(-0.25).withAlpha(0.55));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);

    // Highlight.
    cairo_save(cr);
    shapePath(cr, shape, cx, cy, s * 0.96);
    // The clip keeps the gloss ellipse inside narrow shapes such as the star. It also empties the
    // current path, so the ellipse starts afresh, and the restore below lifts it.
    cairo_clip(cr);
    ellipsePath(cr, cx - s * 0.30, cy - s * 0.52, s * 0.42, s * 0.20);
    Pattern gloss = verticalGradient(cy - s * 0.75, cy - s * 0.3, palette::kWhite.withAlpha(0.85),
                                     palette::kWhite.withAlpha(0.1));
    cairo_set_source(cr, gloss.get());
    cairo_fill(cr);
    cairo_restore(cr);
    // A small glint at the lower right, opposite the gloss, painted after the clip is gone.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + s * 0.36, cy + s * 0.30, s * 0.07, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_fill(cr);
}

}  // namespace

// The kind indexes kKinds directly, so it must be 0 to 6. With s at 0.43 of the size, the shape
// takes about 86% of the box and leaves a margin for rim and shadow. The body moves up by 0.05 s
// and its shadow lies 0.10 s below it, which balances the pair around cy.
void paintPieceAt(const Canvas& c, int kind, double cx, double cy, double size) {
    double s = size * 0.43;
    paintCandy(c, kKinds[kind].shape, kKinds[kind].color, cx, cy - s * 0.05, s);
}

namespace {

void drawPiece(const Canvas& c, const ManifestEntry& e) {
    // A missing kind becomes -1 and is refused by the range check, which has to come before the
    // table lookup in paintPieceAt.
    int kind = static_cast<int>(e.number("kind", -1));
    if (kind < 0 || kind > 6) throw StyleError("piece needs kind=0..6");
    paintPieceAt(c, kind, c.width() / 2.0, c.height() / 2.0, std::min(c.width(), c.height()));
}

// A double-headed arrow through (cx, cy); vertical or horizontal.
void arrowPath(cairo_t* cr, double cx, double cy, double length, double width, bool vertical) {
    // For length 100 and width 20 the tips lie at -50 and 50, the shaft runs from -30 to 30 and is
    // 20 wide, and each head is 46 across.
    double h = length / 2, w = width / 2, head = width * 1.15, headLen = width * 1.0;
    // Each point is (along the arrow, across it), going round the outline from one tip.
    double pts[][2] = {
        {-h, 0}, {-h + headLen, -head}, {-h + headLen, -w}, {h - headLen, -w}, {h - headLen, -head},
        {h, 0},  {h - headLen, head},   {h - headLen, w},   {-h + headLen, w}, {-h + headLen, head},
    };
    cairo_new_sub_path(cr);
    for (auto& p : pts) {
        // Swapping the two coordinates turns the arrow upright; as it is symmetric, nothing else
        // changes.
        double x = vertical ? p[1] : p[0];
        double y = vertical ? p[0] : p[1];
        // After cairo_new_sub_path there is no current point, so the first line_to only sets the
        // start.
        cairo_line_to(cr, cx + x, cy + y);
    }
    cairo_close_path(cr);
}

// Paints from back to front: the body covers the inner edge of the cap's area, the cap covers the
// start of the fuse, and the arrow lies on the body. `r` is the body's radius; fuse and spark
// reach well beyond it, so the caller must leave room above and to the right.
void paintBomb(const Canvas& c, double cx, double cy, double r, bool vertical, const Rgba& glow) {
    cairo_t* cr = c.cr();
    // Shadow.
    ellipsePath(cr, cx, cy + r * 0.95, r * 0.8, r * 0.18);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.3);
    cairo_fill(cr);
    // Fuse: a curl up to the right from the cap, with a spark.
    double capX = cx + r * 0.48, capY = cy - r * 0.78;
    cairo_move_to(cr, capX + r * 0.1, capY - r * 0.1);
    cairo_curve_to(cr, capX + r * 0.35, capY - r * 0.3, capX + r * 0.1, capY - r * 0.4, capX + r * 0.38,
                   capY - r * 0.52);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, r * 0.13);
    cairo_stroke(cr);
    // Body.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Pattern body(cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.1));
    body.stop(0, palette::kInk.lighter(0.45));
    body.stop(0.5, palette::kInk);
    body.stop(1, palette::kInk.lighter(-0.5));
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    // The rim takes the glow colour, as the arrow does, so the direction can also be told by
    // colour.
    c.setColor(glow.lighter(-0.3));
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    // Cap.
    cairo_save(cr);
    cairo_translate(cr, capX, capY);
    cairo_rotate(cr, M_PI / 4);
    roundedRectPath(cr, -r * 0.26, -r * 0.16, r * 0.52, r * 0.32, r * 0.06);
    // The cap's path keeps its 45 degree tilt, while the gradient below is given in canvas
    // coordinates and needs the untilted system.
    cairo_restore(cr);
    Pattern metal =
        verticalGradient(capY - r * 0.2, capY + r * 0.2, Rgba{0.85, 0.85, 0.9}, Rgba{0.45, 0.45, 0.52});
    cairo_set_source(cr, metal.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kInk);
    cairo_set_line_width(cr, r * 0.06);
    cairo_stroke(cr);
    // Spark.
    double sx = capX + r * 0.38, sy = capY - r * 0.52;
    // Two stars make the spark: a wide orange one, then a smaller pale one turned slightly against
    // it.
    starPath(cr, sx, sy, r * 0.3, r * 0.12, 8, 0.2);
    cairo_set_source_rgba(cr, 1, 0.55, 0.1, 0.95);
    cairo_fill(cr);
    starPath(cr, sx, sy, r * 0.18, r * 0.07, 8, 0);
    cairo_set_source_rgba(cr, 1, 0.95, 0.5, 1);
    cairo_fill(cr);
    // Direction arrow.
    arrowPath(cr, cx, cy + r * 0.02, r * 1.55, r * 0.34, vertical);
    Pattern arrow = verticalGradient(cy - r * 0.8, cy + r * 0.8, glow.lighter(0.5), glow);
    cairo_set_source(cr, arrow.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kInk.lighter(-0.3));
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    // Gloss on the body's upper left.
    ellipsePath(cr, cx - r * 0.38, cy - r * 0.52, r * 0.28, r * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

// Shared by bomb and blast, so both read `dir` alike: "col" is vertical, "row" horizontal, and a
// missing or different value is an error rather than a silent default.
bool isVertical(const ManifestEntry& e) {
    std::string dir = requireParam(e, "dir");
    if (dir != "col" && dir != "row") throw StyleError("dir must be col or row");
    return dir == "col";
}

void drawBomb(const Canvas& c, const ManifestEntry& e) {
    bool vertical = isVertical(e);
    // The factor and the offsets make room for the spark. On a 100 pixel square r is 34.5 and the
    // body's centre is at y = 56.9; the spark's top, 1.6 r higher, is at 1.7 and the shadow ends
    // near 96.
    double r = std::min(c.width(), c.height()) * 0.345;
    paintBomb(c, c.width() / 2.0 - r * 0.1, c.height() / 2.0 + r * 0.2, r, vertical,
              vertical ? palette::kSun : palette::kMint);
}

// The flash of a blast: a starburst with the blast's arrows and its word.
void drawBlast(const Canvas& c, const ManifestEntry& e) {
    bool vertical = isVertical(e);
    cairo_t* cr = c.cr();
    double cx = c.width() / 2.0, cy = c.height() / 2.0;
    double rx = c.width() / 2.0, ry = c.height() / 2.0;
    // Builds a unit star under a scale, so on a canvas that is not square the burst stretches to
    // fit: at 200 x 100 a scale of 0.98 reaches 98 sideways and 49 up. The colour is set and
    // filled after the restore, when the points are already fixed.
    auto burst = [&](double scale, const Rgba& color, double alpha, int points, double rot) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx * scale, ry * scale);
        starPath(cr, 0, 0, 1.0, 0.62, points, rot);
        cairo_restore(cr);
        c.setColor(color.withAlpha(alpha));
        cairo_fill(cr);
    };
    // Largest first, so each smaller burst leaves a ring of the one below. The different turns and
    // point counts keep the spikes from lining up.
    burst(0.98, palette::kBerry, 0.85, 14, 0.1);
    burst(0.84, palette::kTangerine, 0.95, 14, 0.3);
    burst(0.66, palette::kSun, 1.0, 12, 0.0);
    Pattern core = radialGradient(cx, cy, std::min(rx, ry) * 0.55, Rgba{1, 1, 0.9, 1}, Rgba{1, 0.95, 0.5, 0});
    cairo_set_source(cr, core.get());
    // Painting the whole canvas is fine here, as the gradient fades to fully transparent at its
    // outer radius.
    cairo_paint(cr);
    // The length follows the side the blast runs along, the thickness the shorter side, so a long
    // canvas gets a long arrow and not a fat one.
    double len = (vertical ? c.height() : c.width()) * 0.86;
    double thick = std::min(c.width(), c.height()) * 0.16;
    arrowPath(cr, cx, cy, len, thick, vertical);
    c.setColor(palette::kWhite);
    cairo_fill_preserve(cr);
    c.setColor(palette::kBerry.lighter(-0.3));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    TextStyle word;
    word.size = std::min(c.width(), c.height()) * 0.26;
    word.fill = palette::kWhite;
    word.fillBottom = palette::kSun;
    word.outline = palette::kBerry.lighter(-0.45);
    word.outlineWidth = word.size * 0.1;
    word.shadow = 3;
    word.maxWidth = c.width() * 0.8;
    // The word goes on last, across the middle of the arrow, and is limited to 80% of the width.
    drawText(c, e.param("text", "BOOM!"), word, cx, cy);
}

}  // namespace

// The keys are the style names that manifest entries refer to; renaming one breaks the entries
// that use it.
void registerPieceStyles(StyleTable& t) {
    t["piece"] = drawPiece;
    t["bomb"] = drawBomb;
    t["blast"] = drawBlast;
}

}  // namespace assetgen
