/*
 * Paints small pictures with cairo as vector shapes scaled from a centre point and one size, so
 * the same coin or heart serves at any scale. paintNamedIcon turns a name into a call of the
 * matching painter with a fitting size and offset; the icon style takes that name from its
 * manifest entry, and the lock badge style puts paintLock on a disc. The painters work back to
 * front on the canvas's one cairo context: a path is typically filled and kept, then stroked,
 * which empties it for the next shape. Colours and line widths stay set there, so each step sets
 * its own.
 */
#include "art/icons.h"

#include <cmath>

#include "art/styles.h"
#include "paint/text.h"

namespace assetgen {

void paintHeart(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The shadow is the same heart moved down by 0.08 s. The restore takes the shift back before
    // the heart itself is drawn; the path is not part of the saved state, but the fill has already
    // emptied it.
    cairo_translate(cr, 0, s * 0.08);
    heartPath(cr, cx, cy, s);
    cairo_set_source_rgba(cr, 0.3, 0.05, 0.05, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    heartPath(cr, cx, cy, s);
    // The inner circle sits up and to the left of the centre, so the light patch falls there and
    // the colour darkens towards the lower right.
    Pattern body(cairo_pattern_create_radial(cx - s * 0.4, cy - s * 0.4, s * 0.05, cx, cy, s * 1.2));
    body.stop(0, Rgba{1, 0.6, 0.65});
    body.stop(0.5, Rgba{0.93, 0.2, 0.3});
    body.stop(1, Rgba{0.65, 0.05, 0.15});
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    c.setColor(Rgba{0.5, 0.05, 0.1});
    // The floor keeps the outline visible on small hearts: below s = 12 it stays at 1.2.
    cairo_set_line_width(cr, std::max(1.2, s * 0.1));
    cairo_stroke(cr);
    ellipsePath(cr, cx - s * 0.45, cy - s * 0.42, s * 0.22, s * 0.13);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
    cairo_fill(cr);
}

// r is the radius of the coin alone. Its outline adds at least 0.05 r all round and the shadow
// reaches 1.12 r below the centre, so callers need to leave that much room.
void paintCoin(const Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    ellipsePath(cr, cx, cy + r * 0.12, r, r);
    cairo_set_source_rgba(cr, 0.35, 0.2, 0.0, 0.3);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Pattern rim = verticalGradient(cy - r, cy + r, Rgba{1, 0.9, 0.45}, Rgba{0.85, 0.52, 0.05});
    cairo_set_source(cr, rim.get());
    cairo_fill_preserve(cr);
    c.setColor(Rgba{0.55, 0.32, 0.02});
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * M_PI);
    // The face runs dark to light where the rim runs light to dark, which makes it look pressed
    // in. Both gradients span the full coin height, so the face, at 0.7 r, shows only the middle
    // part of its own.
    Pattern face = verticalGradient(cy - r, cy + r, Rgba{0.95, 0.68, 0.1}, Rgba{1, 0.88, 0.4});
    cairo_set_source(cr, face.get());
    cairo_fill(cr);
    // An embossed star on the face.
    starPath(cr, cx, cy + r * 0.03, r * 0.45, r * 0.2, 5, 0);
    c.setColor(Rgba{1, 0.97, 0.75});
    cairo_fill_preserve(cr);
    c.setColor(Rgba{0.75, 0.45, 0.02, 0.8});
    cairo_set_line_width(cr, std::max(0.8, r * 0.05));
    cairo_stroke(cr);
    ellipsePath(cr, cx - r * 0.35, cy - r * 0.5, r * 0.28, r * 0.14);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
}

// The bells come first so that the body covers their inner parts. They reach about 1.14 r above
// the centre, while the body with its outline ends 1.05 r below it.
void paintClock(const Canvas& c, double cx, double cy, double r, const Rgba& rim) {
    cairo_t* cr = c.cr();
    // Bells.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * r * 0.62, cy - r * 0.78, r * 0.32, 0, 2 * M_PI);
        c.setColor(rim);
        cairo_fill_preserve(cr);
        c.setColor(palette::kCocoa);
        cairo_set_line_width(cr, r * 0.08);
        cairo_stroke(cr);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Pattern body = verticalGradient(cy - r, cy + r, rim.lighter(0.3), rim.lighter(-0.25));
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, r * 0.1);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.76, 0, 2 * M_PI);
    c.setColor(palette::kWhite);
    cairo_fill(cr);
    c.setColor(palette::kCocoa);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // Every third mark is longer, 0.14 r against 0.06 r, and falls at the top, right, bottom
        // and left. All twelve end at 0.7 r, inside the white face of 0.76 r, and share one
        // stroke.
        double r0 = i % 3 == 0 ? r * 0.56 : r * 0.64;
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.7 * std::cos(a), cy + r * 0.7 * std::sin(a));
    }
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
    // The long hand points straight up; the short one points right and slightly down. Each starts
    // with its own move to the centre, so one stroke draws both.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.5);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.36, cy + r * 0.1);
    cairo_set_line_width(cr, r * 0.11);
    cairo_stroke(cr);
}

// cy is not the top or foot of the cup but a point low in the bowl: the rim lies 0.8 s above it
// and the base ends 0.75 s below it, before outlines.
void paintCup(const Canvas& c, double cx, double cy, double s, const Rgba& metal) {
    cairo_t* cr = c.cr();
    // Strokes whatever path is current and empties it, so the fill before each call must preserve
    // the path.
    auto outline = [&] {
        c.setColor(metal.lighter(-0.6));
        cairo_set_line_width(cr, std::max(1.0, s * 0.06));
        cairo_stroke(cr);
    };
    // Handles.
    for (int side = -1; side <= 1; side += 2) {
        // Each handle is a full circle whose inner part the bowl later hides. The wide dark stroke
        // under the narrower metal one leaves a border of 0.03 s on both sides: (0.13 - 0.07) / 2.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * s * 0.52, cy - s * 0.42, s * 0.24, 0, 2 * M_PI);
        cairo_set_line_width(cr, s * 0.13);
        c.setColor(metal.lighter(-0.6));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, s * 0.07);
        c.setColor(metal);
        cairo_stroke(cr);
    }
    // Bowl.
    cairo_move_to(cr, cx - s * 0.6, cy - s * 0.8);
    cairo_line_to(cr, cx + s * 0.6, cy - s * 0.8);
    // The two curves mirror each other and meet at the bowl's lowest point, 0.14 s below cy.
    cairo_curve_to(cr, cx + s * 0.6, cy - s * 0.1, cx + s * 0.3, cy + s * 0.12, cx, cy + s * 0.14);
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.12, cx - s * 0.6, cy - s * 0.1, cx - s * 0.6, cy - s * 0.8);
    cairo_close_path(cr);
    // The gradient runs across the cup with its highlight at 35%, which is 0.18 s left of the
    // centre. It is tied to the drawing's coordinates and not to the shape, so the stem can reuse
    // it below and its shading lines up with the bowl's.
    Pattern bowl(cairo_pattern_create_linear(cx - s * 0.6, 0, cx + s * 0.6, 0));
    bowl.stop(0, metal.lighter(-0.2));
    bowl.stop(0.35, metal.lighter(0.55));
    bowl.stop(1, metal.lighter(-0.35));
    cairo_set_source(cr, bowl.get());
    cairo_fill_preserve(cr);
    outline();
    // Stem and base.
    cairo_rectangle(cr, cx - s * 0.1, cy + s * 0.1, s * 0.2, s * 0.35);
    cairo_set_source(cr, bowl.get());
    cairo_fill_preserve(cr);
    outline();
    roundedRectPath(cr, cx - s * 0.42, cy + s * 0.45, s * 0.84, s * 0.3, s * 0.08);
    Pattern base =
        verticalGradient(cy + s * 0.45, cy + s * 0.75, palette::kCocoaSoft.lighter(0.2), palette::kCocoa);
    cairo_set_source(cr, base.get());
    cairo_fill_preserve(cr);
    outline();
    starPath(cr, cx, cy - s * 0.4, s * 0.22, s * 0.1, 5, 0);
    c.setColor(palette::kWhite.withAlpha(0.85));
    cairo_fill(cr);
}

// cy is about the middle of the whole lock: the shackle's outer edge is 0.67 s above it and the
// body's outline ends about 0.675 s below it.
void paintLock(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    cairo_new_sub_path(cr);
    // With y growing downwards, the angles from pi to 2 pi pass over the top, so this is the
    // shackle's arch. Its legs end at cy, below the body's top edge at cy - 0.08 s, and the body
    // drawn afterwards hides their ends.
    cairo_arc(cr, cx, cy - s * 0.25, s * 0.32, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + s * 0.32, cy);
    cairo_move_to(cr, cx - s * 0.32, cy);
    cairo_line_to(cr, cx - s * 0.32, cy - s * 0.25);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, s * 0.2);
    // The wide cocoa stroke stays visible as a 0.05 s border on both sides of the grey one drawn
    // over it.
    cairo_stroke_preserve(cr);
    c.setColor(Rgba{0.8, 0.8, 0.85});
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke(cr);
    roundedRectPath(cr, cx - s * 0.5, cy - s * 0.08, s, s * 0.72, s * 0.12);
    Pattern body =
        verticalGradient(cy - s * 0.08, cy + s * 0.64, palette::kSun.lighter(0.3), palette::kTangerine);
    cairo_set_source(cr, body.get());
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy + s * 0.2, s * 0.1, 0, 2 * M_PI);
    cairo_move_to(cr, cx, cy + s * 0.2);
    cairo_line_to(cr, cx, cy + s * 0.42);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
}

void paintCheck(const Canvas& c, double cx, double cy, double s, const Rgba& color) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - s * 0.45, cy);
    cairo_line_to(cr, cx - s * 0.12, cy + s * 0.32);
    cairo_line_to(cr, cx + s * 0.48, cy - s * 0.35);
    // One open line is stroked twice, so the colour gets a cocoa border of 0.065 s on each side.
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, s * 0.3);
    cairo_stroke_preserve(cr);
    c.setColor(color);
    cairo_set_line_width(cr, s * 0.17);
    cairo_stroke(cr);
}

void paintStarBadge(const Canvas& c, double cx, double cy, double r, const Rgba& color) {
    starPath(c.cr(), cx, cy, r, r * 0.5, 5, 0);
    // cairo_copy_path allocates a copy that belongs to this function, so it must be destroyed once
    // paintBody is done with it.
    cairo_path_t* path = cairo_copy_path(c.cr());
    paintBody(c, path, cy - r, cy + r,
              {color.lighter(0.35), color.lighter(-0.15), palette::kCocoa, r * 0.1, r * 0.08, 0.4});
    cairo_path_destroy(path);
}

namespace {

void circleBack(const Canvas& c, double cx, double cy, double r, const Rgba& color) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
    cairo_path_t* path = cairo_copy_path(c.cr());
    paintBody(c, path, cy - r, cy + r,
              {color.lighter(0.3), color.lighter(-0.2), palette::kCocoa, r * 0.1, 0, 0.45});
    cairo_path_destroy(path);
}

// s is the diameter of the disc. The letter's outline is a darker shade of the disc's own colour,
// so one colour argument sets the whole icon.
void letterIcon(const Canvas& c, const char* letter, double cx, double cy, double s, const Rgba& color) {
    circleBack(c, cx, cy, s * 0.5, color);
    TextStyle t;
    t.size = s * 0.7;
    t.fill = palette::kWhite;
    t.fillBottom = palette::kWhite;
    t.outline = color.lighter(-0.5);
    t.outlineWidth = s * 0.05;
    drawText(c, letter, t, cx, cy);
}

void gamepad(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    roundedRectPath(cr, cx - s * 0.5, cy - s * 0.28, s, s * 0.56, s * 0.28);
    cairo_path_t* path = cairo_copy_path(cr);
    paintBody(
        c, path, cy - s * 0.3, cy + s * 0.3,
        {palette::kGrape.lighter(0.3), palette::kGrape.lighter(-0.2), palette::kCocoa, s * 0.06, 0, 0.4});
    cairo_path_destroy(path);
    c.setColor(palette::kWhite);
    // The two bars cross at 0.23 s left of the centre. Both run the same way round, so under
    // cairo's default winding rule their overlap stays filled and they read as one plus sign.
    cairo_rectangle(cr, cx - s * 0.34, cy - s * 0.04, s * 0.22, s * 0.08);
    cairo_rectangle(cr, cx - s * 0.27, cy - s * 0.11, s * 0.08, s * 0.22);
    cairo_fill(cr);
    for (int i = 0; i < 2; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + s * (0.16 + 0.14 * i), cy + s * (0.05 - 0.1 * i), s * 0.06, 0, 2 * M_PI);
    }
    c.setColor(palette::kSun);
    cairo_fill(cr);
}

void backArrow(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // Starts at the tip on the left and goes round by the upper side. Closing the path gives the
    // outline a proper join at the tip instead of two loose ends.
    cairo_move_to(cr, cx - s * 0.45, cy);
    cairo_line_to(cr, cx - s * 0.05, cy - s * 0.38);
    cairo_line_to(cr, cx - s * 0.05, cy - s * 0.15);
    cairo_line_to(cr, cx + s * 0.45, cy - s * 0.15);
    cairo_line_to(cr, cx + s * 0.45, cy + s * 0.15);
    cairo_line_to(cr, cx - s * 0.05, cy + s * 0.15);
    cairo_line_to(cr, cx - s * 0.05, cy + s * 0.38);
    cairo_close_path(cr);
    c.setColor(palette::kWhite);
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke(cr);
}

void playTriangle(const Canvas& c, double cx, double cy, double s) {
    polygonPath(c.cr(), cx + s * 0.08, cy, s * 0.45, 3, M_PI / 2, s * 0.06);
    c.setColor(palette::kWhite);
    cairo_fill_preserve(c.cr());
    c.setColor(palette::kCocoa);
    cairo_set_line_width(c.cr(), s * 0.07);
    cairo_stroke(c.cr());
}

void pauseBars(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // Both bars are gathered into one path and then filled and stroked together. They are 0.2 s
    // wide and centred 0.17 s from the middle, which leaves a gap of 0.14 s.
    for (int side = -1; side <= 1; side += 2)
        roundedRectPath(cr, cx + side * s * 0.17 - s * 0.1, cy - s * 0.32, s * 0.2, s * 0.64, s * 0.06);
    c.setColor(palette::kWhite);
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke(cr);
}

// A speaker, white with a cocoa line: body and cone, then two sound waves
// or, muted, a cross where the waves would be.
void speaker(const Canvas& c, double cx, double cy, double s, bool muted) {
    cairo_t* cr = c.cr();
    const double left = cx - s * 0.42;
    cairo_move_to(cr, left, cy - s * 0.13);
    cairo_line_to(cr, left + s * 0.2, cy - s * 0.13);
    cairo_line_to(cr, left + s * 0.45, cy - s * 0.36);
    cairo_line_to(cr, left + s * 0.45, cy + s * 0.36);
    cairo_line_to(cr, left + s * 0.2, cy + s * 0.13);
    cairo_line_to(cr, left, cy + s * 0.13);
    cairo_close_path(cr);
    c.setColor(palette::kWhite);
    cairo_fill_preserve(cr);
    c.setColor(palette::kCocoa);
    cairo_set_line_width(cr, s * 0.06);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Round ends are for the open lines that follow, the cross or the waves. The cap and join
    // settings remain on the context after this function returns.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double ax = left + s * 0.5;
    if (muted) {
        const double mx = cx + s * 0.3;
        const double h = s * 0.15;
        // First both lines wide in cocoa, then both narrower in white. Finishing one line before
        // the other would let the second one's cocoa border cut through the white where they
        // cross.
        for (const double w : {s * 0.14, s * 0.08}) {
            cairo_move_to(cr, mx - h, cy - h);
            cairo_line_to(cr, mx + h, cy + h);
            cairo_move_to(cr, mx + h, cy - h);
            cairo_line_to(cr, mx - h, cy + h);
            c.setColor(w > s * 0.1 ? palette::kCocoa : palette::kWhite);
            cairo_set_line_width(cr, w);
            cairo_stroke(cr);
        }
        return;
    }
    for (const double w : {s * 0.14, s * 0.08}) {
        for (int wave = 1; wave <= 2; ++wave) {
            // Without a new sub-path the stroke would also draw a line from the end of the first
            // wave to the start of the second.
            cairo_new_sub_path(cr);
            cairo_arc(cr, ax, cy, s * 0.17 * wave, -M_PI / 3.2, M_PI / 3.2);
        }
        c.setColor(w > s * 0.1 ? palette::kCocoa : palette::kWhite);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
}

void cart(const Canvas& c, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // One open line draws the handle, the front post, the bottom, the back and the top edge, which
    // ends back at the front post.
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.35);
    cairo_line_to(cr, cx - s * 0.32, cy - s * 0.35);
    cairo_line_to(cr, cx - s * 0.18, cy + s * 0.18);
    cairo_line_to(cr, cx + s * 0.38, cy + s * 0.18);
    cairo_line_to(cr, cx + s * 0.48, cy - s * 0.2);
    cairo_line_to(cr, cx - s * 0.27, cy - s * 0.2);
    c.setColor(palette::kWhite);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
    // The wheels, at 0.1 s left and 0.3 s right of the centre, are filled with the white still set
    // from the stroke above.
    for (int i = 0; i < 2; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + s * (-0.1 + 0.4 * i), cy + s * 0.36, s * 0.09, 0, 2 * M_PI);
    }
    cairo_fill(cr);
}

void drawIcon(const Canvas& c, const ManifestEntry& e) {
    std::string name = requireParam(e, "name");
    double size = std::min(c.width(), c.height());
    // The factor 0.92 leaves a margin of 4% of the shorter side around the icon's box. An unknown
    // name fails before anything is painted.
    if (!paintNamedIcon(c, name, c.width() / 2.0, c.height() / 2.0, size * 0.92)) {
        throw StyleError("unknown icon " + name);
    }
}

}  // namespace

// size is the side of the square the icon should fill. The painters measure their size
// differently, some as a radius and some as a width, so each branch has its own factor, and some
// shift the centre to balance the shape. For a coin at size 100 the radius is 44 and the centre
// moves up by 3. Names must match exactly; a new icon needs a branch here.
bool paintNamedIcon(const Canvas& c, const std::string& name, double cx, double cy, double size) {
    if (name == "heart") {
        paintHeart(c, cx, cy - size * 0.02, size * 0.45);
    } else if (name == "coin") {
        paintCoin(c, cx, cy - size * 0.03, size * 0.44);
    } else if (name == "clock") {
        paintClock(c, cx, cy + size * 0.06, size * 0.36, palette::kSky);
    } else if (name == "trophy") {
        paintCup(c, cx, cy + size * 0.06, size * 0.55, palette::kGold);
    } else if (name == "games") {
        gamepad(c, cx, cy, size);
    } else if (name == "help") {
        letterIcon(c, "?", cx, cy, size, palette::kLeaf);
    } else if (name == "info") {
        letterIcon(c, "i", cx, cy, size, palette::kSky);
    } else if (name == "back") {
        backArrow(c, cx, cy, size);
    } else if (name == "play") {
        playTriangle(c, cx, cy, size);
    } else if (name == "pause") {
        pauseBars(c, cx, cy, size);
    } else if (name == "speaker" || name == "speakeroff") {
        // Both names share one painter, and only the exact name of the second turns the waves into
        // a cross.
        speaker(c, cx, cy, size, name == "speakeroff");
    } else if (name == "cart") {
        cart(c, cx, cy, size);
    } else if (name == "star") {
        paintStarBadge(c, cx, cy, size * 0.48, palette::kSun);
    } else {
        return false;
    }
    return true;
}

// The padlock badge over a locked row: a padlock on a dark disc with a cream rim.
void drawLockBadge(const Canvas& c, const ManifestEntry&) {
    const double size = std::min(c.width(), c.height());
    // The disc stays 2 points clear of the shorter side's edges.
    const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = size / 2 - 2;
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
    cairo_path_t* path = cairo_copy_path(c.cr());
    paintBody(c, path, cy - r, cy + r,
              {palette::kCocoa.lighter(0.2), palette::kCocoa, palette::kCream, r * 0.12, 1, 0.25});
    cairo_path_destroy(path);
    // Painted after the disc so that it lies on top. At 0.56 of the size the lock is about 0.75 of
    // the size tall, which keeps it within the rim.
    paintLock(c, cx, cy + size * 0.02, size * 0.56);
}

// Only these two can be named as styles; the other painters are reached through paintNamedIcon or
// by direct calls.
void registerIconStyles(StyleTable& t) {
    t["icon"] = drawIcon;
    t["lockbadge"] = drawLockBadge;
}

}  // namespace assetgen
